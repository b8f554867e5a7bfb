// The program's command line: the model the windows start with, --notify and --help
// printed by the built program before Qt looks for a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RunProgram.h"
#include "TempFolder.h"
#include "app/StartOptions.h"

namespace velmora {
namespace {

// Checks the command line at two levels. The readStartOptions tests pass argument lists straight
// to the parser, mostly from tables of rows, and compare the fields of the StartOptions it
// returns, so they start no process. The two VelmoraProgram tests run the built program through
// runProgram and check its exit code and output streams. Those two first remove the display
// variables from the test process itself and do not put them back.
TEST(readStartOptions, ModelAndHelp) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool help;
        // Empty means no model option was given, which differs from an explicit --accurate: that
        // yields Sgp4 even though it is the default.
        std::optional<OrbitModel> model;
    } cases[] = {
        {"nothing: the state's default stays", {}, false, std::nullopt},
        {"the simple model", {"--classic"}, false, OrbitModel::Classic},
        {"accurate, the default, still accepted", {"--accurate"}, false, OrbitModel::Sgp4},
        {"the last model given counts", {"--classic", "--accurate"}, false, OrbitModel::Sgp4},
        {"and the other way", {"--accurate", "--classic"}, false, OrbitModel::Classic},
        {"Qt's own options are left alone", {"-platform", "offscreen", "--classic"}, false, OrbitModel::Classic},
        {"help", {"--classic", "--help"}, true, OrbitModel::Classic},
        {"only whole words", {"--classical", "--help=1", "classic"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.args);
        EXPECT_EQ(o.help, c.help) << c.name;
        // An empty optional equals only another empty one, so a parser that filled in the default
        // model itself would fail the first and last rows.
        EXPECT_EQ(o.model, c.model) << c.name;
    }
}

// The number after --notify is optional: alone it gives 5, and numbers are held to 1..60, so 0
// becomes 1 and 61 becomes 60. A following word that is no such number, like --classic or 5x,
// leaves 5, and the options after it are still read.
TEST(readStartOptions, NotifyWithOrWithoutMinutes) {
    const struct {
        std::vector<std::string> args;
        // Empty when --notify is absent, so "not asked for" stays distinct from the 5 of a bare
        // --notify.
        std::optional<int> minutes;
        std::optional<OrbitModel> model;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--notify"}, 5, std::nullopt},
        {{"--notify", "20"}, 20, std::nullopt},
        {{"--notify", "--classic"}, 5, OrbitModel::Classic},
        {{"--notify", "0"}, 1, std::nullopt},
        {{"--notify", "61"}, 60, std::nullopt},
        {{"--notify", "5x", "--classic"}, 5, OrbitModel::Classic},
        {{"--classic", "--notify", "15"}, 15, OrbitModel::Classic},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.args);
        EXPECT_EQ(o.notifyMinutes, c.minutes) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.model, c.model) << ::testing::PrintToString(c.args);
    }
}

// The row with --notify directly before --reset-settings guards against the optional minutes
// swallowing the next option. Longer or shorter spellings, --reset-settings=1 and --reset, must
// not trigger a reset.
TEST(readStartOptions, ResetSettings) {
    const struct {
        std::vector<std::string> args;
        bool reset;
        std::optional<OrbitModel> model;
    } cases[] = {
        {{}, false, std::nullopt},
        {{"--reset-settings"}, true, std::nullopt},
        {{"--classic", "--reset-settings"}, true, OrbitModel::Classic},
        {{"--notify", "--reset-settings"}, true, std::nullopt},
        {{"--reset-settings=1", "--reset"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.args);
        EXPECT_EQ(o.resetSettings, c.reset) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.model, c.model) << ::testing::PrintToString(c.args);
    }
}

TEST(readStartOptions, LanguageIsJapaneseOrEnglish) {
    const struct {
        std::vector<std::string> args;
        // Stays empty for a rejected value as well as for no option; only the problem text tells
        // the two apart. The match is case-sensitive, so EN is refused, and the last of two valid
        // values counts.
        std::optional<UiLanguage> language;
        const char* problem;
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"--lang", "en"}, UiLanguage::English, ""},
        {{"--lang", "ja", "--classic"}, UiLanguage::Japanese, ""},
        {{"--lang", "en", "--lang", "ja"}, UiLanguage::Japanese, ""},
        {{"--lang", "de"}, std::nullopt, "--lang needs ja or en"},
        {{"--lang", "EN"}, std::nullopt, "--lang needs ja or en"},
        {{"--lang"}, std::nullopt, "--lang needs ja or en"},
        {{"--lang", "--classic"}, std::nullopt, "--lang needs ja or en"},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.args);
        EXPECT_EQ(o.language, c.language) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.problem, c.problem) << ::testing::PrintToString(c.args);
    }
    // The table does not compare the model, so this checks separately that --lang reports its
    // missing value without consuming --classic.
    EXPECT_EQ(readStartOptions({"--lang", "--classic"}).model, OrbitModel::Classic) << "the option after a missing value stands";
}

