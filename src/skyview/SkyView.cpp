/*
 * Redraws the sky chart by resetting the picture and markers, then placing those that have a chart
 * position.
 */
#include "skyview/SkyView.h"

#include "ui/Palette.h"

namespace velmora {

namespace {

constexpr int kDaySky = 15;   // white
constexpr int kNightSky = 8;  // grey

}  // namespace

void setSkyColours(SkyPicture& sky, int16_t landmarkDaylight) {
    const bool day = landmarkDaylight != 0;
    sky.picView.setBackColor(Palette::color(day ? kDaySky : kNightSky));
    sky.shaView.setBorderColor(Palette::color(day ? kNightSky : kDaySky));
}

std::array<bool, kMaxTracked + 1> drawSkyChart(const ProgramState& state, SkyPicture& sky) {
    sky.picView.clear();
    // Hides all slots, not just the tracked ones, so markers from an earlier redraw or a larger
    // run disappear.
    for (std::size_t i = 1; i <= kMaxTracked; ++i) sky.shaPlanets[i]->setVisible(false);
    setSkyColours(sky, state.LandmarkDaylight);

    std::array<bool, kMaxTracked + 1> shown{};
    const SkyCentres centres = skyChartCentres(state, sky.picView.width(), sky.picView.height());
    for (std::size_t i = 1; i <= kMaxTracked; ++i) {
        if (!centres[i]) continue;
        Marker& planet = *sky.shaPlanets[i];
        // The marker is placed by its corner, so half its size is subtracted: a centre at 100 with
        // width 8 gives 96.
        planet.move(centres[i]->x - planet.width() / 2, centres[i]->y - planet.height() / 2);
        planet.setVisible(true);
        shown[i] = true;
    }
    return shown;
}

}  // namespace velmora
