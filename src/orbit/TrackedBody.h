// One tracked body (the Earth or a satellite), the model choice and a
// latitude/longitude pair: what the orbit code computes per slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// Satellites that can be tracked at once (slots 1..kMaxTracked).
inline constexpr int kMaxTracked = 5;

// One tracked body: slot 0 is the Earth, slots 1..TrackedCount satellites.
struct TrackedBody {
    // Copied from the catalogue at tracking start (the catalogue number is not).
    std::string name;
    double epochDay = 0;
    double epochJD = 0;
    double meanMotionDot = 0;
    double inclination = 0;
    double raan = 0;
    double eccentricity = 0;
    double argPerigee = 0;
    double meanAnomaly = 0;
    double meanMotion = 0;
    int16_t epochYear = 0;
    double epochDayOfYear = 0;
    double meanMotionDDot = 0;
    double bstar = 0;
    // Looked up in the standard-magnitude list at tracking start (the
    // brightness at 1,000 km, full phase); nothing when the list lacks it.
    std::optional<double> standardMagnitude{};

    // Derived on every update cycle.
    double raanNow = 0;           // deg, with the secular drift
    double argPerigeeNow = 0;     // deg
    double meanAnomalyNow = 0;    // deg, 0..360
    double meanMotionNow = 0;     // revolutions per day
    double period = 0;            // seconds per revolution
    double eccentricAnomaly = 0;  // deg
    double semiMajorAxis = 0;     // km
    double semiMinorAxis = 0;     // km
    double semiLatusRectum = 0;   // km
    double perigeeDistance = 0;   // km from the Earth's centre
    double apogeeDistance = 0;    // km from the Earth's centre
    double view3dX = 0;           // km, 3D view frame; view3dZ >= 0 faces the viewer
    double view3dY = 0;
    double view3dZ = 0;
    double posX = 0;              // km, display frame; y is the polar axis
    double posY = 0;
    double posZ = 0;
    double radius = 0;            // km
    double altitude = 0;          // km above EarthRadius
    double latitude = 0;          // deg
    double longitude = 0;         // deg east, -180..180
    double speed = 0;             // km/s
    double flightPathAngle = 0;   // deg

    bool operator==(const TrackedBody&) const = default;
};

// Which model the update cycle computes with: the simple Kepler model of the
// worked examples, or SGP4 with sidereal time and the apparent Sun. SGP4 is
// the default: the simple model's Earth runs ahead of the real one, 1.85 deg
// in 2014 and about 0.14 deg more every year.
enum class OrbitModel { Classic, Sgp4 };

// A latitude/longitude pair in degrees.
struct GeoPoint {
    double lat = 0;
    double lon = 0;
};

}  // namespace velmora
