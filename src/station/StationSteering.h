// Follows one satellite with the station's rotator and radio: once a second
// it works out where the satellite is and what the Doppler shift does to the
// frequencies, lets Steering decide, and hands the orders to the two
// daemon links. It runs on the wall clock in real mode only: a simulated sky
// moves far faster than any motor.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "orbit/Sgp4.h"
#include "passes/LandmarkHorizon.h"
#include "station/HamlibLink.h"
#include "station/Steering.h"

namespace velmora {

struct StationEndpoint {
    QString host;
    quint16 port = 0;
};

struct StationSetup {
    std::string satellite;  // the name shown
    Sgp4Elements elements;
    double landmarkLat = 0;  // deg, geodetic
    double landmarkLon = 0;  // deg east
    std::optional<StationEndpoint> rotator;  // nothing: no rotator
    std::optional<StationEndpoint> radio;    // nothing: no radio
    SteeringSettings steering;
};

// What the status readout shows after each second.
struct StationReadout {
    double jd = 0;  // UT, of the last step
    bool paused = false;  // simulation mode: nothing is sent
    std::optional<StationLook> look;
    std::optional<double> nextRiseJd;  // UT
    std::optional<int64_t> downlinkHz;  // last tuned
    std::optional<int64_t> uplinkHz;
};

class StationSteering : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMs = 1000;

    explicit StationSteering(QObject* parent = nullptr);

    std::function<std::chrono::system_clock::time_point()> readClock = [] {
        return std::chrono::system_clock::now();
    };
    // True while the program runs in real mode.
    std::function<bool()> realMode = [] { return true; };

    // Connects and starts the once-a-second steering; false when SGP4
    // refuses the elements (nothing is started then).
    bool start(const StationSetup& setup);
    void stop();
    bool running() const { return timer_.isActive(); }
    // One second's work (the timer's; tests call it with a faked clock).
    void step();

    const StationSetup& setup() const { return setup_; }
    const StationReadout& readout() const { return readout_; }
    HamlibLink& rotator() { return rotator_; }
    HamlibLink& radio() { return radio_; }

signals:
    void updated();

private:
    std::optional<SteeringSky::Rise> nextRise(double jd);

    StationSetup setup_;
    std::optional<Sgp4> sgp4_;
    std::optional<LandmarkHorizon> landmark_;
    std::optional<Steering> steering_;
    // The pass search is cached until the rise it found has come.
    std::optional<SteeringSky::Rise> rise_;
    double riseSearchedJd_ = 0;
    HamlibLink rotator_;
    HamlibLink radio_;
    QTimer timer_;
    StationReadout readout_;
};

}  // namespace velmora
