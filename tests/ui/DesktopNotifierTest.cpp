// Notices of coming visible passes on the desktop: their words, and their
// way over a private session bus to a stand-in notification service. The
// scheduling runs as the program will run it, with the clock injected.
#include "ui/DesktopNotifier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>

#include "PrivateSessionBus.h"
#include "passes/PassNotices.h"
#include "timecal/JulianDate.h"

namespace velmora {

// Failures name the delivery.
void PrintTo(DesktopNotifier::Delivery delivery, std::ostream* out) {
    *out << QMetaEnum::fromType<DesktopNotifier::Delivery>().valueToKey(static_cast<int>(delivery));
}

namespace {

// Every time in these tests falls on 2026/08/22, so a row gives only the clock time. The notice
// text is expected to give that same clock time back: 4, 14, 10 becomes 04:14:10.
double jdOfJst(int hour, int minute, int second) {
    return GD2JD2(2026, 8, 22, static_cast<int16_t>(hour), static_cast<int16_t>(minute), static_cast<int16_t>(second),
                  1);
}

TEST(passNoticeText, SatelliteInTheSummaryTimesDirectionHeightAndBrightnessInTheBody) {
    struct Row { VisiblePart part; const char* summary; const char* body; };
    const Row rows[] = {
        {{"ISS (ZARYA)", jdOfJst(4, 14, 10), jdOfJst(4, 20, 30), 316.2, 10.94, {}, {}}, "ISS (ZARYA) がまもなく見えます",
         "04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9°"},
        // Times round to the nearest second, across the hour.
        {{"ALOS-2 (DAICHI-2)", jdOfJst(19, 59, 59) + 0.6 / 86400, jdOfJst(20, 3, 0) - 0.3 / 86400, 44.9, 71.96, {}, {}},
         "ALOS-2 (DAICHI-2) がまもなく見えます", "20:00:00 北東 45° から 20:03:00 まで 最大仰角 72.0°"},
        // A known brightness is named; zero has no sign.
        {{"ISS (ZARYA)", jdOfJst(4, 14, 10), jdOfJst(4, 20, 30), 316.2, 10.94, -2.7, {}}, "ISS (ZARYA) がまもなく見えます",
         "04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9° 明るさ -2.7 等"},
        {{"HST", jdOfJst(4, 14, 10), jdOfJst(4, 20, 30), 316.2, 10.94, -0.0, {}}, "HST がまもなく見えます",
         "04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9° 明るさ 0.0 等"},
        // Stale elements add a line; fresh ones, however old, do not.
        {{"ISS (ZARYA)", jdOfJst(4, 14, 10), jdOfJst(4, 20, 30), 316.2, 10.94, {}, {119.6, true}},
         "ISS (ZARYA) がまもなく見えます",
         "04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9°\n"
         "軌道要素が古い (119 日前) ため、時刻や方向がずれていることがあります"},
        {{"HIMAWARI-9", jdOfJst(4, 14, 10), jdOfJst(4, 20, 30), 180, 48, {}, {45.2, false}},
         "HIMAWARI-9 がまもなく見えます", "04:14:10 南 180° から 04:20:30 まで 最大仰角 48.0°"},
    };
    for (const Row& r : rows) {
        const PassNoticeText text = passNoticeText(r.part);
        EXPECT_EQ(text.summary, QString::fromUtf8(r.summary));
        EXPECT_EQ(text.body, QString::fromUtf8(r.body));
    }
}

TEST(noticeIcon, ThePictureInTheProgramFolderElseTheInstalledIconName) {
    // The current folder belongs to the whole process, so it is put back at the end, before
    // QTemporaryDir deletes the folder the test moved into.
    const QString before = QDir::currentPath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_EQ(noticeIcon(), QStringLiteral("velmora"));
    // An empty file is enough, so the picture's presence decides the answer and not its contents.
    // The answer then changes from a bare icon name to a file URL with the full path.
    QFile picture(QStringLiteral("velmora.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    EXPECT_EQ(noticeIcon(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("velmora.png"))).toString());
    ASSERT_TRUE(QDir::setCurrent(before));
}

class DesktopNotifierTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bus_ = std::make_unique<PrivateBus>(); }
    static void TearDownTestSuite() { bus_.reset(); }

    // Without a bus the tests are skipped, not failed. GTEST_SKIP() in SetUp() also keeps the test
    // body from running.
    void SetUp() override {
        if (bus_->address().isEmpty()) {
            GTEST_SKIP() << "no private session bus: dbus-daemon (Debian package dbus) is missing or did not start";
        }
    }

    void TearDown() override {
        for (const QString& name : connections_) QDBusConnection::disconnectFromBus(name);
    }

    // The name is noted for TearDown(), so it must not be one that is still open in the same test.
    QDBusConnection connect(const QString& name) {
        connections_.push_back(name);
        return QDBusConnection::connectToBus(bus_->address(), name);
    }

    // Puts the stand-in on the bus under the service's name.
    void startService() {
        QDBusConnection service = connect(QStringLiteral("stand-in"));
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn_,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Null before SetUpTestSuite() and after TearDownTestSuite(); no single test owns it.
    static std::unique_ptr<PrivateBus> bus_;
    StandInNotifications standIn_;

private:
    std::vector<QString> connections_;
};

std::unique_ptr<PrivateBus> DesktopNotifierTest::bus_;

// The program's side of a run: an update every `stepSec` on the injected
// clock, a new pass search whenever the notices ask for one, and each due
// notice sent. The searches find `searched`; where it stands comes from
// `look`.
class TrackingRun {
public:
    TrackingRun(PassNotices& notices, DesktopNotifier& notifier) : notices_(notices), notifier_(notifier) {
        QObject::connect(&notifier, &DesktopNotifier::delivered,
                         [this](DesktopNotifier::Delivery d) { delivered.push_back(d); });
    }

    void updates(const SatellitePasses& searched, const LookAt& look, bool simulation, double fromJd, double toJd,
                 double stepSec) {
        // Times are in days, so a step of 10 s adds 10 / 86400. The event loop does not run
        // between steps, so answers from the bus wait until settle().
        for (double now = fromJd; now <= toJd; now += stepSec / 86400) {
            // The search result goes in before due() is asked, so a notice can already come out in
            // the step that filled the list.
            if (notices_.recomputeDue(now, simulation)) notices_.setPasses(now, visibleParts(searched, look));
            for (const VisiblePart& part : notices_.due(now, simulation)) {
                notifier_.notify(part);
                ++sent;
            }
        }
    }

    // Until every notice sent has its answer (or 10 s without one).
    bool settle() {
        // qWaitFor() runs the event loop, which the answers need in order to arrive. With nothing
        // sent, 0 >= 0 holds and it returns true at once.
        return QTest::qWaitFor([this] { return static_cast<int>(delivered.size()) >= sent; }, 10000);
    }

    // Adds up over all calls of updates(), so a test can run the clock in two stretches and check
    // the count after each.
    int sent = 0;
    std::vector<DesktopNotifier::Delivery> delivered;

private:
    PassNotices& notices_;
    DesktopNotifier& notifier_;
};

// The ISS seen from 04:14:10 to 04:20:30 JST, appearing at 316 deg and
// climbing to 10.94 deg; ALOS-2 passing at the same time unseen.
const double kVisibleFrom = jdOfJst(4, 14, 10);
const double kVisibleTo = jdOfJst(4, 20, 30);

SatellitePasses iss() {
    SatellitePasses s;
    s.name = "ISS (ZARYA)";
    Pass p;
    // The satellite rises 110 s before it can be seen. A lead time counted from the rise would
    // therefore send the notice too early, at 04:07:20 and not at 04:09:10.
    p.rise.jd = jdOfJst(4, 12, 20);
    p.culmination = {jdOfJst(4, 16, 45), 338, 10.94};
    p.set.jd = kVisibleTo;
    p.visible = Pass::Span{kVisibleFrom, kVisibleTo};
    s.result.passes = {p};
    return s;
}

// Apart from the name, only the missing visible span differs from iss(), so that alone must keep
// the notice back.
SatellitePasses alosUnseen() {
    SatellitePasses s = iss();
    s.name = "ALOS-2 (DAICHI-2)";
    s.result.passes[0].visible.reset();
    return s;
}

LookAt issLook() {
    return [](double jd) -> std::optional<LookAngles> {
        // Only the start of the visible span gives 316.2°; any other moment gives 330°, which is
        // also 北西. The 316° in the notice thus shows that the direction was taken at the right
        // instant. The tolerance of 1e-9 day is about 0.09 ms.
        if (std::fabs(jd - kVisibleFrom) < 1e-9) return LookAngles{2.1, 316.2};
        return LookAngles{5, 330};
    };
}

// Counts back from the start of visibility, not from the rise: minutesBefore(5) is 04:09:10 JST.
double minutesBefore(double minutes) { return kVisibleFrom - minutes / 1440; }

TEST_F(DesktopNotifierTest, OneNoticeWithTheRightTextsForAVisiblePassLeadMinutesAhead) {
    startService();
    DesktopNotifier notifier(connect(QStringLiteral("velmora")));
    PassNotices notices(5);
    TrackingRun run(notices, notifier);
    // This stretch ends one second short of the five-minute lead, so nothing may be sent yet.
    run.updates(iss(), issLook(), false, minutesBefore(20), minutesBefore(5) - 1.0 / 86400, 10);
    EXPECT_EQ(run.sent, 0);
    // Starts exactly at the lead time and runs about 14 minutes past the end of the pass, so a
    // repeated notice would show up in the count.
    run.updates(iss(), issLook(), false, minutesBefore(5), kVisibleTo + 0.01, 10);
    ASSERT_EQ(run.sent, 1);
    // The call has left, and its answer comes later.
    EXPECT_TRUE(run.delivered.empty());
    ASSERT_TRUE(run.settle());

    ASSERT_EQ(standIn_.received.size(), 1u);
    const StandInNotifications::Notice& n = standIn_.received[0];
    EXPECT_EQ(n.appName, QStringLiteral("VELMORA"));
    // Zero asks for a new notice and replaces none; the -1 below leaves the display time to the
    // service.
    EXPECT_EQ(n.replacesId, 0u);
    EXPECT_EQ(n.appIcon, noticeIcon());
    EXPECT_EQ(n.summary, QStringLiteral("ISS (ZARYA) がまもなく見えます"));
    EXPECT_EQ(n.body, QStringLiteral("04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9°"));
    EXPECT_TRUE(n.actions.isEmpty());
    EXPECT_EQ(n.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("velmora"));
    EXPECT_EQ(n.expireTimeout, -1);
    EXPECT_EQ(run.delivered, std::vector{DesktopNotifier::Delivery::Desktop});
}

TEST_F(DesktopNotifierTest, NoNoticeForAnUnseenPassInSimulationOrAgainAfterARestart) {
    startService();
    DesktopNotifier notifier(connect(QStringLiteral("velmora")));
    struct Row { const char* name; SatellitePasses passes; bool simulation; bool restartHalfWay; std::size_t notices; };
    const Row rows[] = {
        {"pass not visible", alosUnseen(), false, false, 0},
        {"simulation", iss(), true, false, 0},
        {"tracking restarted after the notice", iss(), false, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        standIn_.received.clear();
        PassNotices notices(5);
        TrackingRun run(notices, notifier);
        if (r.restartHalfWay) {
            run.updates(r.passes, issLook(), r.simulation, minutesBefore(8), minutesBefore(3), 5);
            // The first stretch passes the five-minute mark and sends the notice. After restart()
            // the clock goes on with the pass still ahead, and the total must stay at one.
            notices.restart();
            run.updates(r.passes, issLook(), r.simulation, minutesBefore(3), kVisibleTo, 5);
        } else {
            run.updates(r.passes, issLook(), r.simulation, minutesBefore(20), kVisibleTo, 5);
        }
        // A notice may still be on its way over the bus, so the count is read only after its
        // answer is in.
        ASSERT_TRUE(run.settle());
        EXPECT_EQ(standIn_.received.size(), r.notices);
    }
}

// One notice, one way. A service that answers after the wait, never or with
// an error has the notice and may still show it; the tray's balloon would
// reach the user through that same service, so a stand-in tray gets nothing.
// Only a bus without the service falls back to the tray.
TEST_F(DesktopNotifierTest, ANoticeGoesOneWayWhateverTheServiceAnswers) {
    using Answer = StandInNotifications::Answer;
    using Delivery = DesktopNotifier::Delivery;
    struct Row {
        const char* name;
        bool service;
        Answer answer;
        std::size_t atService;
        std::size_t balloons;
        Delivery delivery;
    };
    const Row rows[] = {
        {"answers at once", true, Answer::AtOnce, 1, 0, Delivery::Desktop},
        {"answers after the wait", true, Answer::Late, 1, 0, Delivery::Unanswered},
        {"never answers", true, Answer::Never, 1, 0, Delivery::Unanswered},
        {"answers with an error", true, Answer::Error, 1, 0, Delivery::Unanswered},
        {"no service on the bus", false, Answer::AtOnce, 0, 1, Delivery::TrayBalloon},
    };
    const QString path = QStringLiteral("/org/freedesktop/Notifications");
    const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        standIn_.received.clear();
        standIn_.answer = r.answer;
        standIn_.lateMs = 600;
        QDBusConnection service = connect(QStringLiteral("stand-in ") + QString::fromUtf8(r.name));
        if (r.service) {
            ASSERT_TRUE(service.registerObject(path, &standIn_, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(service.registerService(serviceName));
        }
        DesktopNotifier notifier(connect(QStringLiteral("velmora ") + QString::fromUtf8(r.name)));
        notifier.replyTimeoutMs = 300;
        std::vector<QString> balloons;
        notifier.trayBalloon = [&balloons](const PassNoticeText& text) {
            balloons.push_back(text.summary);
            return true;
        };
        PassNotices notices(5);
        TrackingRun run(notices, notifier);
        run.updates(iss(), issLook(), false, minutesBefore(6), kVisibleTo, 30);
        ASSERT_EQ(run.sent, 1);
        ASSERT_TRUE(run.settle());
        QTest::qWait(800);  // past the late answer, for anything that should not come
        EXPECT_EQ(standIn_.received.size(), r.atService);
        EXPECT_EQ(balloons.size(), r.balloons);
        EXPECT_EQ(run.delivered, std::vector{r.delivery});
        if (r.service) {
            service.unregisterService(serviceName);
            service.unregisterObject(path);
        }
    }
}

// Neither service nor tray (the offscreen platform has none): nothing is
// shown, nothing asks the user, and notify() does not wait for the answer.
TEST_F(DesktopNotifierTest, WithoutServiceOrBusNothingIsShownAndNothingWaits) {
    struct Row { const char* name; QString address; };
    // The first row has a live bus, but this test never calls startService(), so nobody owns the
    // notification name. In the second row the connection itself fails.
    const Row rows[] = {
        {"bus without a notification service", bus_->address()},
        {"no bus", QStringLiteral("unix:path=/nonexistent/velmora-test-bus")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row needs its own connection name, or the second would get the first row's working
        // connection back.
        const QString name = QStringLiteral("velmora ") + QString::fromUtf8(r.name);
        DesktopNotifier notifier(QDBusConnection::connectToBus(r.address, name));
        PassNotices notices(5);
        TrackingRun run(notices, notifier);
        run.updates(iss(), issLook(), false, minutesBefore(6), minutesBefore(4), 30);
        ASSERT_EQ(run.sent, 1);
        // Even with no bus at all, the failure must be reported later through the event loop and
        // not from inside notify().
        EXPECT_TRUE(run.delivered.empty());
        ASSERT_TRUE(run.settle());
        EXPECT_EQ(run.delivered, std::vector{DesktopNotifier::Delivery::NotShown});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // activeModalWidget() finds only modal windows, so the top-level widgets are searched for
        // a message box as well.
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
        // This connection was not opened through connect(), so TearDown() does not know its name.
        QDBusConnection::disconnectFromBus(name);
    }
}

}  // namespace
}  // namespace velmora

#include "DesktopNotifierTest.moc"
