// The steering against daemons on 127.0.0.1: a stand-in that records the
// commands, hostile stand-ins, and Hamlib's own dummy rotator and radio
// (rotctld -m 1, rigctld -m 1 from libhamlib-utils). The clock is faked to
// the moments of reference_doppler.txt (python3-sgp4): the ISS rises over
// Tokyo at 2026/08/21 17:34:01 UT.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "FixtureText.h"
#include "HamlibStandIn.h"
#include "orbit/AccurateModel.h"
#include "station/StationSteering.h"

namespace velmora {
namespace {

using testing::HamlibStandIn;

struct LookRow {
    double jd, azimuth, elevation, rangeRate;
    long long downlink, uplink;
};

struct IssPass {
    ElementSet elements;
    double lat = 0, lon = 0;
    std::vector<LookRow> rows;
};

IssPass issPass() {
    IssPass out;
    for (const auto& f : fixtureRows("reference_doppler.txt")) {
        if (f[0] == "tle" && f[1] == "ISS (ZARYA)") out.elements = fixtureElementSet(f);
        if (f[0] == "landmark") {
            out.lat = std::stod(f[1]);
            out.lon = std::stod(f[2]);
        }
        if (f[0] == "look" && f[1] == "ISS (ZARYA)") {
            out.rows.push_back({std::stod(f[2]), std::stod(f[3]), std::stod(f[4]), std::stod(f[6]),
                                std::stoll(f[7]), std::stoll(f[8])});
        }
    }
    return out;
}

std::chrono::system_clock::time_point clockAt(double jd) {
    const auto ms = std::llround((jd - 2440587.5) * 86400000.0);
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

StationSetup setupFor(const IssPass& pass) {
    StationSetup setup;
    setup.satellite = "ISS (ZARYA)";
    setup.elements = sgp4ElementsOf(pass.elements);
    setup.landmarkLat = pass.lat;
    setup.landmarkLon = pass.lon;
    return setup;
}

struct Pointed {
    double azimuth = 0, elevation = 0;
};

std::optional<Pointed> pointedBy(const std::string& line) {
    Pointed p;
    if (std::sscanf(line.c_str(), "P %lf %lf", &p.azimuth, &p.elevation) != 2) return std::nullopt;
    return p;
}

double azimuthGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b) + 720, 360.0);
    return std::min(d, 360 - d);
}

// A port on 127.0.0.1 nothing listens on.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

TEST(stationSteering, PointsAtThePassWaitsAtTheRiseAndParks) {
    const IssPass pass = issPass();
    ASSERT_EQ(pass.rows.size(), 21u);
    HamlibStandIn rotator;
    StationSetup setup = setupFor(pass);
    setup.rotator = StationEndpoint{QStringLiteral("127.0.0.1"), rotator.port()};
    setup.steering.park = ParkChoice::Position;
    setup.steering.parkAzimuth = 180;
    setup.steering.parkElevation = 90;
    StationSteering steering;
    steering.readClock = [&] { return clockAt(pass.rows[0].jd); };
    ASSERT_TRUE(steering.start(setup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().ready(); }, 2000));

    // Before the rise: the rise azimuth of the reference (235.998 deg, from
    // reference_passes.txt) at 0 deg; during the pass: each minute's place;
    // after the set: the park position, once.
    std::vector<Pointed> expected;
    bool risen = false, set = false;
    for (const LookRow& row : pass.rows) {
        if (row.elevation >= 0) {
            risen = true;
            expected.push_back({row.azimuth, row.elevation});
        } else if (!risen && expected.empty()) {
            expected.push_back({235.998, 0});
        } else if (risen && !set) {
            set = true;
            expected.push_back({180, 90});
        }
        steering.readClock = [&] { return clockAt(row.jd); };
        steering.step();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rotator.commands('P').size() >= expected.size(); }, 2000));
    }
    QTest::qWait(100);
    ASSERT_TRUE(set);
    const std::vector<std::string> points = rotator.commands('P');
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(points[i]);
        const std::optional<Pointed> got = pointedBy(points[i]);
        ASSERT_TRUE(got);
        EXPECT_LT(azimuthGap(got->azimuth, expected[i].azimuth), 0.5);
        EXPECT_NEAR(got->elevation, expected[i].elevation, 0.5);
    }
    EXPECT_EQ(rotator.commands().front(), "p") << "a new connection first reads the position";

    // Stopping halts the rotator, then closes.
    steering.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rotator.commands().back() == "S"; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().status().state == LinkState::Off; }, 2000));
}

