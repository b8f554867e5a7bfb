#include "tracking/OrbitDraw.h"

#include "elements/ElementTable.h"
#include "map/MapDrawing.h"
#include "map/MapPicture.h"
#include "orbit/ReferenceMarkers.h"
#include "orbit/SunEarth.h"

namespace velmora {

OrbitDrawTexts OrbitDraw(ProgramState& state, const OrbitDrawInputs& in, Surface& picMap,
                         const MapMarkers& shaMap) {
    OrbitDrawTexts out;

    timeStep(state, in.mode, in.clockNow);
    out.dateTime = currentTimeText(state);
    earthAndSun(state);
    if (in.rangeTicked) picMap.clear();

    // Slot 0 first: every later slot turns with the Earth angle it sets.
    for (int k = 0; k <= state.TrackedCount; ++k) {
        if (auto failure = propagateSlot(state, k)) {
            out.failure = failure;
            return out;
        }
        if (k == 0) continue;
        drawSlotOnMap(state, k, in.rangeTicked, picMap, shaMap);
        drawVisibilityCircle(state, k, in.rangeTicked, picMap);
        if (in.slotDone) in.slotDone(k);
    }

    placeFixedMarkers(state, shaMap);
    setReferencePositions(state);
    out.information = informationTexts(state);

    setLandmarkDaylight(state);
    const MapPictureChange picture = switchMapPicture(state, picMap, in.folder);
    out.sunrise = picture.sunriseLabel;
    out.sunset = picture.sunsetLabel;

    drawDayNightBoundary(state, in.rangeTicked, picMap);
    state.FirstDrawDone = 1;
    return out;
}

}  // namespace velmora