// Rules across options: --rigctld requires --downlink, --uplink may be left out, and either
// frequency requires --rigctld. Only the first problem is reported: with --uplink x before
// --rotctld y, the text is about --uplink.
TEST(readStartOptions, StationOptionsAreCheckedWhole) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* problem;  // "" when the options stand
    } cases[] = {
        {"rotator alone", {"--rotctld", "127.0.0.1:4533"}, ""},
        {"radio with both frequencies",
         {"--rigctld", "127.0.0.1:4532", "--downlink", "437.8", "--uplink", "145.99"}, ""},
        {"all", {"--rotctld", "[::1]:4533", "--rigctld", "localhost:4532", "--downlink", "145.8"}, ""},
        {"no address", {"--rotctld"}, "--rotctld needs HOST:PORT"},
        {"an option for an address", {"--rotctld", "--classic"}, "--rotctld needs HOST:PORT"},
        {"no port", {"--rigctld", "127.0.0.1", "--downlink", "145.8"}, "--rigctld needs HOST:PORT"},
        {"radio without downlink", {"--rigctld", "127.0.0.1:4532"}, "--rigctld needs --downlink MHZ"},
        {"frequency without a radio", {"--downlink", "145.8"}, "--downlink and --uplink need --rigctld HOST:PORT"},
        {"not a frequency", {"--rigctld", "127.0.0.1:4532", "--downlink", "145,8"}, "--downlink needs a frequency in MHz"},
        {"first problem kept", {"--uplink", "x", "--rotctld", "y"}, "--uplink needs a frequency in MHz"},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.args);
        EXPECT_EQ(o.problem, c.problem) << c.name;
        // The station is present even in the rows with a problem, so its presence alone does not
        // mean the options are usable; the problem text has to be looked at too.
        EXPECT_TRUE(o.station) << c.name;
    }
    const StartOptions full = readStartOptions(
        {"--rotctld", "127.0.0.1:4533", "--rigctld", "127.0.0.1:4532", "--downlink", "437.8", "--uplink", "145.99"});
    // Stops the test here if the station is empty, since the lines below dereference it.
    ASSERT_TRUE(full.station);
    EXPECT_EQ(full.station->rotctld->port, 4533);
    EXPECT_EQ(full.station->rigctld->host, "127.0.0.1");
    // Frequencies are given in MHz and kept in Hz: 437.8 becomes 437800000. The comparison
    // tolerates the last-digit rounding of that conversion.
    EXPECT_DOUBLE_EQ(*full.station->downlinkHz, 437.8e6);
    EXPECT_DOUBLE_EQ(*full.station->uplinkHz, 145.99e6);
    EXPECT_FALSE(readStartOptions({"--classic"}).station);
}

TEST(VelmoraProgram, BadStationOptionsEndBeforeAnyWindow) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    testing::TempFolder scratch;
    const testing::RunResult r = testing::runProgram(VELMORA_PATH, {"--rigctld", "127.0.0.1:4532"}, scratch.path());
    EXPECT_EQ(r.exitCode, 2);
    // The parser's problem text appears between the program name and a hint at --help, so
    // rewording it in the parser breaks this line as well as the table above.
    EXPECT_EQ(r.err, "velmora: --rigctld needs --downlink MHZ\n(velmora --help lists the options)\n");
}

TEST(VelmoraProgram, HelpNeedsNoDisplay) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    testing::TempFolder scratch;
    const testing::RunResult r = testing::runProgram(VELMORA_PATH, {"--help"}, scratch.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, startUsageText());
    // Comparing with startUsageText() alone would still pass if an option vanished from that text,
    // so the key words are looked for one by one.
    for (const char* word : {"--classic", "--accurate", "(the default)", "簡易モデル (計算例)", "--notify [MINUTES]",
                             "--reset-settings", "~/.config/velmora/velmora.conf", "設定を初期状態に戻す",
                             "--rotctld HOST:PORT", "--downlink MHZ", "アンテナ・無線機…", "--lang ja|en"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    // Even a single warning on the error stream fails the test, although the exit code is 0.
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace velmora