TEST(stationSteering, NothingMovesInSimulationMode) {
    const IssPass pass = issPass();
    HamlibStandIn rotator;
    StationSetup setup = setupFor(pass);
    setup.rotator = StationEndpoint{QStringLiteral("127.0.0.1"), rotator.port()};
    StationSteering steering;
    steering.realMode = [] { return false; };
    steering.readClock = [&] { return clockAt(pass.rows[10].jd); };
    ASSERT_TRUE(steering.start(setup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().ready(); }, 2000));
    steering.step();
    QTest::qWait(200);
    EXPECT_TRUE(rotator.commands('P').empty());
    EXPECT_TRUE(steering.readout().paused);
}

struct HostileCase {
    const char* name;
    HamlibStandIn::Behaviour behaviour;
    LinkState state;
    int code;
    // The connection's first command reads the frequency; a refused query
    // leaves the connection standing, the refused F then ends it.
    std::size_t commandsSent;
};

TEST(stationSteering, HostileDaemonsBecomeAStatus) {
    const IssPass pass = issPass();
    const HostileCase cases[] = {
        {"never answers", HamlibStandIn::Behaviour::Silent, LinkState::Silent, 0, 1},
        {"answers garbage", HamlibStandIn::Behaviour::Garbage, LinkState::Garbled, 0, 1},
        {"RPRT -1", HamlibStandIn::Behaviour::Reject, LinkState::Rejected, -1, 2},
        {"hangs up", HamlibStandIn::Behaviour::DropAll, LinkState::Refused, 0, 1},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        HamlibStandIn daemon(c.behaviour);
        StationSetup setup = setupFor(pass);
        setup.radio = StationEndpoint{QStringLiteral("127.0.0.1"), daemon.port()};
        setup.steering.downlinkHz = 437.8e6;
        StationSteering steering;
        steering.readClock = [&] { return clockAt(pass.rows[10].jd); };
        ASSERT_TRUE(steering.start(setup));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !daemon.commands().empty(); }, 3000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return steering.radio().status().state == c.state; },
                                    HamlibLink::kDeadlineMs + 1000));
        EXPECT_EQ(steering.radio().status().code, c.code);
        EXPECT_EQ(steering.radio().status().lastCommand,
                  c.commandsSent == 1 ? "f" : "F " + std::to_string(pass.rows[10].downlink));
        // Within the retry interval nothing more goes out, whatever the steps,
        // and the radio is not shown as tuned.
        for (int k = 0; k < 3; ++k) steering.step();
        QTest::qWait(100);
        EXPECT_EQ(daemon.commands().size(), c.commandsSent);
        EXPECT_EQ(daemon.connections(), 1);
        EXPECT_FALSE(steering.readout().downlinkHz);
    }
}

TEST(stationSteering, ARefusedPortIsRetriedAndALostConnectionResumes) {
    const IssPass pass = issPass();
    StationSetup setup = setupFor(pass);
    setup.rotator = StationEndpoint{QStringLiteral("127.0.0.1"), closedPort()};
    StationSteering refused;
    refused.readClock = [&] { return clockAt(pass.rows[10].jd); };
    ASSERT_TRUE(refused.start(setup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.rotator().status().state == LinkState::Refused; }, 3000));

    // A daemon that drops the connection mid-pass, then comes back: after
    // the retry the current position goes out again although it has moved
    // less than the tolerance.
    HamlibStandIn daemon;
    setup.rotator->port = daemon.port();
    StationSteering steering;
    double jd = pass.rows[10].jd;
    steering.readClock = [&] { return clockAt(jd); };
    ASSERT_TRUE(steering.start(setup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().ready(); }, 2000));
    steering.step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.commands('P').size() == 1; }, 3000));
    daemon.setBehaviour(HamlibStandIn::Behaviour::DropAll);
    jd += 30.0 / 86400;
    steering.step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().status().state == LinkState::Refused; }, 3000));
    daemon.setBehaviour(HamlibStandIn::Behaviour::Answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().ready(); }, HamlibLink::kRetryMs + 2000));
    EXPECT_EQ(daemon.connections(), 2);
    steering.step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.commands('P').size() == 3; }, 2000));
    const std::vector<std::string> points = daemon.commands('P');
    EXPECT_NE(points[1], points[0]);
    EXPECT_EQ(points[2], points[1]);
}

