/*
 * Checks how the program reports messages, starts other programs and keeps its handlers from
 * running inside one another. The recording versions are called through references to their base
 * classes, as a caller would use them, and the test then reads back what they noted, in call
 * order. The real launcher is given only requests it must refuse, so nothing starts. The gate
 * tests build scopes inside and after one another, because a scope claims the gate when it is made
 * and gives it up when it ends.
 */
#include "ui/PlatformServices.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(RecordingMessageService, KeepsKindTitleAndTextInOrder) {
    RecordingMessageService recorder;
    MessageService& service = recorder;
    service.information(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。"));
    service.error(QStringLiteral("ｴﾗｰが発生しました。(ｺｰﾄﾞ 53)"));
    // The text comes first and the title second. Calls without a title get "information" or
    // "error" according to their kind.
    service.information(QStringLiteral("VELMORA 3.80"), QStringLiteral("version"));

    const auto& got = recorder.messages();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_EQ(got[0].title, QStringLiteral("information"));
    EXPECT_EQ(got[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。"));
    EXPECT_EQ(got[1].kind, RecordingMessageService::Kind::Error);
    EXPECT_EQ(got[1].title, QStringLiteral("error"));
    EXPECT_EQ(got[2].title, QStringLiteral("version"));
    EXPECT_EQ(got[2].text, QStringLiteral("VELMORA 3.80"));
}

TEST(Launcher, RefusesToolsOutsideTheProgramFolder) {
    Launcher launcher;
    // A tool must be a plain name that exists in the program's folder. On Linux /bin/sh does
    // exist, so its refusal comes from the form of the name, while the last row has an acceptable
    // form but no file.
    const struct {
        const char* name;
        QString program;
    } rows[] = {
        {"empty name", QString()},
        {"relative path upwards", QStringLiteral("../netpull")},
        {"absolute path", QStringLiteral("/bin/sh")},
        {"backslash path", QStringLiteral("..\\netpull")},
        {"parent folder", QStringLiteral("..")},
        {"missing tool", QStringLiteral("no-such-velmora-tool")},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(launcher.startTool(row.program, {QStringLiteral("dim.csv")})) << row.name;
    }
    EXPECT_FALSE(launcher.openLocalFile(QStringLiteral("no-such-file.txt")));
}

TEST(RecordingLauncher, RecordsWhatWouldStartAndAnswersAsTold) {
    RecordingLauncher recorder;
    Launcher& launcher = recorder;
    EXPECT_TRUE(launcher.startTool(QStringLiteral("netpull"), {QStringLiteral("dim.csv")}));
    // From here the calls answer false, yet they are still recorded, so three launches are
    // expected below.
    recorder.succeed = false;
    EXPECT_FALSE(launcher.openLocalFile(QStringLiteral("Velmora.txt")));
    EXPECT_FALSE(launcher.openUrl(QUrl(QStringLiteral("https://example.org/satellite.pdf"))));

    const auto& got = recorder.launches();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, RecordingLauncher::Kind::Tool);
    EXPECT_EQ(got[0].target, QStringLiteral("netpull"));
    EXPECT_EQ(got[0].args, QStringList{QStringLiteral("dim.csv")});
    EXPECT_EQ(got[1].kind, RecordingLauncher::Kind::LocalFile);
    EXPECT_EQ(got[2].kind, RecordingLauncher::Kind::Url);
    EXPECT_EQ(got[2].target, QStringLiteral("https://example.org/satellite.pdf"));
}

TEST(HandlerGate, ATimerTickInsideAnotherHandlerDoesNotEnter) {
    HandlerGate gate;
    EXPECT_FALSE(gate.busy());
    {
        HandlerGate::Scope click(gate);
        EXPECT_TRUE(click.entered());
        {
            // A timer tick delivered while the click's message box is open.
            HandlerGate::Scope tick(gate);
            EXPECT_FALSE(tick.entered());
        }
        EXPECT_TRUE(gate.busy()) << "the inner scope must not end the outer one";
    }
    EXPECT_FALSE(gate.busy());
    HandlerGate::Scope later(gate);
    EXPECT_TRUE(later.entered());
}

TEST(HandlerGate, NothingEntersAfterTheProgramEnds) {
    HandlerGate gate;
    {
        HandlerGate::Scope quit(gate);
        ASSERT_TRUE(quit.entered());
        // Closing happens while the quitting handler still holds the gate. The end of that scope
        // must not open it again, so the gate stays busy for good.
        gate.close();
    }
    HandlerGate::Scope tick(gate);
    EXPECT_FALSE(tick.entered());
    EXPECT_TRUE(gate.busy());
}

}  // namespace
}  // namespace velmora
