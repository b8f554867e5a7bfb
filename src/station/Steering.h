// What the rotator and the radio should be told, second by second, to follow
// one satellite. Plain C++: it decides from the numbers it is given and
// remembers what it last ordered; the clients carry the orders out.
#pragma once

#include <cstdint>
#include <optional>

#include "passes/StationLook.h"

namespace velmora {

enum class ParkChoice {
    Stay,          // after a pass the antenna stays where it is
    RotatorPark,   // the rotator's own park position (K)
    Position,      // a given azimuth and elevation
};

enum class AzimuthRange {
    From0To360,
    FromMinus180To180,  // for rotators that count west of north as negative
};

struct SteeringSettings {
    double minElevation = 0;  // deg: the lowest the rotator follows
    double tolerance = 1;     // deg: smaller moves are not sent
    ParkChoice park = ParkChoice::Stay;
    double parkAzimuth = 0;    // deg, for ParkChoice::Position
    double parkElevation = 0;  // deg
    AzimuthRange azimuthRange = AzimuthRange::From0To360;
    std::optional<double> downlinkHz;
    std::optional<double> uplinkHz;
};

// The radio is retuned only for a change of this much or more.
inline constexpr int64_t kRetuneStepHz = 10;
// After a pass the rotator parks (or stays) until this long before the next
// rise, then turns to wait there.
inline constexpr double kPreRiseLeadMinutes = 10;

// The moment's numbers: where the satellite is, and the next rise above the
// minimum elevation when one is known (its azimuth and UT Julian date).
struct SteeringSky {
    double jd = 0;
    StationLook look;
    struct Rise {
        double jd = 0;
        double azimuth = 0;
    };
    std::optional<Rise> nextRise;
};

struct RotatorOrder {
    bool park = false;  // K; otherwise P azimuth elevation
    double azimuth = 0;
    double elevation = 0;
};

struct SteeringOrders {
    std::optional<RotatorOrder> rotator;
    std::optional<int64_t> downlinkHz;
    std::optional<int64_t> uplinkHz;
};

class Steering {
public:
    explicit Steering(const SteeringSettings& settings) : settings_(settings) {}

    SteeringOrders step(const SteeringSky& sky);

    // A new connection knows nothing of earlier orders: send them again.
    void forgetRotator() { pointed_.reset(); }
    void forgetRadio() { downlink_.reset(); uplink_.reset(); }

    const SteeringSettings& settings() const { return settings_; }

private:
    enum class Phase { BeforeRise, Above, AfterSet };

    std::optional<RotatorOrder> rotatorOrder(const SteeringSky& sky);
    std::optional<RotatorOrder> pointIfMoved(double azimuth, double elevation);
    static std::optional<int64_t> retune(std::optional<int64_t>& last, int64_t hz);

    SteeringSettings settings_;
    Phase phase_ = Phase::BeforeRise;
    struct Pointing {
        double azimuth = 0;
        double elevation = 0;
    };
    std::optional<Pointing> pointed_;
    std::optional<int64_t> downlink_;
    std::optional<int64_t> uplink_;
};

// An azimuth (deg, 0..360) in the rotator's range.
double rotatorAzimuth(double azimuth, AzimuthRange range);

}  // namespace velmora