// Hamlib's dummy daemons, started on a free loopback port.
class DummyDaemon {
public:
    DummyDaemon(const char* program) : port_(closedPort()) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty()) return;
        process_.start(path, {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("-t"), QString::number(port_)});
        if (!process_.waitForStarted(5000)) return;
        // Ready once it listens.
        started_ = QTest::qWaitFor([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            return probe.waitForConnected(200);
        }, 5000);
    }
    ~DummyDaemon() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool started() const { return started_; }
    quint16 port() const { return port_; }

    // One get command, on a connection of the test's own kept for all of
    // them (Hamlib's daemons now and then close a connection opened just
    // after another one closed, unanswered).
    std::vector<double> ask(const char* line, int values) {
        if (query_.state() != QAbstractSocket::ConnectedState) {
            query_.connectToHost(QHostAddress::LocalHost, port_);
            if (!query_.waitForConnected(2000)) return {};
        }
        query_.write(QByteArray(line) + '\n');
        std::vector<double> out;
        while (static_cast<int>(out.size()) < values) {
            if (!query_.canReadLine() && !query_.waitForReadyRead(2000)) return {};
            while (query_.canReadLine()) out.push_back(query_.readLine().trimmed().toDouble());
        }
        return out;
    }

private:
    QProcess process_;
    QTcpSocket query_;
    quint16 port_;
    bool started_ = false;
};

TEST(stationSteering, DrivesHamlibsDummyRotatorAndRadio) {
    DummyDaemon rotctld("rotctld");
    DummyDaemon rigctld("rigctld");
    // scripts/install-deps.sh installs them: without them this test fails.
    ASSERT_TRUE(rotctld.started() && rigctld.started()) << "rotctld or rigctld (libhamlib-utils) did not start";
    const IssPass pass = issPass();
    StationSetup setup = setupFor(pass);
    setup.rotator = StationEndpoint{QStringLiteral("127.0.0.1"), rotctld.port()};
    setup.radio = StationEndpoint{QStringLiteral("127.0.0.1"), rigctld.port()};
    setup.steering.downlinkHz = 437.8e6;
    setup.steering.uplinkHz = 145.99e6;
    setup.steering.azimuthRange = AzimuthRange::FromMinus180To180;
    StationSteering steering;
    const LookRow& row = pass.rows[7];  // 16.9 deg up in the west-south-west
    steering.readClock = [&] { return clockAt(row.jd); };
    ASSERT_TRUE(steering.start(setup));
    // The first step ran before the connections stood; the next one sends.
    // A daemon that leaves the first query of a connection unanswered (as
    // Hamlib's do now and then) costs a deadline and a retry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steering.rotator().ready() && steering.radio().ready(); }, 2000));
    steering.step();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return steering.rotator().status().lastReply == "RPRT 0" &&
               steering.radio().status().lastCommand[0] == 'I' && steering.radio().status().lastReply == "RPRT 0";
    }, HamlibLink::kDeadlineMs + HamlibLink::kRetryMs + 4000))
        << steering.rotator().status().lastCommand << " -> " << steering.rotator().status().lastReply << " / "
        << steering.radio().status().lastCommand << " -> " << steering.radio().status().lastReply;

    const std::vector<double> downlink = rigctld.ask("f", 1);
    ASSERT_EQ(downlink.size(), 1u);
    EXPECT_NEAR(downlink[0], static_cast<double>(row.downlink), 20);
    const std::vector<double> uplink = rigctld.ask("i", 1);
    ASSERT_EQ(uplink.size(), 1u);
    EXPECT_NEAR(uplink[0], static_cast<double>(row.uplink), 20);

    // The dummy rotator turns a few degrees a second from (0, 0) toward its
    // target (-115.5, 16.9): it moves west, and up until it reaches 16.9.
    const std::vector<double> before = rotctld.ask("p", 2);
    ASSERT_EQ(before.size(), 2u);
    std::vector<double> after;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        after = rotctld.ask("p", 2);
        return after.size() == 2 && after[0] < before[0] && after[1] >= before[1];
    }, 5000)) << "the rotator moves west and not down";
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LE(after[1], row.elevation + 0.5);
}

}  // namespace
}  // namespace velmora
