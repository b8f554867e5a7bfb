/*
 * Turns one update of the program state into a single line of JSON, optionally with what the views
 * show. A ViewRecorder passed to the tick saves plots through its callbacks, and updateJson
 * afterwards reads them together with the same state. The order is therefore one recorder, one
 * tick, then the writing, before another tick changes the state that the recorded plots belong to.
 * The text is built from the inside out: the helpers return finished JSON, which their callers
 * insert as raw field values.
 */
#include "JsonReport.h"

#include "JsonText.h"
#include "elements/ElementTable.h"
#include "orbit/Azimuth.h"
#include "skyview/SkyChart.h"

namespace velmora::calc {

namespace {

// Ties a JSON key to a member of TrackedBody, so that one loop can write the whole table. The
// pointer type admits double members only; the slot's name is text and is written separately.
struct SlotField {
    const char* name;
    double TrackedBody::*value;
};

// Every numeric field of a track slot, in the state's order.
constexpr SlotField kSlotFields[] = {
    {"epochDay", &TrackedBody::epochDay},
    {"epochJD", &TrackedBody::epochJD},
    {"meanMotionDot", &TrackedBody::meanMotionDot},
    {"inclination", &TrackedBody::inclination},
    {"raan", &TrackedBody::raan},
    {"eccentricity", &TrackedBody::eccentricity},
    {"argPerigee", &TrackedBody::argPerigee},
    {"meanAnomaly", &TrackedBody::meanAnomaly},
    {"meanMotion", &TrackedBody::meanMotion},
    {"raanNow", &TrackedBody::raanNow},
    {"argPerigeeNow", &TrackedBody::argPerigeeNow},
    {"meanAnomalyNow", &TrackedBody::meanAnomalyNow},
    {"meanMotionNow", &TrackedBody::meanMotionNow},
    {"period", &TrackedBody::period},
    {"eccentricAnomaly", &TrackedBody::eccentricAnomaly},
    {"semiMajorAxis", &TrackedBody::semiMajorAxis},
    {"semiMinorAxis", &TrackedBody::semiMinorAxis},
    {"semiLatusRectum", &TrackedBody::semiLatusRectum},
    {"perigeeDistance", &TrackedBody::perigeeDistance},
    {"apogeeDistance", &TrackedBody::apogeeDistance},
    {"view3dX", &TrackedBody::view3dX},
    {"view3dY", &TrackedBody::view3dY},
    {"view3dZ", &TrackedBody::view3dZ},
    {"posX", &TrackedBody::posX},
    {"posY", &TrackedBody::posY},
    {"posZ", &TrackedBody::posZ},
    {"radius", &TrackedBody::radius},
    {"altitude", &TrackedBody::altitude},
    {"latitude", &TrackedBody::latitude},
    {"longitude", &TrackedBody::longitude},
    {"speed", &TrackedBody::speed},
    {"flightPathAngle", &TrackedBody::flightPathAngle},
};

// Reads the table's fields through their member pointers, so the keys come out in table order.
// Slot 0 gets no zenith and azimuth, since the landmark's view is worked out for satellites only.
std::string slotJson(const ProgramState& state, int k) {
    const TrackedBody& slot = state.TrackSlot[k];
    ObjectWriter o;
    o.field("slot", std::to_string(k));
    o.field("name", quoted(slot.name));
    for (const SlotField& f : kSlotFields) o.field(f.name, number(slot.*f.value));
    if (k >= 1) {
        // The landmark's coordinates are at first index 1 to 3 and second index 1, matching posX,
        // posY and posZ of the slot in the same order.
        const auto& lp = state.LandmarkPosition;
        SightLine sight = view_azimuth({lp[1][1], lp[2][1], lp[3][1]},
                                       {slot.posX, slot.posY, slot.posZ});
        o.field("zenith", number(sight.angle));
        // The key is written even without an azimuth, so the satellite objects all have the same
        // set of keys.
        o.field("azimuth", sight.azimuth ? number(*sight.azimuth) : "null");
    }
    return o.close();
}

// Adds to the caller's object and leaves it open, so that one overload of updateJson can close it
// at once and the other can append "views" first. NowDate and NowTime are read from index 1, not
// 0.
void updateFields(ObjectWriter& o, const ProgramState& state) {
    o.field("year", std::to_string(state.NowDate[1]));
    o.field("month", std::to_string(state.NowDate[2]));
    o.field("day", std::to_string(state.NowDate[3]));
    o.field("hour", std::to_string(state.NowTime[1]));
    o.field("minute", std::to_string(state.NowTime[2]));
    o.field("second", std::to_string(state.NowTime[3]));
    o.field("time", quoted(currentTimeText(state)));
    o.field("NowJD", number(state.NowJD));
    o.field("EarthRotationAngle", number(state.EarthRotationAngle));
    o.field("EquinoxLongitude", number(state.EquinoxLongitude));
    o.field("SubsolarLat", number(state.SubsolarLat));
    o.field("SubsolarLon", number(state.SubsolarLon));
    o.field("LandmarkDaylight", std::to_string(state.LandmarkDaylight));
    std::string slots = "[";
    // The upper bound is included because slot 0 comes before the tracked ones: with two
    // satellites the array holds slots 0, 1 and 2, and an element's place equals its slot number.
    for (int k = 0; k <= state.TrackedCount; ++k) {
        if (k > 0) slots += ",";
        slots += slotJson(state, k);
    }
    o.field("slots", slots + "]");
}

std::string point(const PicturePoint& p) { return "[" + number(p.x) + "," + number(p.y) + "]"; }

std::string pointOrNull(const std::optional<PicturePoint>& p) { return p ? point(*p) : "null"; }

// The markers of one picture by number: the fixed 0, the tracked slots, then
// the fixed 6, 7 and 8.
std::string markerCentres(const ProgramState& state, const ViewRecorder& views, bool zoom) {
    // Two arrays, because a marker can be missing or merely hidden: `present` decides whether its
    // key appears, `at` whether the value is a point or null. With two satellites tracked and the
    // second hidden, the keys are 0, 1, 2, 6, 7 and 8, and "2" is null.
    std::array<std::optional<PicturePoint>, kView3DMarkerCount> at;
    std::array<bool, kView3DMarkerCount> present{};
    for (int k = 1; k <= state.TrackedCount; ++k) {
        present[k] = true;
        const auto& plot = views.slots[k];
        // A slot without a recorded plot keeps its empty centre and so reads null, just like a
        // hidden one.
        if (plot && !plot->hidden) at[k] = zoom ? plot->onZoom : plot->on3D;
    }
    for (const ReferencePlot& ref : views.references) {
        present[ref.marker] = true;
        if (!ref.hidden) at[ref.marker] = zoom ? ref.onZoom : ref.on3D;
    }
    ObjectWriter o;
    for (int m = 0; m < kView3DMarkerCount; ++m) {
        if (present[m]) o.field(std::to_string(m).c_str(), pointOrNull(at[m]));
    }
    return o.close();
}

std::string skyJson(const ProgramState& state) {
    const SkyCentres centres = skyChartCentres(state, kSkyChartSize, kSkyChartSize);
    ObjectWriter o;
    for (int k = 1; k <= state.TrackedCount; ++k) o.field(std::to_string(k).c_str(), pointOrNull(centres[k]));
    return o.close();
}

// The markers come from the recorded layout, but viewpoint and scale are read from the state, so
// the state must still be as afterTimerUpdate left it.
std::string satViewJson(const ProgramState& state, const SatelliteViewLayout& layout) {
    ObjectWriter markers;
    for (int m = 0; m < kView3DMarkerCount; ++m) {
        if (layout.placed[m]) markers.field(std::to_string(m).c_str(), pointOrNull(layout.centres[m]));
    }
    ObjectWriter o;
    o.field("viewpoint", std::to_string(state.ViewpointSlot));
    o.field("SatViewScale", number(state.SatViewScale));
    o.field("markers", markers.close());
    o.field("lblSatLL", quoted(layout.latLon));
    o.field("lblSatAV", quoted(layout.altSpeed));
    return o.close();
}

std::string viewsJson(const ProgramState& state, const ViewRecorder& views,
                      const std::optional<SatelliteViewLayout>& satView) {
    ObjectWriter dots, shells;
    for (int k = 1; k <= state.TrackedCount; ++k) {
        const auto& plot = views.slots[k];
        // Null stands for two cases here: no plot was recorded for the slot, or its plot has no
        // dot on the zoom globe.
        dots.field(std::to_string(k).c_str(), pointOrNull(plot ? plot->zoomDot : std::nullopt));
        std::string list = "[";
        // These dots are computed now from the state, not taken from the recorder; they fit the
        // recorded plots only while the state is still that of the same tick.
        for (const PicturePoint& p : rangeShellDots(state, k)) {
            // The list starts as "[", so a length above 1 means that a point is already in it and
            // a comma is due.
            if (list.size() > 1) list += ",";
            list += point(p);
        }
        shells.field(std::to_string(k).c_str(), list + "]");
    }
    ObjectWriter o;
    o.field("pic3D", markerCentres(state, views, false));
    o.field("pic3DZoom", markerCentres(state, views, true));
    o.field("zoomDots", dots.close());
    o.field("range3D", shells.close());
    o.field("SunDirection", "[" + number(state.SunDirection[1]) + "," + number(state.SunDirection[2]) +
                                "," + number(state.SunDirection[3]) + "]");
    o.field("sky", skyJson(state));
    // Without a recorded layout the key is left out altogether, not set to null.
    if (satView) o.field("satView", satViewJson(state, *satView));
    return o.close();
}

}  // namespace

// Plots the slot as the state stands at this step of the tick. Slot 0 and numbers above
// kMaxTracked are ignored, which also keeps the index inside `slots`.
void ViewRecorder::afterSlot(int k) {
    if (k >= 1 && k <= kMaxTracked) slots[k] = slotPlot(state_, k);
}

void ViewRecorder::afterReferencePositions(const ReferencePoints& points) {
    references = referencePlots(state_, points);
}

// Without a viewpoint nothing is laid out: satView stays empty, and the recorder leaves
// ViewpointSlot and SatViewScale alone.
void ViewRecorder::afterTimerUpdate() {
    if (viewpoint_) satView = layOutSatelliteView(state_, *viewpoint_);
}

std::string updateJson(const ProgramState& state) {
    ObjectWriter o;
    updateFields(o, state);
    return o.close();
}

// `state` has to be the one the recorder was built on, after its tick; otherwise the recorded
// plots and the values read here would belong to different updates.
std::string updateJson(const ProgramState& state, const ViewRecorder& views) {
    ObjectWriter o;
    updateFields(o, state);
    o.field("views", viewsJson(state, views, views.satView));
    return o.close();
}

}  // namespace velmora::calc
