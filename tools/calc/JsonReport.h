// One update of the calculator as a JSON object on one line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "run/ProgramState.h"
#include "run/Tick.h"
#include "view3d/PlotGeometry.h"
#include "view3d/SatelliteView.h"

namespace velmora::calc {

// Time fields, NowJD, the Earth's rotation and the Sun, LandmarkDaylight and,
// for slots 0..TrackedCount, every TrackSlot field by name; satellites also
// carry the landmark's view of them (zenith, azimuth or null below the
// horizon). Numbers in full precision (shortest text that reads back exactly).
std::string updateJson(const ProgramState& state);

// What the views show after one tick, taken at the steps where the windows
// draw it, with the windows' own geometry: the 3D views, and the view from
// the satellite in `viewpoint` (if any) at the end of the update, as the
// windows draw it. One recorder per tick.
class ViewRecorder : public TickViews {
public:
    // The view from a satellite sets ViewpointSlot and SatViewScale in `state`.
    ViewRecorder(ProgramState& state, std::optional<int> viewpoint)
        : state_(state), viewpoint_(viewpoint) {}
    void afterSlot(int k) override;
    void afterReferencePositions(const ReferencePoints& points) override;
    void afterTimerUpdate() override;

    // The plots of slots 1..TrackedCount and the four reference markers.
    std::array<std::optional<SlotPlot>, kMaxTracked + 1> slots;
    std::array<ReferencePlot, 4> references{};
    // The layout of the view from the viewpoint satellite, as ViewpointSlot
    // and SatViewScale stand after the update.
    std::optional<SatelliteViewLayout> satView;

private:
    ProgramState& state_;
    const std::optional<int> viewpoint_;
};

// updateJson with a last field "views": the marker centres of pic3D and
// pic3DZoom (null when hidden), the zoom globe's surface dots, the range
// shell dots, SunDirection, the markers of the sky chart above the landmark
// and the view from a satellite if one was recorded.
std::string updateJson(const ProgramState& state, const ViewRecorder& views);

}  // namespace velmora::calc
