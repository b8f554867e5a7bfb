#include "JsonReport.h"

#include "JsonText.h"
#include "elements/ElementTable.h"
#include "orbit/Azimuth.h"

namespace velmora::calc {

namespace {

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

std::string slotJson(const ProgramState& state, int k) {
    const TrackedBody& slot = state.TrackSlot[k];
    ObjectWriter o;
    o.field("slot", std::to_string(k));
    o.field("name", quoted(slot.name));
    for (const SlotField& f : kSlotFields) o.field(f.name, number(slot.*f.value));
    if (k >= 1) {
        const auto& lp = state.LandmarkPosition;
        SightLine sight = view_azimuth({lp[1][1], lp[2][1], lp[3][1]},
                                       {slot.posX, slot.posY, slot.posZ});
        o.field("zenith", number(sight.angle));
        o.field("azimuth", sight.azimuth ? number(*sight.azimuth) : "null");
    }
    return o.close();
}

}  // namespace

std::string updateJson(const ProgramState& state) {
    ObjectWriter o;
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
    for (int k = 0; k <= state.TrackedCount; ++k) {
        if (k > 0) slots += ",";
        slots += slotJson(state, k);
    }
    o.field("slots", slots + "]");
    return o.close();
}

}  // namespace velmora::calc
