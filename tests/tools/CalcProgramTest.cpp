// velmora-calc run as a program. Expected values: the shipped preset element
// file (ISS orbiting near 420 km, 15.5 revolutions a day), the loader's and
// the program's own message texts, the table file layout of the save button,
// and JST = UT + 9 h for the Julian dates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CalcRunFixture.h"
#include "RunProgram.h"
#include "platform/TextFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::RunResult;
using testing::fieldText;
using testing::linesOf;

// Binary mode keeps CR LF pairs and CP932 bytes as they are on disk. A file that cannot be opened
// reads as an empty string, so the caller's comparison fails instead of throwing.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CalcProgram : public testing::CalcRunFixture {
protected:
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // path is returned and a child process can read it. Binary mode keeps the "\r\n" of the texts.
    // Writing the same name again replaces the old content, which the epoch test relies on in its
    // loop.
    fs::path write(const char* name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    // The preset element file's path comes in as a macro of the build, like the program's path in
    // run().
    const std::string tle_ = VELMORA_PRESET_TLE;
};

// The number after "name": in the n-th place it occurs (0 first).
double numberAfter(const std::string& json, const std::string& name, int occurrence = 0) {
    std::size_t pos = 0;
    for (int i = 0; i <= occurrence; ++i) {
        // The closing quote and colon are part of the search text, so "altitude" cannot match
        // inside a longer key. A field whose value is null still counts as an occurrence.
        pos = json.find("\"" + name + "\":", pos);
        // NaN compares false with everything, so a missing field fails the caller's EXPECT_NEAR,
        // EXPECT_EQ or EXPECT_GT without a check of its own.
        if (pos == std::string::npos) return std::nan("");
        // Two quotes and a colon make the 3: for "speed" the value starts 8 characters after the
        // opening quote.
        pos += name.size() + 3;
    }
    // stod stops by itself at the comma or brace after the number. It throws on null, so the
    // caller must choose an occurrence that holds a number.
    return std::stod(json.substr(pos));
}

TEST_F(CalcProgram, HelpExplainsItself) {
    RunResult r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Only fragments of the help are compared, so the text around them can change without touching
    // this test.
    EXPECT_NE(r.out.find("velmora-calc --tle FILE --list"), std::string::npos);
    EXPECT_NE(r.out.find("--steps N"), std::string::npos);
    EXPECT_NE(r.out.find("--passes [--days N] [--min-elev DEG]"), std::string::npos);
    EXPECT_NE(r.out.find("--tonight --at \"YYYY/MM/DD hh:mm:ss\" [--hours H]"), std::string::npos);
    EXPECT_NE(r.out.find("--model MODEL     sgp4 (default)"), std::string::npos);
    EXPECT_NE(r.out.find("exit status"), std::string::npos);
}

