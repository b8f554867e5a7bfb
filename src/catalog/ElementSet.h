// One satellite's mean elements as an element file gives them.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Largest number of element sets a load keeps (entries 1..kCatalogCapacity).
inline constexpr int kCatalogCapacity = 30000;

// Units: angles in degrees, Julian dates in UT days.
struct ElementSet {
    std::string name;           // name line, at most 24 characters (UTF-8)
    std::string catalogNumber;  // line 1, columns 3-7, as written
    double epochDay = 0;        // YYDDD.DDDDDDDD read as one number
    double epochJD = 0;         // Julian date (UT) of the epoch
    double meanMotionDot = 0;   // revolutions per day^2
    double inclination = 0;     // deg
    double raan = 0;            // deg, at the epoch
    double eccentricity = 0;    // 0 .. <1
    double argPerigee = 0;      // deg, at the epoch
    double meanAnomaly = 0;     // deg, at the epoch
    double meanMotion = 0;      // revolutions per day
    // What the accurate model (SGP4) reads besides the fields above.
    int16_t epochYear = 0;        // four digits
    double epochDayOfYear = 0;    // 1.0 is 1 January 0:00 UT, as written
    double meanMotionDDot = 0;    // rev/day^3: the field as written (second derivative / 6)
    double bstar = 0;             // drag term, 1/Earth radii
};

}  // namespace velmora
