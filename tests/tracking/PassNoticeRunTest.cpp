// Notices before visible passes on the running program: the ISS over Tokyo,
// the clock injected, the notices going over a private session bus to a
// stand-in notification service. The visible part's start is read from the
// pass list, which defines what is visible.
#include <QAction>
#include <QCheckBox>
#include <QDBusConnection>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

#include "PrivateSessionBus.h"
#include "TrackingFixture.h"
#include "app/PassListController.h"
#include "app/StartOptions.h"
#include "ui/PassListWindow.h"

namespace velmora::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using Clock = std::chrono::system_clock;

class PassNoticeRun : public TrackingFixture {
protected:
    static void SetUpTestSuite() { bus_ = std::make_unique<PrivateBus>(); }
    static void TearDownTestSuite() { bus_.reset(); }

    void SetUp() override {
        if (bus_->address().isEmpty()) {
            GTEST_SKIP() << "no private session bus: dbus-daemon (Debian package dbus) is missing or did not start";
        }
        QDBusConnection service = QDBusConnection::connectToBus(bus_->address(), QStringLiteral("stand-in"));
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn_,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
        prepareRun();
    }

    // The ISS ticked over Tokyo before its visible pass of 02:34 JST, the
    // notices going to the private bus.
    void prepareRun() {
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        panel().chkView->setChecked(true);  // the sky chart, whose menu opens the pass list
        tickItem(kIssRow);
        clock_ = jst(2026, 8, 22, 2, 0);
        tracking().passNotices().bus = [] {
            return QDBusConnection::connectToBus(bus_->address(), QStringLiteral("velmora"));
        };
        standIn_.received.clear();
    }
    // A new program, as a new start of it.
    void freshRun() {
        freshApplication();
        prepareRun();
    }

    void TearDown() override {
        app_.reset();
        for (const char* name : {"stand-in", "velmora"}) QDBusConnection::disconnectFromBus(QLatin1String(name));
    }

    PassListWindow& list() { return app_->passList(); }

    // Where the first visible part in the pass list begins, on the clock.
    Clock::time_point visibleFrom() {
        app_->frmView().mnuPasses->trigger();
        const QTableWidget& table = *list().tblPasses;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* item = table.item(row, 8);
            if (!item || !item->text().startsWith(QStringLiteral("◎ "))) continue;
            const QString from = item->text().mid(2, 8);
            const QString rise = table.item(row, 1)->text();
            const int day = rise.mid(3, 2).toInt();
            return jst(2026, 8, static_cast<unsigned>(day), from.mid(0, 2).toInt(), from.mid(3, 2).toInt()) +
                   seconds(from.mid(6, 2).toInt());
        }
        ADD_FAILURE() << "no visible pass in the list";
        return clock_;
    }

    // Updates every `step` on the clock until `until`, each given time to
    // reach the stand-in.
    void runUntil(Clock::time_point until, seconds step = seconds(10)) {
        while (clock_ + step <= until) {
            clock_ += step;
            tracking().tick();
        }
    }
    // Waits for the notices sent so far; true when `count` have arrived.
    bool received(std::size_t count) {
        if (QTest::qWaitFor([&] { return standIn_.received.size() >= count; }, 2000)) QTest::qWait(100);  // and for any that should not come
        return standIn_.received.size() == count;
    }

    static std::unique_ptr<PrivateBus> bus_;
    StandInNotifications standIn_;
};

std::unique_ptr<PrivateBus> PassNoticeRun::bus_;

TEST_F(PassNoticeRun, TheBoxSendsOneNoticeLeadMinutesBeforeTheVisiblePartAndARestartNoSecond) {
    // The standard magnitudes as start-up reads them: the ISS's is known.
    state().StandardMagnitudeList = StandardMagnitudes::parse(shippedDataFile("stdmag.txt"));
    startTracking();
    const Clock::time_point from = visibleFrom();
    list().spnNotifyMinutes->setValue(5);
    click(list().chkNotify);
    ASSERT_TRUE(tracking().passNotices().isOn());

    runUntil(from - minutes(5) - seconds(1));
    EXPECT_TRUE(received(0)) << "nothing before the lead time";
    runUntil(from - minutes(5) + seconds(9));
    ASSERT_TRUE(received(1)) << "the update that reaches the lead time sends it";
    const StandInNotifications::Notice& n = standIn_.received[0];
    EXPECT_EQ(n.appName, QStringLiteral("VELMORA"));
    EXPECT_EQ(n.summary, QStringLiteral("ISS (ZARYA) がまもなく見えます"));
    const std::time_t fromSec = Clock::to_time_t(from + std::chrono::hours(9));
    char fromText[16];
    std::strftime(fromText, sizeof fromText, "%H:%M:%S ", std::gmtime(&fromSec));
    EXPECT_TRUE(n.body.startsWith(QString::fromLatin1(fromText))) << n.body.toStdString();
    EXPECT_TRUE(n.body.contains(QRegularExpression(QStringLiteral("最大仰角 [0-9.]+° 明るさ -?[0-9]+\\.[0-9] 等$"))))
        << n.body.toStdString();

    // Later updates, another interval, a new run within the lead time and
    // through the pass: still the one notice.
    runUntil(from - minutes(2));
    click(panel().optInterval[2]);
    click(trace().cmdClose);
    startTracking();
    runUntil(from + minutes(15), seconds(30));
    EXPECT_TRUE(received(1));
}