TEST_F(CalcProgram, ListsThePresetFileAsTheProgramDoes) {
    RunResult r = run({"--tle", tle_, "--list"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // rfind with start position 0 can match only at the very beginning, which makes it a "starts
    // with" test. The same form is used for error messages further down.
    EXPECT_EQ(r.out.rfind("ISS (ZARYA)              25544\n", 0), 0u);
    EXPECT_NE(r.out.find("\nHIMAWARI-8               40267\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n衛星(22件)\n"));
    // 22 satellites and the closing count line make 23 line ends.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 23);
}

TEST_F(CalcProgram, RejectedFilesGiveTheLoadersMessage) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    const std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    struct Case { const char* name; std::string file; const char* message; };
    // write() runs while this table is built, so the files are on disk before the first run;
    // none.txt is never created. The short record keeps 68 of the 69 characters the ruler above
    // counts.
    const Case cases[] = {
        {"missing file", (dir_ / "none.txt").string(), "軌道要素(TLE)ﾌｧｲﾙが見つかりません。"},
        {"empty file", write("empty.txt", "").string(), "軌道要素(TLE)がありません。"},
        {"short line 1", write("short.txt", "ISS\r\n" + line1.substr(0, 68) + "\r\n" + line2 + "\r\n").string(),
         "TLEﾃﾞｰﾀ(1)のﾚｺｰﾄﾞ長が不正です。"},
        {"file ends after line 1", write("cut.txt", "ISS\r\n" + line1 + "\r\n").string(),
         "ｴﾗｰが発生しました。(ｺｰﾄﾞ 62)"},
    };
    for (const auto& c : cases) {
        RunResult r = run({"--tle", c.file, "--list"});
        // Status 3 is for an element file that cannot be loaded, apart from 2 for bad arguments
        // and 4 for a calculation that stops.
        EXPECT_EQ(r.exitCode, 3) << c.name;
        // The whole of standard error is compared, so the loader's message must stand alone, with
        // no program name before it and no usage text after it.
        EXPECT_EQ(r.err, std::string(c.message) + "\n") << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

TEST_F(CalcProgram, BadArgumentsShowTheUsage) {
    const std::string at = "2026/08/21 21:00:00";
    struct Case { const char* name; std::vector<std::string> args; };
    // Besides malformed values, the table covers options that are fine alone but not in this
    // combination, such as --out without --csv or --step-min without --steps. A satellite name
    // that matches nothing also counts as a bad argument (status 2), although the element file
    // itself loads.
    const Case cases[] = {
        {"nothing", {}},
        {"no element file", {"--sat", "ISS", "--at", at}},
        {"no time", {"--tle", tle_, "--sat", "ISS"}},
        {"six satellites", {"--tle", tle_, "--sat", "1", "--sat", "2", "--sat", "3", "--sat", "4",
                            "--sat", "5", "--sat", "6", "--at", at}},
        {"no such day", {"--tle", tle_, "--sat", "ISS", "--at", "2026/02/30 21:00:00"}},
        {"hour 24", {"--tle", tle_, "--sat", "ISS", "--at", "2026/02/03 24:00:00"}},
        {"longitude beyond 180", {"--tle", tle_, "--sat", "ISS", "--at", at, "--landmark", "180.1,35"}},
        {"latitude beyond 90", {"--tle", tle_, "--sat", "ISS", "--at", at, "--landmark", "137,-90.5"}},
        {"tilt of letters", {"--tle", tle_, "--sat", "ISS", "--at", at, "--tilt", "up"}},
        {"zero steps", {"--tle", tle_, "--sat", "ISS", "--at", at, "--steps", "0"}},
        {"step minutes alone", {"--tle", tle_, "--sat", "ISS", "--at", at, "--step-min", "5"}},
        {"both formats", {"--tle", tle_, "--sat", "ISS", "--at", at, "--json", "--csv"}},
        {"out without csv", {"--tle", tle_, "--sat", "ISS", "--at", at, "--out", "x.csv"}},
        {"unknown option", {"--tle", tle_, "--sat", "ISS", "--at", at, "--fast"}},
        {"unknown model", {"--tle", tle_, "--sat", "ISS", "--at", at, "--model", "sgp8"}},
        {"option without value", {"--tle", tle_, "--sat", "ISS", "--at"}},
        {"no satellite of that name", {"--tle", tle_, "--sat", "VOYAGER", "--at", at}},
    };
    for (const auto& c : cases) {
        RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << c.name;
        // Nothing may reach standard output on a refusal, so a script that reads it never takes
        // the usage text for data.
        EXPECT_EQ(r.out, "") << c.name;
    }
}

// The program's remembered settings (another landmark, the simple model, a
// simulation step) do not reach the calculator: its output is its
// arguments' alone.
TEST_F(CalcProgram, ReadsNoSettings) {
    const std::vector<std::string> args{"--tle", tle_, "--sat", "iss", "--at", "2026/08/21 21:00:00", "--steps", "3"};
    const RunResult without = run(args);
    ASSERT_EQ(without.exitCode, 0) << without.err;
    fs::create_directories(dir_ / "config/velmora");
    std::ofstream(dir_ / "config/velmora/velmora.conf")
        << "[landmark]\nlongitude=141.35\nlatitude=43.06\n[orbit]\nmodel=simple\n[run]\nstep=12\nmode=simulation\n";
    const std::string config = (dir_ / "config").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const RunResult with = run(args);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, without.err);
}

TEST_F(CalcProgram, JsonForTheIss) {
    // The two selections show both ways to name a satellite: "iss" matches part of a name without
    // regard to case, and 41836 is the catalogue number of HIMAWARI-9. The order of the --sat
    // options gives the slots 1 and 2.
    RunResult r = run({"--tle", tle_, "--sat", "iss", "--sat", "41836", "--at", "2026/08/21 21:00:00",
                       "--landmark", "139.7,35.7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One update is one line of JSON, however many slots it holds.
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    const std::string& j = r.out;
    // The time in this output has no leading zeros, unlike the rise and set times of the pass
    // search.
    EXPECT_NE(j.find("\"time\":\"2026/8/21 21:0:0\""), std::string::npos);
    // Julian days begin at noon UT, so this moment is a whole number, which a double holds
    // exactly; hence equality with no tolerance.
    EXPECT_EQ(numberAfter(j, "NowJD"), 2461274.0);  // 12:00 UT
    EXPECT_NE(j.find("\"slot\":0,\"name\":\"EARTH\""), std::string::npos);
    // The name keeps the trailing blanks of its fixed-width field here, whereas the pass search
    // prints it without them.
    EXPECT_NE(j.find("\"slot\":1,\"name\":\"ISS (ZARYA)             \""), std::string::npos);
    EXPECT_NE(j.find("\"slot\":2,\"name\":\"HIMAWARI-9"), std::string::npos);
    // Two satellites were asked for, so the output must end at slot 2 and show no unused slot.
    EXPECT_EQ(j.find("\"slot\":3"), std::string::npos);
    // Elements come through in full precision (slot 1 is the second of each).
    EXPECT_EQ(numberAfter(j, "eccentricity", 1), 0.0007673);
    EXPECT_EQ(numberAfter(j, "meanMotion", 1), 15.49551867);
    EXPECT_NEAR(numberAfter(j, "altitude", 1), 420, 30);
    EXPECT_NEAR(numberAfter(j, "speed", 1), 7.66, 0.02);
    // The period is in seconds: 86400 / 15.49551867 is about 5575.8, within 10 of 92.9 x 60 =
    // 5574.
    EXPECT_NEAR(numberAfter(j, "period", 1), 92.9 * 60, 10);
    // The geostationary Himawari-9 stays in the sky of Tokyo.
    EXPECT_NEAR(numberAfter(j, "altitude", 2), 35786, 30);
    // The ISS is below Tokyo's horizon at this time: no direction.
    EXPECT_GT(numberAfter(j, "zenith", 0), 90);
    // The zenith and azimuth fields are counted from the first satellite, because the Earth's slot
    // has none: occurrence 0 is the ISS and 1 is Himawari-9. For altitude and the orbital fields
    // occurrence 0 is the Earth, so the same satellites are 1 and 2.
    EXPECT_NE(j.find("\"azimuth\":null}"), std::string::npos);
    // Zenith is the angle from straight up, so 90 minus it is the elevation, and a value above 90
    // means below the horizon.
    EXPECT_NEAR(90 - numberAfter(j, "zenith", 1), 48, 3);  // elevation of Himawari seen from Tokyo
    // The station (140.7 E) seen from 139.7 E: a little east of south (270
    // is south, less is east).
    EXPECT_NEAR(numberAfter(j, "azimuth", 1), 268.2, 0.5);
}

// The default is the accurate model, "sgp4" byte for byte: the Earth turns
// by sidereal time, so the geostationary station stands at its real
// longitude, 140.7 E. In the simple model of the worked examples the Earth
// turns 3.6 deg ahead by 2026, so the station shows at 137.1 E, a little
// west of south from 139.7 E; the ISS stays within a few km of the accurate
// height.
TEST_F(CalcProgram, ModelSwitch) {
    const std::vector<std::string> args{"--tle", tle_, "--sat", "iss", "--sat", "41836", "--at",
                                        "2026/08/21 21:00:00", "--landmark", "139.7,35.7"};
    // The three runs differ in nothing but --model, so a difference in their output comes from the
    // model.
    RunResult plain = run(args);
    std::vector<std::string> classicArgs = args;
    classicArgs.insert(classicArgs.end(), {"--model", "classic"});
    RunResult classic = run(classicArgs);
    std::vector<std::string> sgp4Args = args;
    sgp4Args.insert(sgp4Args.end(), {"--model", "sgp4"});
    RunResult sgp4 = run(sgp4Args);
    ASSERT_EQ(classic.exitCode, 0) << classic.err;
    ASSERT_EQ(sgp4.exitCode, 0) << sgp4.err;
    // Comparing the whole output also covers fields that no other check here reads.
    EXPECT_EQ(sgp4.out, plain.out);
    EXPECT_NEAR(numberAfter(sgp4.out, "longitude", 2), 140.7, 0.1);
    EXPECT_NEAR(numberAfter(sgp4.out, "latitude", 2), 0, 0.1);
    EXPECT_NEAR(numberAfter(sgp4.out, "altitude", 2), 35786, 30);
    EXPECT_NEAR(numberAfter(classic.out, "longitude", 2), 137.1, 0.2);
    // In this output 270 is south and larger values lie to the west, so 274 puts the station on
    // the other side of south from the 268.2 that the default model gives.
    EXPECT_NEAR(numberAfter(classic.out, "azimuth", 1), 274, 2);
    // The time is only some 48 minutes before the epoch of the ISS elements (26233.533 is 12:47 UT
    // on 21 August), so the two models have had little time to drift apart. The next test shows
    // them months later.
    EXPECT_NEAR(numberAfter(classic.out, "altitude", 1), numberAfter(sgp4.out, "altitude", 1), 20);
}

// The calculator's default positions are SGP4's. Expected values:
// python3-sgp4 2.15 (Satrec.twoline2rv with WGS72, sgp4(2461390.5, fraction))
// from the shipped preset elements at 2026-12-16 16:22:45 UT, the TEME
// position turned by sgp4.propagation.gstime; geocentric latitude and
// longitude, distance from the centre, speed in TEME. Months after its
// elements' epoch the simple model puts the ISS on the other side of the
// globe (at 28.2 N 165.8 E).
TEST_F(CalcProgram, DefaultPositionsAreSgp4s) {
    // 01:22:45 JST on 17 December is 16:22:45 UT on the 16th, the time of the reference values.
    RunResult r = run({"--tle", tle_, "--sat", "ISS", "--sat", "41836", "--at", "2026/12/17 01:22:45"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const struct {
        const char* name;
        double lat, lon, radius, speed;
    } slots[] = {
        {"ISS (ZARYA)", -47.554423139, 84.359661767, 6798.254233, 7.649965263},
        {"HIMAWARI-9", -0.183307855, 130.072661413, 42176.288344, 3.074357677},
    };
    // The table holds satellites only, so slot k is entry k - 1.
    for (int k = 1; k <= 2; ++k) {
        const auto& want = slots[k - 1];
        // Each field's k-th occurrence is slot k (slot 0 is the Earth).
        EXPECT_NEAR(numberAfter(r.out, "latitude", k), want.lat, 1e-5) << want.name;
        EXPECT_NEAR(numberAfter(r.out, "longitude", k), want.lon, 1e-5) << want.name;
        // The tolerances are of like size: 1e-5 deg is about 1.2 m at the radius of the ISS, and
        // 1e-3 km is 1 m. Changed gravity constants or a different sidereal angle would show up.
        EXPECT_NEAR(numberAfter(r.out, "radius", k), want.radius, 1e-3) << want.name;
        EXPECT_NEAR(numberAfter(r.out, "speed", k), want.speed, 1e-6) << want.name;
    }

    // The same moment in the simple model lands some 75 degrees of latitude away, so the checks
    // above cannot pass by accident with the wrong model as the default.
    RunResult classic = run({"--tle", tle_, "--sat", "ISS", "--at", "2026/12/17 01:22:45", "--model", "classic"});
    ASSERT_EQ(classic.exitCode, 0) << classic.err;
    EXPECT_NEAR(numberAfter(classic.out, "latitude", 1), 28.2, 0.1);
    EXPECT_NEAR(numberAfter(classic.out, "longitude", 1), 165.8, 0.1);
}

TEST_F(CalcProgram, SimulatedStepsStartOneStepAfterAt) {
    // --at is where the stepping begins and --start is where the Earth's rotation is counted from.
    // With --at 23:45 and 10-minute steps the lines are for 23:55, 0:05 and 0:15, which also takes
    // the date over midnight.
    RunResult r = run({"--tle", tle_, "--sat", "25544", "--at", "2026/08/21 23:45:00",
                       "--start", "2026/08/21 21:00:00", "--steps", "3", "--step-min", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"time\":\"2026/8/21 23:55:0\""), std::string::npos);
    EXPECT_NE(r.out.find("\"time\":\"2026/8/22 0:5:0\""), std::string::npos);
    EXPECT_NE(r.out.find("\"time\":\"2026/8/22 0:15:0\""), std::string::npos);
    // Three steps give three lines: the state at --at itself is not printed.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
    // The Earth slot turned from the start at 21:00 to 23:55 (2 h 55 min).
    EXPECT_NEAR(numberAfter(r.out, "meanAnomalyNow"), 175.0 / 1436.0667 * 360, 1e-3);
}

TEST_F(CalcProgram, CsvIsTheSavedTableFile) {
    const fs::path out = dir_ / "table.csv";
    std::vector<std::string> args{"--tle", tle_, "--sat", "25544", "--sat", "QZS-3",
                                  "--at", "2022/07/20 09:05:03", "--csv"};
    // The first run has no --out and gets the table on standard output. The second adds only
    // --out, so both must produce the same bytes.
    RunResult toStdout = run(args);
    args.insert(args.end(), {"--out", out.string()});
    RunResult toFile = run(args);
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    // With --out the table goes to the file alone.
    EXPECT_EQ(toFile.out, "");
    const std::string bytes = readBytes(out);
    EXPECT_EQ(bytes, toStdout.out);
    // The file is in CP932, so the UTF-8 literal is converted before the bytes are compared.
    // Column heads are cut to ten characters: "ISS (ZARYA)" loses its closing bracket.
    EXPECT_EQ(bytes.rfind(utf8ToCp932("\"日時  2022/7/20 9:5:3\"\r\n\"\"\r\n"
                                      "\"\",\"ISS (ZARYA\",\"QZS-3 (MIC\"\r\n"
                                      "\"元期(日)\",\"26233.533\",\"26233.507\"\r\n"),
                          0),
              0u);
    // 28 of each means that the table has 28 lines and that no line end was written as a bare line
    // feed or with a doubled carriage return.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 28);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 28);
}

// Either model stops at the slot: the simple one with the impact message,
// SGP4 with it for an orbit inside the Earth and with its reason otherwise.
TEST_F(CalcProgram, ImpossibleElementsStopWithAMessage) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    const std::string good2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    // 18 revolutions a day are a period of 80 minutes, which belongs to an orbit about 6150 km
    // from the Earth's centre, inside the radius of 6378 km.
    const std::string low2  = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 18.00000000581884";
    const std::string zero2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511  0.00000000581884";
    fs::path file = write("bad.txt", "GOOD\r\n" + line1 + "\r\n" + good2 + "\r\nLOW\r\n" + line1 +
                                         "\r\n" + low2 + "\r\nSTOPPED\r\n" + line1 + "\r\n" + zero2 + "\r\n");
    struct Case { const char* name; const char* model; const char* second; const char* message; };
    // The message gives the slot number. GOOD is always passed first and takes slot 1, so the
    // faulty set is number 2. SGP4's own message names the satellite instead.
    const char* const impact = "地球に衝突しました。対象衛星(2)の軌道要素が不正です。\n";
    const Case cases[] = {
        {"simple model, below the surface", "classic", "LOW", impact},
        {"simple model, no mean motion", "classic", "STOPPED", impact},
        {"SGP4, below the surface", "sgp4", "LOW", impact},
        {"SGP4, no mean motion", "sgp4", "STOPPED",
         "SGP4で計算できません(平均運動が0以下)。衛星「STOPPED」の軌道要素が不正です。\n"},
    };
    // The first update already fails, so every output form has nothing to
    // write; an empty table on standard output is still a written output.
    struct Output { const char* name; std::vector<std::string> args; };
    // Each of the four failures runs with each of the four output forms, 16 runs in all, because
    // every form has its own path from the failed update to the exit.
    const Output outputs[] = {
        {"json", {}},
        {"csv to standard output", {"--csv"}},
        {"csv to a file", {"--csv", "--out", (dir_ / "table.csv").string()}},
        {"simulated csv to standard output", {"--csv", "--steps", "3", "--step-min", "1"}},
    };
    for (const auto& c : cases) {
        for (const auto& o : outputs) {
            std::vector<std::string> args{"--tle", file.string(), "--sat", "GOOD", "--sat", c.second,
                                          "--at", "2026/08/21 21:00:00", "--model", c.model};
            // The output options are appended last, so the part of the command line that causes
            // the failure is the same for all forms.
            args.insert(args.end(), o.args.begin(), o.args.end());
            RunResult r = run(args);
            // Status 4 means that the arguments and the file were accepted but the calculation had
            // to stop.
            EXPECT_EQ(r.exitCode, 4) << c.name << ", " << o.name;
            EXPECT_EQ(r.err, c.message) << c.name << ", " << o.name;
            // GOOD in slot 1 could be computed, yet nothing of it may appear: a failed update
            // writes no partial line or table.
            EXPECT_EQ(r.out, "") << c.name << ", " << o.name;
        }
    }
}

// Passes over Tokyo (139.6917 E, 35.6895 N) from 2026/08/21 18:00 JST. The
// expected times are the independent reference of
// tests/passes/fixtures/reference_passes.txt (python3-sgp4 and python3-ephem)
// rounded to the second; it has the same element sets as the preset file.
TEST_F(CalcProgram, PassTableInTimeOrder) {
    RunResult r = run({"--tle", tle_, "--sat", "ISS", "--sat", "HIMAWARI-9", "--at", "2026/08/21 18:00:00",
                       "--landmark", "139.6917,35.6895", "--passes", "--days", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        std::stringstream in(r.out);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }();
    ASSERT_EQ(lines.size(), 1u + 1u + 7u) << r.out;
    EXPECT_EQ(lines[0], "satellite                 rise (JST)              az  culmination (JST)       az  elev  "
                        "set (JST)               az  visible  明るさ");
    EXPECT_EQ(lines[1], "HIMAWARI-9                always above, at azimuth 178.1 elevation 48.6");
    EXPECT_EQ(lines[2], "ISS (ZARYA)               2026/08/22 00:58:36  181.9  2026/08/22 01:03:00  126.5  11.3  "
                        "2026/08/22 01:07:24   71.4  no");
    EXPECT_EQ(lines[3], "ISS (ZARYA)               2026/08/22 02:34:01  236.0  2026/08/22 02:39:23  320.5  56.5  "
                        "2026/08/22 02:44:47   45.1  yes         0.9");
    EXPECT_EQ(lines[8].substr(0, 45), "ISS (ZARYA)               2026/08/22 10:42:27");

    RunResult threeDays = run({"--tle", tle_, "--sat", "ISS", "--at", "2026/08/21 18:00:00", "--landmark",
                               "139.6917,35.6895", "--passes"});
    ASSERT_EQ(threeDays.exitCode, 0) << threeDays.err;
    EXPECT_EQ(std::count(threeDays.out.begin(), threeDays.out.end(), '\n'), 1 + 22) << "three days by default";
}

// Seconds since midnight of the "hh:mm:ss" after "name":"YYYY/MM/DD .
double secondsAfter(const std::string& json, const std::string& name) {
    // A missing field returns NaN for the same reason as in numberAfter.
    const std::size_t pos = json.find("\"" + name + "\":\"");
    if (pos == std::string::npos) return std::nan("");
    // The 15 is the two quotes, the colon and the quote that opens the value (4), then the date
    // and its blank (11). Only the clock is kept, so two times can be compared this way only if
    // they fall on the same day.
    const std::string clock = json.substr(pos + name.size() + 15, 8);
    // stoi reads in base ten, so "08" and "09" are fine. 02:36:07 gives 7200 + 2160 + 7 = 9367.
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

TEST_F(CalcProgram, PassJsonWithMinimumElevation) {
    RunResult r = run({"--tle", tle_, "--sat", "ISS", "--at", "2026/08/21 18:00:00", "--landmark",
                       "139.6917,35.6895", "--passes", "--days", "1", "--min-elev", "10", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.out.starts_with("[\n{\"sat\":\"ISS (ZARYA)\",\"rise\":\"2026/08/22 01:01:52\"")) << r.out;
    EXPECT_TRUE(r.out.ends_with("}\n]\n"));
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '{'), 5) << "five passes reach 10 deg";
    // The second pass. Reference: up to 10 deg at 02:36:06.5 in 240.502 deg,
    // 56.4556 deg at 02:39:22.8 in 320.477 deg, down to 10 deg at 02:42:39.8
    // in 40.503 deg; visible.
    const std::string second = r.out.substr(r.out.find("},\n{") + 3);
    const std::string& j = second;
    EXPECT_NEAR(secondsAfter(j, "rise"), 2 * 3600 + 36 * 60 + 6.5, 1);
    EXPECT_NEAR(numberAfter(j, "riseAz"), 240.502, 0.05);
    EXPECT_NEAR(secondsAfter(j, "culmination"), 2 * 3600 + 39 * 60 + 22.8, 1);
    EXPECT_NEAR(numberAfter(j, "culminationAz"), 320.477, 0.05);
    EXPECT_NEAR(numberAfter(j, "maxElevation"), 56.4556, 0.01);
    EXPECT_NEAR(secondsAfter(j, "set"), 2 * 3600 + 42 * 60 + 39.8, 1);
    EXPECT_NEAR(numberAfter(j, "setAz"), 40.503, 0.05);
    // Its brightness: 0.920 in tests/passes/fixtures/reference_magnitudes.txt.
    EXPECT_LT(j.find("\"visible\":true,\"magnitude\":0.9,\"elementAgeDays\":"), j.find("}")) << "this pass is visible";
}

TEST_F(CalcProgram, PassesOfStandingAndUnderWaySatellites) {
    // --landmark comes last without its value, so each run below only has to append or replace the
    // final element.
    const std::vector<std::string> geostationary{"--tle", tle_, "--sat", "HIMAWARI-9", "--at",
                                                 "2026/08/21 18:00:00", "--passes", "--json", "--landmark"};
    // Reference: from Tokyo at 178.145 deg, 48.595 deg up.
    std::vector<std::string> args = geostationary;
    args.push_back("139.6917,35.6895");
    RunResult tokyo = run(args);
    ASSERT_EQ(tokyo.exitCode, 0) << tokyo.err;
    // A satellite that never sets is given as a direction, with no rise, culmination or set
    // fields.
    EXPECT_TRUE(tokyo.out.starts_with("[\n{\"sat\":\"HIMAWARI-9\",\"alwaysAbove\":true,\"azimuth\":"))
        << tokyo.out;
    EXPECT_TRUE(tokyo.out.ends_with("}\n]\n"));
    EXPECT_NEAR(numberAfter(tokyo.out, "azimuth"), 178.145, 0.01);
    EXPECT_NEAR(numberAfter(tokyo.out, "elevation"), 48.595, 0.01);
    // From 25 E 60 N it never rises.
    args.back() = "25,60";
    RunResult north = run(args);
    EXPECT_EQ(north.exitCode, 0) << north.err;
    // The site and the satellite are about 116 degrees of longitude apart, so the Earth is in
    // between. Finding no pass is a valid answer: status 0 and an empty array, not an error.
    EXPECT_EQ(north.out, "[]\n");
    // Starting in the middle of the 02:34 pass: it rises at the start.
    RunResult r = run({"--tle", tle_, "--sat", "ISS", "--at", "2026/08/22 02:40:00", "--landmark",
                       "139.6917,35.6895", "--passes", "--days", "1", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("[\n{\"sat\":\"ISS (ZARYA)\",\"rise\":\"2026/08/22 02:40:00\"")) << r.out;
    // The true culmination at 02:39:23 is before the start, so the satellite is already sinking
    // and its highest point in the searched span is the first moment. The set time is the one of
    // the full pass.
    EXPECT_NE(r.out.find("\"culmination\":\"2026/08/22 02:40:00\""), std::string::npos);
    EXPECT_NE(r.out.find("\"set\":\"2026/08/22 02:44:47\""), std::string::npos);

    RunResult none = run({"--tle", tle_, "--sat", "HIMAWARI-9", "--at", "2026/08/21 18:00:00", "--landmark",
                          "25,60", "--passes"});
    // The table names the satellite and the elevation limit where the JSON form has just an empty
    // array. The limit shown is the default of 0 deg.
    EXPECT_TRUE(none.out.ends_with("\nHIMAWARI-9                no pass above 0 deg\n")) << none.out;
}

TEST_F(CalcProgram, PassesStopWhereSgp4GivesUp) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    // The drag field is written with an assumed leading point and a power of ten: 50000+0 is 0.5,
    // while 16558-3 is 0.00016558. About 3000 times the drag brings the orbit down within a day of
    // the start.
    const std::string drag1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  50000+0 0  9995";
    const std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    const std::string zero2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511  0.00000000581884";
    fs::path file = write("bad.txt", "FALLING\r\n" + drag1 + "\r\n" + line2 + "\r\nSTOPPED\r\n" + line1 + "\r\n" +
                                         zero2 + "\r\n");
    RunResult r = run({"--tle", file.string(), "--sat", "FALLING", "--sat", "STOPPED", "--at",
                       "2026/08/21 18:00:00", "--landmark", "139.6917,35.6895", "--passes"});
    // The status is 4 even though passes were printed, so a caller can tell that the list is
    // incomplete.
    EXPECT_EQ(r.exitCode, 4);
    // Each satellite gets its own line. FALLING could be followed for part of the span and has the
    // time it stopped; STOPPED failed on its elements before any position, so no time is given.
    EXPECT_EQ(r.err,
              "velmora-calc: FALLING: no position from 2026/08/22 15:42:44 JST on (the orbit has decayed)\n"
              "velmora-calc: STOPPED: SGP4 cannot use these elements (mean motion not above zero)\n");
    // The passes before the decay stand; the satellite that never flew has no line.
    EXPECT_TRUE(r.out.ends_with("2026/08/22 10:37:19  172.6  no\n")) << r.out;
    EXPECT_EQ(r.out.find("STOPPED"), std::string::npos);
}

// HIMAWARI-9 with epochs SGP4 cannot use: the update with the accurate model
// and the pass search end at once with the satellite named. The first two
// used to walk the resonance integration toward the epoch without end; the
// third walked 56 years of it on every call.
TEST_F(CalcProgram, EpochsSgp4CannotUseEndTheRunNamingTheSatellite) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line2 = "2 41836   0.0208 221.7301 0001171 299.8285 132.6683  1.00269529 35868";
    // The two runs of a case report the same cause in different words, so each has its own
    // expected text.
    struct Case {
        const char* name;
        const char* line1;
        const char* message;   // of the update
        const char* passNote;  // of the pass search
    };
    // In the first two lines the epoch field does not read as a day of a year. In the third it is
    // well formed, but the two-digit year 70 means 1970, which is 56 years before the requested
    // time and past the limit of 50.
    const Case cases[] = {
        {"the epoch's point typed as a digit",
         "1 41836U 16064A   26233351011397 -.00000277  00000+0  00000+0 0  9990",
         "SGP4で計算できません(元期が実在の日付でない)。衛星「HIMAWARI-9」の軌道要素が不正です。\n",
         "velmora-calc: HIMAWARI-9: SGP4 cannot use these elements (the epoch is not a real date)\n"},
        {"epoch 261e300", "1 41836U 16064A   261e300        -.00000277  00000+0  00000+0 0  9996",
         "SGP4で計算できません(元期が実在の日付でない)。衛星「HIMAWARI-9」の軌道要素が不正です。\n",
         "velmora-calc: HIMAWARI-9: SGP4 cannot use these elements (the epoch is not a real date)\n"},
        {"an epoch 56 years back", "1 41836U 16064A   70233.51011397 -.00000277  00000+0  00000+0 0  9996",
         "SGP4で計算できません(元期から50年を超える)。衛星「HIMAWARI-9」の軌道要素が不正です。\n",
         "velmora-calc: HIMAWARI-9: no position from 2026/08/21 18:00:00 JST on (more than 50 years from the "
         "epoch)\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = write("himawari.txt", "HIMAWARI-9\r\n" + std::string(c.line1) + "\r\n" + line2 + "\r\n");
        const std::vector<std::string> base{"--tle", file.string(), "--sat", "HIMAWARI-9", "--at", "2026/08/21 18:00:00"};
        std::vector<std::string> update = base;
        update.insert(update.end(), {"--model", "sgp4"});
        RunResult r = run(update);
        EXPECT_EQ(r.exitCode, 4) << c.name;
        EXPECT_EQ(r.err, c.message) << c.name;
        EXPECT_EQ(r.out, "") << c.name;

        std::vector<std::string> passes = base;
        // 30 days is the longest span the option takes, so a search that tried to go on after the
        // failure would have the most work to do.
        passes.insert(passes.end(), {"--passes", "--days", "30"});
        r = run(passes);
        EXPECT_EQ(r.exitCode, 4) << c.name;
        // For the old epoch the note names the start of the search itself as the time from which
        // there is no position, so no part of the span was usable.
        EXPECT_EQ(r.err, c.passNote) << c.name;
    }
}

// A full disk under --out: a 64 KiB tmpfs of the test's own, mounted in a
// mount namespace of its own (which needs root) and filled before the run.
// The old file stays whole, no temporary file is left, and the message names
// the file and the reason as the element window's save does.
TEST_F(CalcProgram, CsvOutOnAFullDiskKeepsTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "a private tmpfs needs root (unshare -m); CI runs as root";
    const fs::path small = dir_ / "small";
    fs::create_directories(small);
    // The tmpfs disappears together with its namespace when the script ends, so the result has to
    // be copied to the normal file system to be examined.
    const fs::path after = dir_ / "after.csv";  // the file as the run left it, copied out of the namespace
    // $1 is the mount point, $2 the program, $3 the element file and $4 the target of the copies.
    // dd asks for 100 KiB on a 64 KiB disk and is meant to fail once the disk is full, so its
    // error text is dropped. The program's status is saved at once, since cp and ls would
    // overwrite it. The list is written only if the copy worked.
    const std::string script =
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 90\n"
        "printf 'old table\\r\\n' > \"$1/table.csv\"\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=1k count=100 2>/dev/null\n"
        "\"$2\" --tle \"$3\" --sat ISS --at '2026/08/21 21:00:00' --steps 10 --csv --out \"$1/table.csv\"\n"
        "status=$?\n"
        "cp \"$1/table.csv\" \"$4\" && ls -A \"$1\" > \"$4.list\"\n"
        "exit $status\n";
    // The "sh" after the script becomes $0 of the inner shell, which makes the mount point $1. The
    // paths travel as arguments and not inside the script text, so blanks in them need no quoting.
    const RunResult r = testing::runProgram(
        "/usr/bin/unshare", {"-m", "sh", "-c", script, "sh", small.string(), VELMORA_CALC_PATH, tle_, after.string()},
        dir_);
    // The list is the script's last product. If it is absent the mount did not happen, and the
    // test is skipped because it has shown nothing about the program.
    if (!fs::exists(after.string() + ".list")) GTEST_SKIP() << "no mount namespace or tmpfs here: " << r.err;
    // Status 1 is for output that could not be saved, and it arrives here through the script's own
    // exit.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "次のファイルを保存できませんでした。\n" + (small / "table.csv").string() +
                         "\nディスクの空き容量が足りません。(ｺｰﾄﾞ 61)\n");
    EXPECT_EQ(readBytes(after), "old table\r\n");
    // ls -A also shows names that begin with a dot, so a hidden temporary file would be noticed.
    EXPECT_EQ(readBytes(after.string() + ".list"), "filler\ntable.csv\n");
}

TEST_F(CalcProgram, PassOptionsAreChecked) {
    // The base is a valid command line except for the missing --landmark. The checks below expect
    // the complaint about the option in question, so that must be found first.
    const std::vector<std::string> base{"--tle", tle_, "--sat", "ISS", "--at", "2026/08/21 18:00:00"};
    struct Case { const char* name; std::vector<std::string> extra; const char* message; };
    // The limits are tested from just outside: 0 and 31 for 1..30 days, -5 and 90 for 0..89 deg.
    // The last three cases share one message, which lists the options that do not go with
    // --passes.
    const Case cases[] = {
        {"no days", {"--passes", "--days", "0"}, "--days must be a whole number of days in 1..30"},
        {"31 days", {"--passes", "--days", "31"}, "--days must be a whole number of days in 1..30"},
        {"fractional days", {"--passes", "--days", "1.5"}, "--days must be a whole number of days in 1..30"},
        {"elevation 90", {"--passes", "--min-elev", "90"}, "--min-elev must be a number of degrees in 0..89"},
        {"negative elevation", {"--passes", "--min-elev", "-5"}, "--min-elev must be a number of degrees in 0..89"},
        {"days without passes", {"--days", "2"}, "--days and --min-elev go with --passes"},
        {"passes as csv", {"--passes", "--csv"}, "--passes takes no --csv"},
        {"passes in steps", {"--passes", "--steps", "3"}, "--passes takes no --csv"},
        {"passes with a model", {"--passes", "--model", "sgp4"}, "--passes takes no --csv"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << c.name;
        // Only the beginning of standard error is compared, so the message may go on and the usage
        // text may follow.
        EXPECT_EQ(r.err.rfind(std::string("velmora-calc: ") + c.message, 0), 0u) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

// What can be seen over Tokyo for the 12 hours from 2026/08/21 18:00 JST.
// The ISS pass is the one of PassJsonWithMinimumElevation (rise, culmination
// and highest elevation from the independent reference, to the second); its
// visible part ends as it drops below 10 deg and starts as it leaves the
// Earth's shadow.
TEST_F(CalcProgram, TonightAsTableAndAsJson) {
    const std::vector<std::string> args{"--tle", tle_, "--tonight", "--at", "2026/08/21 18:00:00", "--landmark",
                                        "139.6917,35.6895"};
    RunResult table = run(args);
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.err, "velmora-calc: 0 of 22 sets skipped (elements SGP4 cannot use)\n");
    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    RunResult json = run(withJson);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.err, table.err);

    const std::vector<std::string> rows = linesOf(table.out);
    EXPECT_EQ(rows[0], "satellite                 number  visible from (JST)   visible to (JST)     elev  "
                       "rise (JST)           culmination (JST)    elev  set (JST)            明るさ");
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "ISS (ZARYA)               25544   2026/08/22 02:41:12  2026/08/22 02:42:40  23.3  "
                        "2026/08/22 02:36:07  2026/08/22 02:39:23  56.5  2026/08/22 02:42:40     0.9"),
              rows.end())
        << table.out;

    const std::vector<std::string> objects = linesOf(json.out);
    ASSERT_GE(objects.size(), 3u);
    EXPECT_EQ(objects.front(), "[");
    EXPECT_EQ(objects.back(), "]");
    ASSERT_EQ(objects.size(), rows.size() + 1) << "one object per row of the table";
    ASSERT_GT(rows.size(), 10u) << "a night over Tokyo shows more than ten passes of the preset file";
    std::string previousStart;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string& o = objects[i];
        const std::string name = fieldText(o, "sat");
        const std::string start = fieldText(o, "visibleStart");
        EXPECT_EQ(rows[i].substr(0, name.size()), name) << "the same order: " << rows[i];
        EXPECT_EQ(rows[i].substr(34, 19), start) << rows[i];
        EXPECT_EQ(rows[i].substr(26, 5), fieldText(o, "number")) << rows[i];
        EXPECT_LE(previousStart, start) << "in order of the visible part's start";
        EXPECT_LE(fieldText(o, "rise"), start);
        EXPECT_LE(start, fieldText(o, "visibleEnd"));
        EXPECT_LE(fieldText(o, "visibleEnd"), fieldText(o, "set"));
        EXPECT_GE(std::stod(fieldText(o, "visibleMaxElevation")), 10);
        EXPECT_LE(std::stod(fieldText(o, "visibleMaxElevation")), std::stod(fieldText(o, "maxElevation")));
        previousStart = start;
    }
    const auto iss = std::find_if(objects.begin(), objects.end(),
                                  [](const std::string& o) { return fieldText(o, "sat") == "ISS (ZARYA)"; });
    ASSERT_NE(iss, objects.end());
    EXPECT_NEAR(secondsAfter(*iss, "rise"), 2 * 3600 + 36 * 60 + 6.5, 1);
    EXPECT_NEAR(secondsAfter(*iss, "culmination"), 2 * 3600 + 39 * 60 + 22.8, 1);
    EXPECT_NEAR(numberAfter(*iss, "maxElevation"), 56.4556, 0.01);
    EXPECT_EQ(fieldText(*iss, "number"), "25544");
}

// A set SGP4 refuses is counted, not listed, and the others are searched.
TEST_F(CalcProgram, TonightCountsTheSetsItSkips) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    const std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    const std::string zero2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511  0.00000000581884";
    // The unusable set comes first in the file, so the test also shows that the search goes on
    // after it.
    fs::path file = write("two.txt", "STOPPED\r\n" + line1 + "\r\n" + zero2 + "\r\nFLYING\r\n" + line1 + "\r\n" +
                                         line2 + "\r\n");
    RunResult r = run({"--tle", file.string(), "--tonight", "--at", "2026/08/21 18:00:00", "--landmark",
                       "139.6917,35.6895", "--json", "--hours", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "velmora-calc: 1 of 2 sets skipped (elements SGP4 cannot use)\n");
    EXPECT_EQ(r.out.find("STOPPED"), std::string::npos);
    // The ISS's visible pass at 02:41 falls within ten hours, its 04:16 one not.
    const std::vector<std::string> objects = linesOf(r.out);
    // Two bracket lines and a single object.
    ASSERT_EQ(objects.size(), 3u) << r.out;
    EXPECT_EQ(fieldText(objects[1], "sat"), "FLYING");
    EXPECT_EQ(fieldText(objects[1], "visibleStart"), "2026/08/22 02:41:12");
}

// A set SGP4 cannot place at --at (here more than 50 years from its epoch)
// is skipped and counted with its reason, as --passes names it; when no set
// is left to search, the status says so.
TEST_F(CalcProgram, TonightCountsTheSetsFarFromTheirEpoch) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    const std::string old1 = "1 25544U 98067A   75233.53315667  .00008864  00000+0  16558-3 0  9995";
    const std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    const std::string zero2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511  0.00000000581884";
    const std::string flying = "FLYING\r\n" + line1 + "\r\n" + line2 + "\r\n";
    const std::string old = "OLD\r\n" + old1 + "\r\n" + line2 + "\r\n";
    const std::string stopped = "STOPPED\r\n" + line1 + "\r\n" + zero2 + "\r\n";
    struct Case {
        const char* name;
        std::string file;  // empty: the preset file
        const char* at;
        int status;
        const char* note;
        std::size_t passes;
    };
    const Case cases[] = {
        {"every preset set 54 years on", "", "2080/08/21 18:00:00", 4,
         "velmora-calc: 22 of 22 sets skipped (more than 50 years from the epoch)\n", 0},
        {"one set of 1975", old + flying, "2026/08/21 18:00:00", 0,
         "velmora-calc: 1 of 2 sets skipped (more than 50 years from the epoch)\n", 1},
        {"one refused, one of 1975", stopped + old, "2026/08/21 18:00:00", 4,
         "velmora-calc: 2 of 2 sets skipped (elements SGP4 cannot use: 1, more than 50 years from the epoch: 1)\n",
         0},
    };
    for (const Case& c : cases) {
        const std::string file = c.file.empty() ? tle_ : write("far.txt", c.file).string();
        for (const bool json : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (json ? ", JSON" : ", table"));
            std::vector<std::string> args{"--tle", file, "--tonight", "--at", c.at, "--landmark", "139.6917,35.6895",
                                          "--hours", "10"};
            if (json) args.push_back("--json");
            const RunResult r = run(args);
            EXPECT_EQ(r.exitCode, c.status) << r.err;
            EXPECT_EQ(r.err, c.note);
            // The table's heading or the array's brackets, and a line a pass.
            EXPECT_EQ(linesOf(r.out).size(), (json && c.passes == 0 ? 1 : json ? 2 : 1) + c.passes) << r.out;
        }
    }
}

// The passes the search over the whole file lists are those of one pass
// search per set (--passes) over the same day that are visible.
TEST_F(CalcProgram, TonightListsTheVisiblePassesOfSingleSearches) {
    const std::string at = "2026/08/21 18:00:00";
    const std::string landmark = "139.6917,35.6895";
    RunResult tonight =
        run({"--tle", tle_, "--tonight", "--at", at, "--hours", "24", "--landmark", landmark, "--json"});
    ASSERT_EQ(tonight.exitCode, 0) << tonight.err;
    const std::vector<std::string> fields{"sat", "rise", "culmination", "set", "maxElevation"};
    // Joins fields that both kinds of output carry. The values are compared as text, so both
    // searches must agree to the last printed digit and not just within a tolerance.
    auto key = [&](const std::string& object) {
        std::string k;
        for (const std::string& f : fields) k += fieldText(object, f) + "|";
        return k;
    };
    std::vector<std::string> found;
    for (const std::string& o : linesOf(tonight.out)) {
        // Drops the two bracket lines, which are one character long.
        if (o.size() > 1) found.push_back(key(o));
    }

    std::vector<std::string> single;
    RunResult list = run({"--tle", tle_, "--list"});
    ASSERT_EQ(list.exitCode, 0);
    std::vector<std::string> sets = linesOf(list.out);
    sets.pop_back();  // the count line
    ASSERT_EQ(sets.size(), 22u);
    for (const std::string& listed : sets) {
        // Names may contain blanks themselves, so the number is taken from behind the last blank
        // of the line.
        const std::string number = listed.substr(listed.rfind(' ') + 1);
        // --days 1 matches the 24 hours above. The minimum elevation has to be given here because
        // --passes starts from 0 deg by default and --tonight from 10.
        RunResult one = run({"--tle", tle_, "--sat", number, "--at", at, "--landmark", landmark, "--passes",
                             "--days", "1", "--min-elev", "10", "--json"});
        ASSERT_EQ(one.exitCode, 0) << number << ": " << one.err;
        for (const std::string& o : linesOf(one.out)) {
            // The bracket lines have no "visible" field; fieldText returns an empty text for them
            // and they drop out.
            if (fieldText(o, "visible") == "true") single.push_back(key(o));
        }
    }
    // One list is ordered by time across all satellites and the other satellite by satellite, so
    // both are sorted before they are compared.
    std::sort(found.begin(), found.end());
    std::sort(single.begin(), single.end());
    EXPECT_EQ(found, single);
    // Two empty lists would be equal too, so the comparison counts only if there is something in
    // them.
    EXPECT_GT(found.size(), 10u);
}

TEST_F(CalcProgram, TonightOptionsAreChecked) {
    const std::vector<std::string> base{"--tle", tle_, "--at", "2026/08/21 18:00:00"};
    struct Case { const char* name; std::vector<std::string> extra; const char* message; };
    const Case cases[] = {
        {"no hours", {"--tonight", "--hours", "0"}, "--hours must be a whole number of hours in 1..48"},
        {"49 hours", {"--tonight", "--hours", "49"}, "--hours must be a whole number of hours in 1..48"},
        {"fractional hours", {"--tonight", "--hours", "1.5"}, "--hours must be a whole number of hours in 1..48"},
        {"elevation 90", {"--tonight", "--min-elev", "90"}, "--min-elev must be a number of degrees in 0..89"},
        {"hours without tonight", {"--sat", "ISS", "--hours", "3"}, "--hours goes with --tonight"},
        {"hours with passes", {"--sat", "ISS", "--passes", "--hours", "3"}, "--hours goes with --tonight"},
        {"tonight of one satellite", {"--tonight", "--sat", "ISS"}, "--tonight searches every set in the file"},
        {"tonight and passes", {"--tonight", "--passes"}, "choose --passes or --tonight, not both"},
        {"tonight in days", {"--tonight", "--days", "2"}, "--tonight takes no --days"},
        {"tonight as csv", {"--tonight", "--csv"}, "--tonight takes no --days, --csv"},
        {"tonight in steps", {"--tonight", "--steps", "3"}, "--tonight takes no --days, --csv"},
        {"tonight with a model", {"--tonight", "--model", "classic"}, "--tonight takes no --days, --csv"},
        {"tonight with views", {"--tonight", "--json", "--views"}, "--tonight takes no --days, --csv"},
        {"longitude beyond 180", {"--tonight", "--landmark", "180.5,35"},
         "経度が不正です。 (--landmark longitude -180..180)"},
        {"latitude of letters", {"--tonight", "--landmark", "137,north"}, "緯度が不正です。 (--landmark latitude -90..90)"},
        {"limit too bright", {"--tonight", "--max-mag", "-5.1"}, "--max-mag must be a magnitude in -5..15"},
        {"limit too faint", {"--tonight", "--max-mag", "16"}, "--max-mag must be a magnitude in -5..15"},
        {"limit of letters", {"--tonight", "--max-mag", "bright"}, "--max-mag must be a magnitude in -5..15"},
        {"limit without tonight", {"--sat", "ISS", "--passes", "--max-mag", "4"},
         "--max-mag and --unknown-mag go with --tonight"},
        {"unknowns without a limit", {"--tonight", "--unknown-mag"}, "--unknown-mag goes with --max-mag"},
        {"a list without passes", {"--sat", "ISS", "--stdmag", "stdmag.txt"}, "--stdmag goes with --passes or --tonight"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_EQ(r.err.rfind(std::string("velmora-calc: ") + c.message, 0), 0u) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
    RunResult noTime = run({"--tle", tle_, "--tonight"});
    EXPECT_EQ(noTime.exitCode, 2);
    EXPECT_EQ(noTime.err.rfind("velmora-calc: --at \"YYYY/MM/DD hh:mm:ss\" is required", 0), 0u) << noTime.err;
    RunResult listed = run({"--tle", tle_, "--list", "--tonight"});
    EXPECT_EQ(listed.exitCode, 2);
    EXPECT_EQ(listed.err.rfind("velmora-calc: --list takes no --tonight", 0), 0u) << listed.err;
}

// The brightness limit over the preset file (its tonight: 18 visible passes):
// at magnitude 4 the ISS's two passes; AJISAI's three are fainter, thirteen
// of sets the standard-magnitude list lacks are unknown. With --unknown-mag
// those whose best case (the ISS's -2.0) reaches 4 come in as well, the
// quasi-zenith satellites and ARASE do not. Checked against
// tests/passes/fixtures/reference_magnitudes.txt by test_passes.
TEST_F(CalcProgram, TonightBrightnessLimit) {
    const std::vector<std::string> base{"--tle", tle_, "--tonight", "--at", "2026/08/21 18:00:00", "--landmark",
                                        "139.6917,35.6895", "--json", "--max-mag", "4"};
    RunResult bright = run(base);
    ASSERT_EQ(bright.exitCode, 0) << bright.err;
    EXPECT_EQ(bright.err, "velmora-calc: 0 of 22 sets skipped (elements SGP4 cannot use)\n"
                          "velmora-calc: 3 visible passes fainter than magnitude 4 left out, 13 with no standard "
                          "magnitude\n");
    const std::vector<std::string> objects = linesOf(bright.out);
    ASSERT_EQ(objects.size(), 4u) << bright.out;
    EXPECT_EQ(fieldText(objects[1], "visibleStart"), "2026/08/22 02:41:12");
    EXPECT_NE(objects[1].find("\"magnitude\":0.9,"), std::string::npos) << objects[1];
    EXPECT_NE(objects[2].find("\"magnitude\":0.7,"), std::string::npos) << objects[2];

    std::vector<std::string> withUnknown = base;
    withUnknown.push_back("--unknown-mag");
    RunResult possible = run(withUnknown);
    ASSERT_EQ(possible.exitCode, 0) << possible.err;
    EXPECT_EQ(possible.err, "velmora-calc: 0 of 22 sets skipped (elements SGP4 cannot use)\n"
                            "velmora-calc: 7 visible passes fainter than magnitude 4 left out\n");
    const std::vector<std::string> listed = linesOf(possible.out);
    ASSERT_EQ(listed.size(), 2u + 11u) << possible.out;
    for (const std::string& o : listed) {
        for (const char* far : {"QZS", "ARASE", "AJISAI"}) EXPECT_EQ(o.find(far), std::string::npos) << o;
    }
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](const std::string& o) { return o.find("\"magnitude\":null") != std::string::npos; }),
              9);
}

