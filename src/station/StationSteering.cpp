#include "station/StationSteering.h"

#include "passes/SatellitePasses.h"

namespace velmora {

namespace {

// The Unix epoch, 1970-01-01 0:00 UT, as a Julian date.
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kMsPerDay = 86400000;
// Far enough ahead for any orbit that rises at all; a search that finds no
// rise is repeated after kRiseRetryDays.
constexpr double kRiseSearchDays = 2;
constexpr double kRiseRetryDays = 1.0 / 24;

double julianDate(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return kUnixEpochJd + static_cast<double>(ms) / kMsPerDay;
}

}  // namespace

StationSteering::StationSteering(QObject* parent) : QObject(parent) {
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &StationSteering::step);
    // A new connection first reads where the rotator stands and what the
    // radio is tuned to: a daemon that does not speak the protocol shows
    // before anything is steered, and the status has the device's own word.
    connect(&rotator_, &HamlibLink::connected, this, [this] {
        if (steering_) steering_->forgetRotator();
        rotator_.send(positionQuery());
    });
    connect(&radio_, &HamlibLink::connected, this, [this] {
        if (steering_) steering_->forgetRadio();
        radio_.send(frequencyQuery());
    });
}

bool StationSteering::start(const StationSetup& setup) {
    stop();
    Sgp4Init init = Sgp4::create(setup.elements);
    if (!init.propagator) return false;
    setup_ = setup;
    sgp4_ = std::move(init.propagator);
    landmark_.emplace(setup.landmarkLat, setup.landmarkLon);
    steering_.emplace(setup.steering);
    rise_.reset();
    riseSearchedJd_ = 0;
    readout_ = {};
    if (setup.rotator) rotator_.start(setup.rotator->host, setup.rotator->port);
    if (setup.radio) radio_.start(setup.radio->host, setup.radio->port);
    timer_.start();
    step();
    return true;
}

void StationSteering::stop() {
    timer_.stop();
    // The rotator halts where it is rather than finishing a turn nobody follows.
    rotator_.finishWith(stopCommand());
    radio_.stop();
    steering_.reset();
    emit updated();
}

std::optional<SteeringSky::Rise> StationSteering::nextRise(double jd) {
    const bool stale = rise_ ? jd >= rise_->jd : jd - riseSearchedJd_ >= kRiseRetryDays || riseSearchedJd_ == 0;
    if (!stale) return rise_;
    rise_.reset();
    riseSearchedJd_ = jd;
    PassRequest request;
    request.landmarkLat = setup_.landmarkLat;
    request.landmarkLon = setup_.landmarkLon;
    request.startJd = jd;
    request.days = kRiseSearchDays;
    request.minElevation = setup_.steering.minElevation;
    const SatellitePasses passes = searchPasses(setup_.satellite, setup_.elements, request);
    for (const Pass& pass : passes.result.passes) {
        if (!pass.underWayAtStart && pass.rise.jd > jd) {
            rise_ = SteeringSky::Rise{pass.rise.jd, pass.rise.azimuth};
            break;
        }
    }
    return rise_;
}

void StationSteering::step() {
    if (!steering_) return;
    readout_.paused = !realMode();
    if (readout_.paused) {
        emit updated();
        return;
    }
    const double jd = julianDate(readClock());
    readout_.jd = jd;
    readout_.look = stationLook(*sgp4_, *landmark_, jd);
    if (!readout_.look) {
        emit updated();
        return;
    }
    SteeringSky sky;
    sky.jd = jd;
    sky.look = *readout_.look;
    sky.nextRise = nextRise(jd);
    readout_.nextRiseJd = sky.nextRise ? std::optional<double>(sky.nextRise->jd) : std::nullopt;

    // Orders for a device that is not connected are not given: it gets the
    // current ones when it connects.
    if (!rotator_.ready()) steering_->forgetRotator();
    if (!radio_.ready()) {
        // Nor is a radio that is not connected shown as tuned.
        steering_->forgetRadio();
        readout_.downlinkHz.reset();
        readout_.uplinkHz.reset();
    }
    const SteeringOrders orders = steering_->step(sky);
    if (orders.rotator) {
        rotator_.send(orders.rotator->park ? parkCommand()
                                           : pointCommand(orders.rotator->azimuth, orders.rotator->elevation));
    }
    if (orders.downlinkHz && radio_.ready()) {
        radio_.send(frequencyCommand(*orders.downlinkHz));
        readout_.downlinkHz = orders.downlinkHz;
    }
    if (orders.uplinkHz && radio_.ready()) {
        radio_.send(splitFrequencyCommand(*orders.uplinkHz));
        readout_.uplinkHz = orders.uplinkHz;
    }
    emit updated();
}

}  // namespace velmora
