// Where the tracked satellites stand on the sky chart above the landmark.
//
// The chart is the sky hemisphere projected straight down onto the picture
// (orthographic): the zenith at the centre, the horizon on the rim, north up,
// west right, east left and south down, as one sees the sky looking up.
// Plain C++, so the calculator reports the positions the window draws.
#pragma once

#include <array>
#include <optional>

#include "run/ProgramState.h"
#include "view3d/ViewProjection.h"

namespace velmora {

// The drawing area of picView, square.
inline constexpr double kSkyChartSize = 237;

// The chart position of a direction on a picture width x height pixels: the
// centre is (width/2, height/2) and the horizon radius width/2. Zenith angle
// and azimuth in degrees, the azimuth 0 west, 90 north, 180 east, 270 south.
PicturePoint skyChartPoint(double width, double height, double zenithDeg, double azimuthDeg);

// Marker centres of slots 1..TrackedCount seen from the landmark
// (LandmarkPosition column 1, the display frame of the satellites'
// positions); nothing for a satellite below the horizon and for the slots
// above TrackedCount. Element 0 stays empty.
using SkyCentres = std::array<std::optional<PicturePoint>, kMaxTracked + 1>;
SkyCentres skyChartCentres(const ProgramState& state, double width, double height);

}  // namespace velmora
