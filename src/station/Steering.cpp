/*
 * Turns the satellite's current direction and range rate into orders for rotator and radio,
 * leaving out changes too small to send. phase_ carries the rotator through waiting, following and
 * resting from one step() to the next, while the last orders are kept for comparison. Forgetting
 * those orders leaves the phase as it was.
 */
#include "station/Steering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

constexpr double kMinutesPerDay = 1440;

double azimuthGap(double a, double b) {
    // The shorter way round: 359 and 1 differ by 358, which gives a gap of 2.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

}  // namespace

double rotatorAzimuth(double azimuth, AzimuthRange range) {
    double a = std::fmod(azimuth, 360.0);
    // fmod keeps the sign, so -90 becomes 270 here; the signed range then turns 270 back into -90
    // but leaves 180 as it is.
    if (a < 0) a += 360;
    if (range == AzimuthRange::FromMinus180To180 && a > 180) a -= 360;
    return a;
}

SteeringOrders Steering::step(const SteeringSky& sky) {
    SteeringOrders orders;
    orders.rotator = rotatorOrder(sky);
    // The radio follows whenever the satellite is above the horizon, even
    // below the rotator's lowest elevation.
    if (sky.look.elevation > 0) {
        const double rate = sky.look.rangeRateKmPerSec;
        if (settings_.downlinkHz) orders.downlinkHz = retune(downlink_, downlinkHz(*settings_.downlinkHz, rate));
        if (settings_.uplinkHz) orders.uplinkHz = retune(uplink_, uplinkHz(*settings_.uplinkHz, rate));
    }
    return orders;
}

std::optional<RotatorOrder> Steering::rotatorOrder(const SteeringSky& sky) {
    if (sky.look.elevation >= settings_.minElevation) {
        phase_ = Phase::Above;
        return pointIfMoved(sky.look.azimuth, sky.look.elevation);
    }
    if (phase_ == Phase::Above) {
        phase_ = Phase::AfterSet;
        switch (settings_.park) {
            case ParkChoice::Stay:
                break;
            case ParkChoice::RotatorPark:
                // The park position is not known here, so the next pointing order must go out
                // whatever its angles.
                pointed_.reset();
                return RotatorOrder{true, 0, 0};
            case ParkChoice::Position:
                return pointIfMoved(settings_.parkAzimuth, settings_.parkElevation);
        }
        return std::nullopt;
    }
    if (!sky.nextRise) return std::nullopt;
    // Only after a pass does the lead time hold the rotator back: a rise 0.01 day ahead is 14.4
    // minutes, so it waits. Before the first pass it turns to the rise at once.
    if (phase_ == Phase::AfterSet && (sky.nextRise->jd - sky.jd) * kMinutesPerDay > kPreRiseLeadMinutes) {
        return std::nullopt;
    }
    phase_ = Phase::BeforeRise;
    // A rotator that cannot go below its minimum elevation waits there.
    return pointIfMoved(sky.nextRise->azimuth, std::max(0.0, settings_.minElevation));
}

std::optional<RotatorOrder> Steering::pointIfMoved(double azimuth, double elevation) {
    // Compared with the last order, not the last step, so slow drift adds up: with tolerance 1
    // after an order at 10.0, 10.6 is skipped and 11.1 is sent.
    if (pointed_ && azimuthGap(azimuth, pointed_->azimuth) < settings_.tolerance &&
        std::fabs(elevation - pointed_->elevation) < settings_.tolerance) {
        return std::nullopt;
    }
    pointed_ = Pointing{azimuth, elevation};
    return RotatorOrder{false, rotatorAzimuth(azimuth, settings_.azimuthRange), elevation};
}

std::optional<int64_t> Steering::retune(std::optional<int64_t>& last, int64_t hz) {
    if (last && std::llabs(hz - *last) < kRetuneStepHz) return std::nullopt;
    last = hz;
    return hz;
}

}  // namespace velmora
