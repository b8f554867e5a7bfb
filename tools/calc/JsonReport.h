// One update of the calculator as a JSON object on one line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramState.h"
#include "orbit/UpdateCycle.h"
#include "view3d/PlotGeometry.h"

namespace velmora::calc {

// Time fields, NowJD, the Earth's rotation and the Sun, LandmarkDaylight and,
// for slots 0..TrackedCount, every TrackSlot field by name; satellites also
// carry the landmark's view of them (zenith, azimuth or null below the
// horizon). Numbers in full precision (shortest text that reads back exactly).
std::string updateJson(const ProgramState& state);

// What the 3D views show after one cycle, taken at the hooks where the
// windows draw it, with the windows' own geometry. One recorder per cycle.
class ViewRecorder : public CycleHooks {
public:
    explicit ViewRecorder(const ProgramState& state) : state_(state) {}
    void afterSlot(int k) override;
    void afterReferencePositions(const ReferencePoints& points) override;

    // The plots of slots 1..TrackedCount and the four reference markers.
    std::array<std::optional<SlotPlot>, kMaxTracked + 1> slots;
    std::array<ReferencePlot, 4> references{};

private:
    const ProgramState& state_;
};

// updateJson with a last field "views": the marker centres of pic3D and
// pic3DZoom (null when hidden), the zoom globe's surface dots, the range
// shell dots and SunDirection.
std::string updateJson(const ProgramState& state, const ViewRecorder& views);

}  // namespace velmora::calc
