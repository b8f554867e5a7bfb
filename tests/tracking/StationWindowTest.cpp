// The station window on the running program: the satellite list's context
// menu opens it, its fields are checked, 開始 steers a stand-in rotator and
// radio through a pass of the ISS over Tokyo (rise 2026/08/22 02:34:01 JST,
// tests/passes/fixtures/reference_passes.txt), and the command line's
// station starts with real-mode tracking.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "HamlibStandIn.h"
#include "TrackingFixture.h"
#include "app/StationController.h"
#include "app/StationTexts.h"
#include "ui/FrmStation.h"

namespace velmora::testing {
namespace {

class StationWindow : public TrackingFixture {
protected:
    StationWindow() {
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        clock_ = jst(2026, 8, 22, 2, 39);  // the ISS 56 deg up
    }
    // This body runs before rotator_ and radio_ are destroyed, and app_ in the base class goes
    // after them. Stopping here keeps a running station from outliving the servers it talks to.
    ~StationWindow() override { app_->station().stop(); }
    FrmStation& window() { return app_->frmStation(); }
    StationController& station() { return app_->station(); }
    // Found by object name, so neither the item's place in the menu nor its wording matters. Gives
    // nullptr when the item is absent.
    QAction* menuItem() {
        for (QAction* a : panel().lstSatellite->actions()) {
            if (a->objectName() == QStringLiteral("mnuStation")) return a;
        }
        return nullptr;
    }
    void useStandIns() {
        window().txtRotator->setText(QStringLiteral("127.0.0.1:%1").arg(rotator_.port()));
        window().txtRadio->setText(QStringLiteral("127.0.0.1:%1").arg(radio_.port()));
        window().txtDownlink->setText(QStringLiteral("437.800"));
        window().txtUplink->setText(QStringLiteral("145.990"));
    }
    std::string label(QLabel* l) { return l->text().toStdString(); }
    // Texts of the message boxes recorded since the probe was last cleared, in order of
    // appearance.
    std::vector<QString> errors() {
        std::vector<QString> texts;
        for (const auto& m : probe_.messages()) texts.push_back(m.text);
        return texts;
    }

    HamlibStandIn rotator_;
    HamlibStandIn radio_;
};

TEST_F(StationWindow, TheMenuOffersTheTickedSatellitesAndStartSteers) {
    ASSERT_NE(menuItem(), nullptr);
    EXPECT_EQ(menuItem()->text(), QStringLiteral("アンテナ・無線機…"));
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    menuItem()->trigger();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("アンテナ・無線機"));
    ASSERT_EQ(window().cboSatellite->count(), 2);
    EXPECT_EQ(window().cboSatellite->itemText(0).trimmed(), QStringLiteral("ISS (ZARYA)"));
    EXPECT_EQ(window().txtRotator->text(), QStringLiteral("127.0.0.1:4533")) << "the defaults are loopback";
    EXPECT_EQ(window().txtRadio->text(), QStringLiteral("127.0.0.1:4532"));

