#include "app/Constants.h"

#include <cmath>

#include "timecal/JulianDate.h"

namespace velmora {

void setConstants(ProgramState& state) {
    state.PI = 4 * std::atan(1.0);
    state.EarthRadius = 6378;           // km, equatorial
    state.GravParam = 2.975537e15;      // km^3/day^2 (398600.4 km^3/s^2 x 86400^2)
    state.SiderealDaySec = 86164;
    state.SolarDaySec = 86400;
    state.RotationPhase0 = 117.0 / 1440.0 - 0.875;  // revolutions at EquinoxJD
    // March equinox 2014: 01:57 JST on 21 March = 16:57 UT on 20 March.
    state.EquinoxJD = GD2JD2(2014, 3, 21, 1, 57, 0, 1);
    state.Obliquity = 23.45;            // deg
    state.AstronomicalUnit = 149597871; // km
}

}  // namespace velmora