// Another list with --stdmag, which must be readable; without the default
// one every brightness is unknown, with a note.
TEST_F(CalcProgram, StandardMagnitudesFromAnotherFile) {
    const std::vector<std::string> base{"--tle", tle_, "--sat", "ISS", "--at", "2026/08/21 18:00:00", "--landmark",
                                        "139.6917,35.6895", "--passes", "--days", "1", "--json", "--stdmag"};
    //                                        1-5   6-33                        34-38
    const fs::path mine = write("mine.txt", "25544   98 67A    ISS             1.0\r\n");
    std::vector<std::string> args = base;
    args.push_back(mine.string());
    RunResult r = run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Three magnitudes fainter than with -2.0: 0.9 and 0.7 become 3.9 and 3.7.
    EXPECT_NE(r.out.find("\"magnitude\":3.9,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"magnitude\":3.7,"), std::string::npos) << r.out;

    args = base;
    args.push_back((dir_ / "none.txt").string());
    RunResult missing = run(args);
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.err, "velmora-calc: " + (dir_ / "none.txt").string() + ": not found\n");
    EXPECT_EQ(missing.out, "");
}

// The minimum elevation is 10 deg unless given: the ISS's low pass at 04:16
// (10.47 deg at its highest) is gone from 11 deg up.
TEST_F(CalcProgram, TonightMinimumElevation) {
    const std::vector<std::string> base{"--tle", tle_, "--tonight", "--at", "2026/08/21 18:00:00", "--landmark",
                                        "139.6917,35.6895", "--json"};
    // Takes the extra options by value and copies the base, so the runs do not affect each other.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    };
    RunResult byDefault = with({}), ten = with({"--min-elev", "10"}), eleven = with({"--min-elev", "11"});
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
    // Equal output shows that leaving the option out means 10 deg.
    EXPECT_EQ(byDefault.out, ten.out);
    const std::string lowPass = "\"rise\":\"2026/08/22 04:16:03\"";
    EXPECT_NE(ten.out.find(lowPass), std::string::npos) << ten.out;
    // The pass is looked for in two ways, by its highest elevation and by its rise. The text
    // "04:1" covers every rise from 04:10 to 04:19, so the pass would be found even if the higher
    // limit had shifted its rise by some seconds.
    EXPECT_EQ(eleven.out.find("\"maxElevation\":10.47"), std::string::npos) << eleven.out;
    EXPECT_EQ(eleven.out.find("\"sat\":\"ISS (ZARYA)\",\"number\":\"25544\",\"rise\":\"2026/08/22 04:1"),
              std::string::npos)
        << eleven.out;
    EXPECT_LT(eleven.out.size(), ten.out.size());
}