    useStandIns();
    click(window().cmdStart);
    EXPECT_TRUE(errors().empty());
    ASSERT_TRUE(station().steering().running());
    EXPECT_FALSE(window().cmdStart->isEnabled());
    EXPECT_FALSE(window().txtRotator->isEnabled());
    // qWaitFor keeps the event loop turning, which the connections need to complete; stepping
    // earlier could find a link that cannot send yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().rotator().ready() && station().steering().radio().ready(); }, 2000));
    station().steering().step();
    // One step gives the radio three commands: read the frequency, set the downlink, set the
    // uplink.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rotator_.commands('P').empty() && radio_.commands().size() == 3; }, 2000));
    const std::string pointed = rotator_.commands('P').front();
    double az = 0, el = 0;
    ASSERT_EQ(std::sscanf(pointed.c_str(), "P %lf %lf", &az, &el), 2);
    // The reference culminates at 02:39:22.8 JST, 56.5 deg up at 320.5 deg:
    // 23 s before, a little lower and a little west of there.
    EXPECT_GT(el, 45);
    EXPECT_LT(el, 56.5);
    EXPECT_GT(az, 270);
    EXPECT_LT(az, 320.5);
    EXPECT_EQ(radio_.commands()[0], "f") << "first what the radio is tuned to";
    // The letter and its space are compared, not the number, because the Doppler shift moves it
    // away from the typed frequency.
    EXPECT_EQ(radio_.commands()[1].substr(0, 2), "F ");
    EXPECT_EQ(radio_.commands()[2].substr(0, 2), "I ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().radio().status().lastCommand[0] == 'I'; }, 2000));
    QTest::qWait(100);

    EXPECT_NE(label(window().lblRotatorStatus).find("ローテーター: 接続済み"), std::string::npos);
    // The label shows the latest command while pointed is the first P, so this also holds that no
    // different command has followed.
    EXPECT_NE(label(window().lblRotatorStatus).find(pointed + " → 応答 RPRT 0"), std::string::npos);
    EXPECT_NE(label(window().lblPosition).find("仰角 5"), std::string::npos) << label(window().lblPosition);
    // Before culmination the ISS still approaches, which raises the received frequency, by 11 kHz
    // at most: 437.800 becomes 437.80x or 437.81x. Past culmination it would read 437.79x and the
    // prefix would not match.
    EXPECT_NE(label(window().lblFrequencies).find("受信 437.8"), std::string::npos);
    EXPECT_NE(label(window().lblNextRise).find("通過中"), std::string::npos);
    // VELMORA_SNAPSHOTS=folder keeps a picture of the window to look at.
    if (const char* folder = std::getenv("VELMORA_SNAPSHOTS")) {
        window().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/frmStation-pass.png"));
    }

    click(window().cmdStop);
    EXPECT_FALSE(station().steering().running());
    EXPECT_TRUE(window().cmdStart->isEnabled());
    EXPECT_EQ(label(window().lblPosition), "停止中");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rotator_.commands().back() == "S"; }, 2000)) << "the rotator halts";
}

TEST(stationTexts, EachLinkStateHasItsWords) {
    // The code counts for Rejected alone, where it is printed after RPRT; -99 stands for codes
    // without words of their own.
    const struct {
        LinkState state;
        int code;
        const char* text;
    } cases[] = {
        {LinkState::Refused, 0, "接続できません"},
        {LinkState::Silent, 0, "応答がありません"},
        {LinkState::Garbled, 0, "応答を読めません"},
        {LinkState::Rejected, -1, "RPRT -1: 引数が正しくありません"},
        {LinkState::Rejected, -9, "RPRT -9: 機器が命令を拒否しました"},
        {LinkState::Rejected, -20, "RPRT -20: 機器の電源が入っていません"},
        {LinkState::Rejected, -99, "RPRT -99: 不明なエラー"},
    };
    for (const auto& c : cases) {
        LinkStatus status;
        status.state = c.state;
        status.code = c.code;
        EXPECT_EQ(linkStateText(status).toStdString(), c.text);
    }
    // With no reply recorded, the second line still names the command sent and puts (なし) where the
    // reply would be.
    LinkStatus silent;
    silent.state = LinkState::Silent;
    silent.lastCommand = "P 12.00 3.00";
    EXPECT_EQ(linkStatusText(QStringLiteral("ローテーター"), silent).toStdString(),
              "ローテーター: 応答がありません\n  送信 P 12.00 3.00 → 応答 (なし)");
}

TEST_F(StationWindow, ARefusingRadioShowsItsReplyAndTheRotatorGoesOn) {
    // Set before the start, so that the radio's very first command is refused.
    radio_.setBehaviour(HamlibStandIn::Behaviour::Reject);
    tickItem(kIssRow);
    menuItem()->trigger();
    useStandIns();
    click(window().cmdStart);
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().radio().ready(); }, 2000));
    station().steering().step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().radio().status().state == LinkState::Rejected; }, 3000));
    EXPECT_NE(label(window().lblRadioStatus).find("無線機: RPRT -1: 引数が正しくありません"), std::string::npos)
        << label(window().lblRadioStatus);
    EXPECT_NE(label(window().lblRadioStatus).find("→ 応答 RPRT -1"), std::string::npos);
    // One step, one pointing: the radio's refusal neither holds back the rotator's command nor
    // repeats it.
    EXPECT_EQ(rotator_.commands('P').size(), 1u);
    EXPECT_TRUE(station().steering().rotator().ready());
    EXPECT_TRUE(errors().empty()) << "no message box";
}

