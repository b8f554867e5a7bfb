/*
 * Draws one tick on the world map and the two 3D pictures by hooking into the steps of the
 * calculation. OrbitDraw builds a drawing object for a single call and hands it to tick, which
 * calls the hooks while the state moves on. The hooks paint on the caller's surfaces and put the
 * label texts into the result.
 */
#include "tracking/OrbitDraw.h"

#include "elements/ElementTable.h"
#include "map/MapDrawing.h"
#include "map/MapPicture.h"
#include "run/RunTexts.h"
#include "view3d/Range3D.h"
#include "view3d/Wframe.h"

namespace velmora {

namespace {

// Holds references to the caller's inputs, pictures and texts, so it must not outlive the
// OrbitDraw call that makes it.
class OrbitDrawing : public TickViews {
public:
    OrbitDrawing(ProgramState& state, bool timerUpdate, const OrbitDrawInputs& in, const OrbitPictures& pictures,
                 OrbitDrawTexts& out)
        : state_(state), timerUpdate_(timerUpdate), in_(in), pictures_(pictures), out_(out) {}

    void beforeCycle(bool tiltChanged) override {
        // Without a tilt change, what earlier cycles drew on pic3D is left in place here, while
        // the zoom picture starts afresh.
        if (tiltChanged) pictures_.views3D.pic3D.clear();
        pictures_.views3D.pic3DZoom.clear();
    }

    void afterTimeStep() override { out_.dateTime = currentTimeText(state_); }

    void afterEarthAndSun() override {
        // With the range unticked the map is not wiped, so the drawing of earlier cycles builds
        // up.
        if (in_.rangeTicked) pictures_.picMap.clear();
    }

    void afterSlot(int k) override {
        if (k == 0) {
            wframe(state_, timerUpdate_, pictures_.views3D.pic3D, pictures_.views3D.pic3DZoom);
            return;
        }
        drawSlotOnMap(state_, k, in_.rangeTicked, pictures_.picMap, pictures_.shaMap);
        plotSlot3D(state_, k, pictures_.views3D);
        drawVisibilityCircle(state_, k, in_.rangeTicked, pictures_.picMap);
        // The callback is optional, and calling an empty std::function would throw.
        if (in_.slotDone) in_.slotDone(k);
    }

    void afterReferencePositions(const ReferencePoints& points) override {
        placeFixedMarkers(state_, pictures_.shaMap);
        placeReferenceMarkers3D(state_, points, pictures_.views3D);
        out_.information = informationTexts(state_);
    }

    void afterDaylight() override {
        // The picture is settled before the boundary is drawn, so that the boundary lies on the
        // picture now in use.
        const MapPictureChange picture = switchMapPicture(state_, pictures_.picMap, in_.folder);
        out_.sunrise = picture.sunriseLabel;
        out_.sunset = picture.sunsetLabel;
        drawDayNightBoundary(state_, in_.rangeTicked, pictures_.picMap);
    }

    void afterCycle() override { Range3D(state_, pictures_.views3D.pic3DZoom); }

    void afterTimerUpdate() override {
        if (in_.timerUpdateDone) in_.timerUpdateDone();
    }

private:
    ProgramState& state_;
    const bool timerUpdate_;
    const OrbitDrawInputs& in_;
    const OrbitPictures& pictures_;
    OrbitDrawTexts& out_;
};

}  // namespace

OrbitDrawTexts OrbitDraw(ProgramState& state, const TickRequest& request, const OrbitDrawInputs& in,
                         const OrbitPictures& pictures) {
    OrbitDrawTexts out;
    OrbitDrawing drawing(state, request.timerUpdate, in, pictures, out);
    // On a failure the texts gathered up to that step are still returned along with it.
    out.failure = tick(state, request, drawing);
    return out;
}

}  // namespace velmora
