// The shared program state: everything the windows, the update cycle and the
// drawing code read and write, with the names the rest of the program uses.
//
// Units: every angle is in degrees, every distance in km, every Julian date in
// UT days. Calendar fields (NowDate, NowTime) are Japan Standard Time.
// Arrays keep their 1-based use: element 0 exists and stays empty unless a
// comment says otherwise.
//
// This header is plain C++ (no Qt) so that the computing layers, the tests and
// the command-line calculator can all build a state and work on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Largest number of element sets a load keeps (entries 1..kCatalogCapacity).
inline constexpr int kCatalogCapacity = 30000;
// Largest vertex and face counts of the globe mesh.
inline constexpr int kBodyCapacity = 700;
// Satellites that can be tracked at once (slots 1..kMaxTracked).
inline constexpr int kMaxTracked = 5;

// One satellite's mean elements as read from an element file.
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

struct ProgramState {
    // --- Catalogue ---------------------------------------------------------
    std::vector<ElementSet> Catalog = std::vector<ElementSet>(kCatalogCapacity + 1);
    int16_t CatalogCount = 0;

    // --- Track slots -------------------------------------------------------
    std::array<TrackedBody, kMaxTracked + 1> TrackSlot{};
    int16_t TrackedCount = 0;
    std::array<int16_t, kMaxTracked + 1> SlotColor{};  // palette numbers 0..15

    // --- Time (calendar fields are JST, Julian dates UT) ---------------------
    std::array<int16_t, 4> NowDate{};  // [1..3] year, month, day
    std::array<int16_t, 4> NowTime{};  // [1..3] hour, minute, second
    double NowJD = 0;
    double SimJD = 0;
    int16_t SimStep = 0;             // simulated minutes per tick, 1..30
    int16_t SavedIntervalIndex = 0;  // interval option at simulation start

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
    double EarthOrbitMeanAnomaly0 = 0;    // deg at EquinoxJD

    // --- Display geometry (pixels) -----------------------------------------
    double MapCenterX = 0;
    double MapCenterY = 0;
    double Globe3DCenter = 0;
    double Globe3DScale = 0;  // pixels per km
    double ZoomCenter = 0;
    double ZoomScale = 0;     // pixels per km
    double SatViewCenter = 0;
    double SatViewGlobeRadius = 0;  // km
    double SatViewScale = 0;        // pixels: the Earth's radius on picSatView

    // --- View, landmark and Sun ----------------------------------------------
    double TiltAngle = 0;    // deg, -90..90
    int16_t TiltChanged = 0;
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

    // --- Flags ---------------------------------------------------------------
    OrbitModel Model = OrbitModel::Sgp4;  // read by every cycle, so a switch
                                          // takes effect at the next update
    int16_t SunShading = 0;
    int16_t FirstDrawDone = 0;

    // --- Body table (globe mesh) ---------------------------------------------
    // BodyTableA[column 0..3][row 0..700]: row k = vertex k, columns 1..3 x, y, z.
    std::array<std::array<double, kBodyCapacity + 1>, 4> BodyTableA{};
    int16_t BodyCountA = 0;
    // BodyTableB[column 0..7][row 0..700]: row k = face k, column 1 corner count,
    // columns 2..5 0-based vertex numbers, 6..7 written by the drawing code.
    std::array<std::array<double, kBodyCapacity + 1>, 8> BodyTableB{};
    int16_t BodyCountB = 0;

    // --- Window positions (twips) --------------------------------------------
    // WindowHome[1][k] left, WindowHome[2][k] top of window k:
    // 0 frmParameter, 1 frmTrace, 2 frm3DZoom, 3 frmView, 4 frmSatView.
    std::array<std::array<int16_t, 5>, 3> WindowHome{};

    // --- Owned by single parts -------------------------------------------------
    int16_t ViewpointSlot = 0;
    int16_t LogoCountdown = 0;
    std::array<GeoPoint, kMaxTracked + 1> TrackPrevious{};  // [1..5]
    int16_t MapDaylightShown = 0;
};

}  // namespace velmora