// The wall clock set forward past the end of the visible pass and back
// before it while tracking runs: the pass was announced and stays so.
TEST_F(PassNoticeRun, OneNoticeWhenTheClockJumpsForwardAndBack) {
    const struct {
        const char* name;
        minutes back;  // where the clock lands, from the visible part's start
    } cases[] = {{"back before the lead time", minutes(-8)}, {"back within the lead time", minutes(-3)},
                 {"back while it is seen", minutes(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        startTracking();
        const Clock::time_point from = visibleFrom();
        app_->passListController().switchNoticesOn(5);
        runUntil(from - minutes(4));
        ASSERT_TRUE(received(1));
        clock_ = from + minutes(40);
        runUntil(clock_ + minutes(2));
        clock_ = from + c.back;
        runUntil(from + minutes(15));
        EXPECT_TRUE(received(1));
    }
}

TEST_F(PassNoticeRun, AtOnceWhenThePassIsWithinTheLeadTimeAtStartOrSwitchOn) {
    const struct {
        const char* name;
        bool switchOnFirst;
    } cases[] = {{"tracking starts", true}, {"notices are switched on", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        startTracking();
        const Clock::time_point from = visibleFrom();
        click(trace().cmdClose);
        clock_ = from - minutes(2);
        if (c.switchOnFirst) app_->passListController().switchNoticesOn(5);
        startTracking();
        if (!c.switchOnFirst) app_->passListController().switchNoticesOn(5);
        EXPECT_TRUE(received(1));
    }
}

TEST_F(PassNoticeRun, NoneInSimulationNoneWhenOff) {
    const struct {
        const char* name;
        bool simulation;
        bool on;
    } cases[] = {{"simulation", true, true}, {"notices off", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        clock_ = jst(2026, 8, 22, 2, 20);
        if (c.on) app_->passListController().switchNoticesOn(5);
        if (c.simulation) chooseSimulation();
        startTracking();
        if (c.simulation) {
            runTicks(40);  // a simulated minute a tick, through the pass
        } else {
            runUntil(clock_ + minutes(30), seconds(30));
        }
        EXPECT_TRUE(received(0));
    }
}

TEST_F(PassNoticeRun, NotifyOnTheCommandLineTicksTheBoxWithItsMinutes) {
    const struct {
        std::vector<std::string> args;
        int minutes;
    } cases[] = {{{"--notify"}, 5}, {{"--notify", "12"}, 12}, {{"--notify", "90"}, 60}};
    for (const auto& c : cases) {
        freshRun();
        EXPECT_FALSE(list().chkNotify->isChecked()) << "off by default";
        EXPECT_FALSE(tracking().passNotices().isOn());
        const std::optional<int> given = readStartOptions(c.args).notifyMinutes;
        ASSERT_TRUE(given.has_value());
        app_->passListController().switchNoticesOn(*given);
        EXPECT_TRUE(list().chkNotify->isChecked());
        EXPECT_EQ(list().spnNotifyMinutes->value(), c.minutes);
        EXPECT_TRUE(tracking().passNotices().isOn());
        EXPECT_EQ(tracking().passNotices().leadMinutes(), c.minutes);
    }
}

// Three weeks before the preset's epoch (2026/08/21) the ISS's elements are
// stale: its notice says so on a line of its own; a fresh run's does not.
TEST_F(PassNoticeRun, TheNoticeOfAStaleSetSaysSo) {
    const struct {
        const char* name;
        std::chrono::system_clock::time_point clock;
        bool stale;
    } cases[] = {{"elements of three weeks ahead", jst(2026, 8, 1, 2, 0), true},
                 {"the elements' own day", jst(2026, 8, 22, 2, 0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        clock_ = c.clock;
        startTracking();
        const Clock::time_point from = visibleFrom();
        list().spnNotifyMinutes->setValue(5);
        click(list().chkNotify);
        runUntil(from - minutes(5) + seconds(9));
        ASSERT_TRUE(received(1));
        const QString body = standIn_.received[0].body;
        EXPECT_EQ(body.contains(QStringLiteral("\n軌道要素が古い (")), c.stale) << body.toStdString();
        EXPECT_EQ(body.contains(QStringLiteral(" 日後) ため、時刻や方向がずれていることがあります")), c.stale)
            << body.toStdString();
        standIn_.received.clear();
    }
}

}  // namespace
}  // namespace velmora::testing