TEST_F(StationWindow, FieldsAreCheckedBeforeAnythingIsSent) {
    const struct {
        const char* name;
        std::function<void(FrmStation&)> edit;
        const char* message;
    } cases[] = {
        {"no satellite", [](FrmStation& w) { w.cboSatellite->clear(); }, "対象衛星がありません。"},
        {"neither device", [](FrmStation& w) { w.chkRotator->setChecked(false); w.chkRadio->setChecked(false); },
         "ローテーターか無線機を選んでください。"},
        {"rotator without port", [](FrmStation& w) { w.txtRotator->setText(QStringLiteral("127.0.0.1")); },
         "ローテーターの接続先を ホスト:ポート の形で入力してください。"},
        {"radio address", [](FrmStation& w) { w.txtRadio->setText(QStringLiteral("a b:1")); },
         "無線機の接続先を ホスト:ポート の形で入力してください。"},
        {"no downlink", [](FrmStation& w) { w.txtDownlink->clear(); }, "ダウンリンクの周波数を MHz で入力してください。"},
        {"bad uplink", [](FrmStation& w) { w.txtUplink->setText(QStringLiteral("145,99")); },
         "アップリンクの周波数を MHz で入力してください。"},
    };
    tickItem(kIssRow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening again refills the satellite box that the first case empties; otherwise every
        // later case would stop at the missing satellite.
        menuItem()->trigger();
        useStandIns();
        // Undoes the case that unticks both devices, so each edit spoils an otherwise valid form.
        window().chkRotator->setChecked(true);
        window().chkRadio->setChecked(true);
        c.edit(window());
        probe_.clear();
        click(window().cmdStart);
        // Exactly one message per click, even though a case may leave several fields unusable.
        EXPECT_EQ(errors(), (std::vector<QString>{QString::fromUtf8(c.message)}));
        EXPECT_FALSE(station().steering().running());
    }
    // Gives a connection begun by mistake time to arrive before the count is taken.
    QTest::qWait(100);
    EXPECT_EQ(rotator_.connections() + radio_.connections(), 0);
}

TEST_F(StationWindow, TheCommandLinesStationStartsWithRealModeTracking) {
    StationOptions options;
    options.rotctld = HostPort{"127.0.0.1", rotator_.port()};
    options.rigctld = HostPort{"127.0.0.1", radio_.port()};
    // In Hz here, unlike the window's field in MHz.
    options.downlinkHz = 145.8e6;
    station().steerOnTrackingStart(options);
    // Ticked ahead of the ISS on purpose: the ISS being chosen then proves list order, not ticking
    // order.
    tickItem(kHimawari8Row);
    tickItem(kIssRow);
    startTracking();
    ASSERT_TRUE(station().steering().running());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(station().steering().setup().satellite.substr(0, 11), "ISS (ZARYA)") << "the first ticked in list order";
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().radio().ready(); }, 2000));
    station().steering().step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !radio_.commands('F').empty(); }, 2000));
    // 145800000 Hz plus at most about 3.7 kHz of approach shift still begins with 1458; a receding
    // satellite would give 1457.
    EXPECT_EQ(radio_.commands('F')[0].substr(0, 6), "F 1458");
}

TEST_F(StationWindow, SimulationModeStartsNothingAndPausesAStartedStation) {
    StationOptions options;
    options.rotctld = HostPort{"127.0.0.1", rotator_.port()};
    station().steerOnTrackingStart(options);
    tickItem(kIssRow);
    chooseSimulation();
    startTracking();
    EXPECT_FALSE(station().steering().running()) << "the command line's station waits for real mode";

    menuItem()->trigger();
    click(window().cmdStart);
    // Simulation pauses the station without stopping it: it counts as running and its link
    // connects, yet no pointing is sent.
    ASSERT_TRUE(station().steering().running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return station().steering().rotator().ready(); }, 2000));
    station().steering().step();
    // Nothing can be waited for when no command is expected, so a fixed time is allowed for a
    // stray P to show up.
    QTest::qWait(200);
    EXPECT_TRUE(rotator_.commands('P').empty());
    EXPECT_EQ(label(window().lblPosition), "シミュレーション中は動かしません");
}

}  // namespace
}  // namespace velmora::testing
