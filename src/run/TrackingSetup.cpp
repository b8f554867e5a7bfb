/*
 * Brings the state to the point where the first update of a tracking run can be computed.
 * startTrackingState checks the entries before it writes anything, then runs the setup steps in an
 * order that matters: startClock fills the epochJD that setEarthSlot zeroes, and the settings'
 * step replaces the SimStep that startClock sets. The landmark is read apart from this, by
 * readLandmark, which writes straight into the state.
 */
#include "run/TrackingSetup.h"

#include <cmath>

#include "orbit/Constants.h"
#include "platform/Numbers.h"
#include "timecal/DateTimeText.h"
#include "timecal/JulianDate.h"

namespace velmora {

namespace {

// One landmark field into `value`; false when the text is no number or the
// number lies outside -limit..limit.
bool readAngle(std::string_view text, double limit, double& value) {
    if (!isNumericText(text)) return false;
    value = readNumber(text);
    // Both ends are accepted, so 180 and -180 are valid longitudes.
    return value >= -limit && value <= limit;
}

}  // namespace

std::optional<std::string> readLandmarkText(std::string_view longitudeText, std::string_view latitudeText,
                                            double& longitude, double& latitude) {
    if (!readAngle(longitudeText, 180, longitude)) return kBadLongitude;
    if (!readAngle(latitudeText, 90, latitude)) return kBadLatitude;
    return std::nullopt;
}

std::optional<std::string> readLandmark(ProgramState& state, std::string_view longitudeText,
                                        std::string_view latitudeText) {
    return readLandmarkText(longitudeText, latitudeText, state.LandmarkLon, state.LandmarkLat);
}

void fillTrackSlots(ProgramState& state, const std::vector<int>& entries) {
    int16_t n = 0;
    for (int k : entries) {
        if (n == kMaxTracked) break;
        // A skipped entry uses up no slot, so the filled slots have no gaps: with CatalogCount 10,
        // entries 3, 0, 7 go to slots 1 and 2. A number given twice takes two slots.
        if (k < 1 || k > state.CatalogCount) continue;
        const ElementSet& from = state.Catalog[k];
        // Counting up before the access leaves slot 0 to the Earth.
        TrackedBody& to = state.TrackSlot[++n];
        to.name = from.name;
        to.epochDay = from.epochDay;
        to.epochJD = from.epochJD;
        to.meanMotionDot = from.meanMotionDot;
        to.inclination = from.inclination;
        to.raan = from.raan;
        to.eccentricity = from.eccentricity;
        to.argPerigee = from.argPerigee;
        to.meanAnomaly = from.meanAnomaly;
        to.meanMotion = from.meanMotion;
        to.epochYear = from.epochYear;
        to.epochDayOfYear = from.epochDayOfYear;
        to.meanMotionDDot = from.meanMotionDDot;
        to.bstar = from.bstar;
        // Looked up now, while the catalogue number is at hand, since the slot does not keep it.
        to.standardMagnitude = state.StandardMagnitudeList.of(from.catalogNumber);
    }
    // Slots above n are not cleared and may hold an earlier run's satellites, so loops must end at
    // TrackedCount.
    state.TrackedCount = n;
}

void setEarthSlot(ProgramState& state) {
    TrackedBody& earth = state.TrackSlot[0];
    earth.name = "EARTH";
    earth.epochDay = 0;
    earth.epochJD = 0;
    earth.meanMotionDot = 0;
    earth.inclination = 0;
    earth.raan = 0;
    earth.eccentricity = 0;
    earth.argPerigee = 0;
    earth.meanAnomaly = 0;
    earth.meanMotion = kSolarDaySec / kSiderealDaySec;
}

void setEarthOrbit(ProgramState& state) {
    state.EarthOrbitEpochJD = 2455400.5;
    state.EarthOrbitInclination = 0.001;  // deg, to the ecliptic
    state.EarthOrbitRaan = 174.848;       // deg
    state.EarthOrbitEccentricity = 0.0167;
    const double perihelionLongitude = 102.972;  // deg
    state.EarthOrbitMeanAnomalyEpoch = 197.51;   // deg at EarthOrbitEpochJD
    state.EarthOrbitPeriod = 365.24219;          // days, the tropical year
    // 102.972 - 174.848 is -71.876; adding 360 makes it 288.124 deg.
    state.EarthOrbitArgPerihelion = 360 + (perihelionLongitude - state.EarthOrbitRaan);
    state.EarthOrbitSemiMajorAxis = 1;  // AU
    // 0.0167 repeats EarthOrbitEccentricity, so the two must change together; the result is about
    // 0.99986 AU.
    state.EarthOrbitSemiMinorAxis =
        state.EarthOrbitSemiMajorAxis * std::sqrt(1 - 0.0167 * 0.0167);
    // The mean anomaly in turns: its share at the epoch plus the orbits from the epoch to
    // kEquinoxJD, negative for an earlier date.
    double r = state.EarthOrbitMeanAnomalyEpoch / 360 +
               (kEquinoxJD - state.EarthOrbitEpochJD) / state.EarthOrbitPeriod;
    // Only the part of a turn is kept, with its sign: r = 3.25 gives 90 deg, r = -3.25 gives -90.
    state.EarthOrbitMeanAnomaly0 = (r - std::trunc(r)) * 360;
}

void startClock(ProgramState& state, std::chrono::system_clock::time_point startTime) {
    state.FirstDrawDone = 0;
    DT_set(state, startTime);
    // Built from the calendar fields, so DT_set has to run first.
    state.TrackSlot[0].epochJD = GD2JD2(state.NowDate[1], state.NowDate[2], state.NowDate[3],
                                        state.NowTime[1], state.NowTime[2], state.NowTime[3], 1);
    state.SimJD = state.TrackSlot[0].epochJD;
    state.SimStep = 1;
}

int startTrackingState(ProgramState& state, const std::vector<int>& entries,
                       const RunSettings& settings,
                       std::chrono::system_clock::time_point startTime) {
    // With nothing to track the start is refused and the state left as it was.
    bool anyEntry = false;
    // The same range test as in fillTrackSlots; were they to differ, a run could start with no
    // satellite.
    for (int k : entries) anyEntry = anyEntry || (k >= 1 && k <= state.CatalogCount);
    if (!anyEntry) return 0;
    fillTrackSlots(state, entries);
    setEarthSlot(state);
    setEarthOrbit(state);
    startClock(state, startTime);
    state.SimStep = settings.simStep;
    // A real-time run, or no option set, keeps the index saved before.
    if (settings.simulation && settings.intervalIndex >= 0) {
        state.SavedIntervalIndex = settings.intervalIndex;
    }
    state.SunShading = settings.sunshineTicked && !settings.simulation ? 1 : 0;
    state.TiltChanged = 0;
    return state.TrackedCount;
}

}  // namespace velmora
