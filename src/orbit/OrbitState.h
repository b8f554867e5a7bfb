// What the update cycle reads and writes: the clock, the tracked bodies, the
// Earth's orbit, the landmark and the Sun. The window side keeps its own
// parts beside this one (the program composes them).
//
// Units: every angle is in degrees, every distance in km, every Julian date in
// UT days. Arrays keep their 1-based use: element 0 exists and stays empty
// unless a comment says otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "orbit/TrackedBody.h"
#include "timecal/ClockState.h"

namespace velmora {

struct OrbitState : ClockState {
    // --- Track slots: 0 the Earth, 1..TrackedCount satellites ---------------
    std::array<TrackedBody, kMaxTracked + 1> TrackSlot{};
    int16_t TrackedCount = 0;

    // --- Earth's orbit (set at every tracking start) -------------------------
    double EarthOrbitEpochJD = 0;
    double EarthOrbitInclination = 0;     // deg
    double EarthOrbitRaan = 0;            // deg
    double EarthOrbitEccentricity = 0;
    double EarthOrbitArgPerihelion = 0;   // deg
    double EarthOrbitMeanAnomalyEpoch = 0;  // deg at EarthOrbitEpochJD
    double EarthOrbitPeriod = 0;          // days
    double EarthOrbitSemiMajorAxis = 0;   // AU
    double EarthOrbitSemiMinorAxis = 0;   // AU
    double EarthOrbitMeanAnomaly0 = 0;    // deg at kEquinoxJD

    // --- Landmark, Earth's turn and Sun ----------------------------------------
    // The 3D view frame the positions are turned into is tilted by TiltAngle.
    double TiltAngle = 0;    // deg, -90..90
    double LandmarkLon = 0;  // deg east
    double LandmarkLat = 0;  // deg
    double EarthRotationAngle = 0;  // deg
    double EquinoxLongitude = 0;    // deg, -180..180
    double SubsolarLat = 0;         // deg
    double SubsolarLon = 0;         // deg, negated east longitude
    int16_t LandmarkDaylight = 0;
    std::array<double, 4> SunDirection{};  // [1..3], 3D view frame, km
    // LandmarkPosition[row 1..3][column 0..2]: column 0 the landmark's
    // latitude on the prime meridian (before the turn to its longitude),
    // column 1 the display frame, column 2 the 3D view frame; km.
    std::array<std::array<double, 3>, 4> LandmarkPosition{};

    // --- Cycle flags -------------------------------------------------------------
    OrbitModel Model = OrbitModel::Sgp4;  // read by every cycle, so a switch
                                          // takes effect at the next update
    int16_t FirstDrawDone = 0;            // 1 once a run's first cycle is drawn
};

}  // namespace velmora
