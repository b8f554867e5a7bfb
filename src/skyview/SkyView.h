// Drawing the sky chart above the landmark on its picture.
#pragma once

#include <array>

#include "run/ProgramState.h"
#include "skyview/SkyChart.h"
#include "ui/Surface.h"

namespace velmora {

// The chart's picture and the controls on it: the horizon ring and one
// marker per satellite slot (element 0 unused).
struct SkyPicture {
    Surface& picView;
    Marker& shaView;
    const std::array<Marker*, kMaxTracked + 1>& shaPlanets;
};

// White sky in a grey ring while the Sun is up at the landmark
// (LandmarkDaylight non-zero), grey sky in a white ring otherwise.
void setSkyColours(SkyPicture& sky, int16_t landmarkDaylight);

// One redraw: the picture cleared, every marker hidden, the colours by
// LandmarkDaylight, and each satellite above the horizon shown with its
// marker centred on its chart position. Returns which slots are shown, for
// their legend labels.
std::array<bool, kMaxTracked + 1> drawSkyChart(const ProgramState& state, SkyPicture& sky);

}  // namespace velmora