// The x and y after the text `key` followed by "[" (a point of the views).
std::pair<double, double> pointAfter(const std::string& json, const std::string& key) {
    const std::size_t at = json.find(key + "[");
    // The bracket belongs to the search, so a key whose value is null or an object does not match.
    // NaN then fails every comparison of the caller.
    if (at == std::string::npos) return {std::nan(""), std::nan("")};
    std::size_t used = 0;
    // `used` receives the number of characters x took, which is needed to find y. In
    // "2":[98.5,98.5] the key has 4 characters, x starts at 5 and takes 4, and y starts at 4 + 2 +
    // 4 = 10, past the bracket and the comma.
    const double x = std::stod(json.substr(at + key.size() + 1), &used);
    return {x, std::stod(json.substr(at + key.size() + 2 + used))};
}

// At --at = --start the Earth has not turned, so the prime meridian's marker
// is (0, 0, 6378) tilted: on pic3D at (150.5, 150.5 + 6378 sin T x 150.5 /
// 45000), on the zoom view at (98.5, 98.5 + 6378 sin T x 98.5 / 10000). The
// landmark (137 E, 35 N) lies behind the globe's disc unless the north pole
// is tipped far enough toward the viewer.
TEST_F(CalcProgram, ViewsGiveThePointsOfThe3DViews) {
    const std::string at = "2026/08/21 21:00:00";
    // The sine is written out next to the tilt, so the expected points do not depend on a
    // conversion of degrees in the test.
    struct Case { const char* tilt; double sinT; bool landmarkHidden; };
    const Case cases[] = {{"30", 0.5, true}, {"0", 0, true}, {"-90", -1, true}, {"90", 1, false}};
    for (const Case& c : cases) {
        RunResult r = run({"--tle", tle_, "--sat", "ISS", "--at", at, "--tilt", c.tilt, "--views"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::size_t views = r.out.find(",\"views\":{\"pic3D\":{\"0\":");
        ASSERT_NE(views, std::string::npos) << c.tilt;
        const auto [x3, y3] = pointAfter(r.out, "\"pic3D\":{\"0\":");
        EXPECT_DOUBLE_EQ(x3, 150.5) << c.tilt;
        // For a tilt of 30 this is 150.5 + 3189 x 150.5 / 45000 = 161.165; the zoom view below
        // gives 98.5 + 3189 x 98.5 / 10000 = 129.912.
        EXPECT_NEAR(y3, 150.5 + 6378 * c.sinT * 150.5 / 45000, 1e-9) << c.tilt;
        const auto [xz, yz] = pointAfter(r.out, "\"pic3DZoom\":{\"0\":");
        EXPECT_DOUBLE_EQ(xz, 98.5) << c.tilt;
        EXPECT_NEAR(yz, 98.5 + 6378 * c.sinT * 98.5 / 10000, 1e-9) << c.tilt;
        // Marker 6 is the landmark, and a marker behind the globe is written as null instead of a
        // point.
        EXPECT_EQ(r.out.find("\"6\":null") != std::string::npos, c.landmarkHidden) << c.tilt;
        // The search starts at the views, so the same text in the slots before them cannot satisfy
        // the check.
        for (const char* key : {"\"1\":", "\"7\":", "\"8\":", "\"zoomDots\":{\"1\":", "\"range3D\":{\"1\":[",
                                "\"SunDirection\":["}) {
            EXPECT_NE(r.out.find(key, views), std::string::npos) << c.tilt << " " << key;
        }
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    }

    RunResult plain = run({"--tle", tle_, "--sat", "ISS", "--at", at});
    ASSERT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out.find("\"views\""), std::string::npos) << "only on request";
    // The views exist only in the JSON output, so asking for them in a table is a bad argument.
    EXPECT_EQ(run({"--tle", tle_, "--sat", "ISS", "--at", at, "--views", "--csv"}).exitCode, 2);
}

// HIMAWARI-8 (catalogue number 40267) hangs over 140.7 E, so from the
// landmark (137 E, 35 N) it stands low in the south of the 237-pixel sky
// chart, and seen from it the Earth's disc is 6378 x 98.5 / 42164 = 14.9 px.
TEST_F(CalcProgram, ViewsGiveTheSkyChartAndTheViewFromASatellite) {
    // The ISS takes slot 1 and HIMAWARI-8 slot 2; these are the numbers that --viewpoint refers to
    // and the keys under which the points are listed.
    const std::vector<std::string> base = {"--tle", tle_, "--sat", "ISS", "--sat", "40267", "--at",
                                           "2026/08/21 21:00:00", "--views"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    };

    RunResult sky = with({});
    ASSERT_EQ(sky.exitCode, 0) << sky.err;
    const std::size_t chart = sky.out.find(",\"sky\":{\"1\":");
    ASSERT_NE(chart, std::string::npos);
    // Slot numbers are keys in several views, so the text is cut at the sky chart first; otherwise
    // "2": could be found in an earlier view.
    const auto [hx, hy] = pointAfter(sky.out.substr(chart), "\"2\":");
    EXPECT_NEAR(hx, 118.5, 30) << "near the meridian";
    // South is toward the bottom of the chart, where y grows, and a low satellite lies far from
    // the centre at 118.5.
    EXPECT_GT(hy, 118.5 + 50) << "low in the south";
    // The centre is the zenith, and half the width of 237 pixels is the farthest a point on the
    // chart can be.
    EXPECT_LE(std::hypot(hx - 118.5, hy - 118.5), 118.5) << "on the chart";
    EXPECT_EQ(sky.out.find("\"satView\""), std::string::npos) << "only with --viewpoint";

    RunResult fromHimawari = with({"--viewpoint", "2"});
    ASSERT_EQ(fromHimawari.exitCode, 0) << fromHimawari.err;
    const std::size_t sat = fromHimawari.out.find(",\"satView\":{\"viewpoint\":2,\"SatViewScale\":");
    ASSERT_NE(sat, std::string::npos);
    const std::string view = fromHimawari.out.substr(sat);
    EXPECT_NEAR(numberAfter(view, "SatViewScale"), 14.9, 0.05);
    // The viewpoint projects exactly onto the centre of its own view, so the pair is compared
    // without a tolerance.
    EXPECT_EQ(pointAfter(view, "\"2\":"), std::make_pair(98.5, 98.5)) << "the viewpoint at the centre";
    EXPECT_NE(view.find("\"markers\":{\"0\":"), std::string::npos);
    for (const char* key : {"\"1\":", "\"6\":[", "\"7\":", "\"8\":", "\"lblSatLL\":\"緯度：",
                            "\"lblSatAV\":\"高度：357"}) {
        // The altitude label is checked by its first digits only: 42164 - 6378 = 35786 km, and the
        // height varies a little along the orbit.
        EXPECT_NE(view.find(key), std::string::npos) << key;
    }
    // Keys 6 to 8 are fixed markers and are present, while 3 would be a third satellite, and two
    // were chosen.
    EXPECT_EQ(view.find("\"3\":"), std::string::npos) << "only the tracked slots";

    RunResult fromIss = with({"--viewpoint", "1"});
    ASSERT_EQ(fromIss.exitCode, 0);
    // The nearer the satellite, the larger the disc: at 420 km it is 6378 x 98.5 / 6798 = 92.4
    // pixels against 14.9 from HIMAWARI-8. The tolerance covers the changing height of the ISS.
    EXPECT_NEAR(numberAfter(fromIss.out, "SatViewScale"), 6378 * 98.5 / (6378 + 420), 1.5);

    const struct {
        const char* name;
        std::vector<std::string> args;
    } refused[] = {
        {"not a tracked slot", {"--viewpoint", "3"}},
        {"slot 0 is the Earth", {"--viewpoint", "0"}},
        {"not a number", {"--viewpoint", "x"}},
    };
    // With two satellites tracked, 1 and 2 are the viewpoints accepted above, and 0 and 3 are the
    // nearest values outside them.
    for (const auto& c : refused) EXPECT_EQ(with(c.args).exitCode, 2) << c.name;
    EXPECT_EQ(run({"--tle", tle_, "--sat", "ISS", "--at", "2026/08/21 21:00:00", "--viewpoint", "1"}).exitCode, 2)
        << "--viewpoint without --views";
}

}  // namespace
}  // namespace velmora
