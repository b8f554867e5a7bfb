// velmora-calc's element ages: --list --ages and "elementAgeDays" of the
// pass JSON, against epochs read independently by python3-sgp4
// (fixtures/element_epochs.txt; its header says how it was made) for every
// set of the shipped preset and complete files, aged at the moment the
// fixture names. The age is that moment minus the epoch, in days to a tenth.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CalcRunFixture.h"
#include "RunProgram.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::RunResult;
using testing::fieldText;
using testing::linesOf;

struct Epoch {
    std::string number;  // as written in the file
    double jd = 0;       // UT
    std::string jst;     // "YYYY/MM/DD hh:mm:ss"
};

struct EpochFixture {
    std::string atJst;
    double atJd = 0;
    std::map<std::string, std::vector<Epoch>> files;  // by file name, in file order
};

EpochFixture readFixture() {
    EpochFixture f;
    std::ifstream in(VELMORA_ELEMENT_EPOCHS);
    std::string word, date, time;
    in >> word >> date >> time >> f.atJd;
    f.atJst = date + " " + time;
    Epoch e;
    while (in >> word >> e.number >> e.jd >> date >> time) {
        e.jst = date + " " + time;
        f.files[word].push_back(e);
    }
    return f;
}

const EpochFixture& fixture() {
    static const EpochFixture f = readFixture();
    return f;
}

// The age as the calculator must print it: to a tenth of a day. Ages that
// sit within a millionth of a day of a rounding edge accept either side.
void expectTenths(const std::string& printed, double age, const std::string& what) {
    ASSERT_FALSE(printed.empty()) << what;
    const std::size_t point = printed.find('.');
    ASSERT_TRUE(point != std::string::npos && printed.size() - point == 2) << what << ": one decimal, " << printed;
    const double value = std::stod(printed);
    EXPECT_LE(std::abs(value - age), 0.05 + 1e-6) << what << ": printed " << printed << ", age " << age;
}

using CalcAges = testing::CalcRunFixture;

TEST_F(CalcAges, ListAgesGivesEachSetsEpochAndAgeInFileOrder) {
    for (const char* file : {"TLE.txt", "TLE_comp.txt"}) {
        SCOPED_TRACE(file);
        const std::vector<Epoch>& epochs = fixture().files.at(file);
        const std::string path = std::string(VELMORA_DATA_DIR) + "/" + file;
        RunResult plain = run({"--tle", path, "--list"});
        RunResult aged = run({"--tle", path, "--list", "--ages", "--at", fixture().atJst});
        ASSERT_EQ(aged.exitCode, 0) << aged.err;
        const std::vector<std::string> plainLines = linesOf(plain.out);
        const std::vector<std::string> lines = linesOf(aged.out);
        ASSERT_EQ(lines.size(), epochs.size() + 1);
        EXPECT_EQ(lines.back(), plainLines.back()) << "the count line stays";
        for (std::size_t i = 0; i < epochs.size(); ++i) {
            const Epoch& e = epochs[i];
            const std::string& line = lines[i];
            // "<name> <number>  <epoch JST>  <age>": the plain list's line first.
            ASSERT_EQ(line.rfind(plainLines[i] + "  ", 0), 0u) << line;
            const std::string rest = line.substr(plainLines[i].size() + 2);
            ASSERT_EQ(plainLines[i].substr(plainLines[i].rfind(' ') + 1), e.number);
            ASSERT_GT(rest.size(), 21u) << line;
            EXPECT_EQ(rest.substr(0, 19), e.jst) << line;
            EXPECT_EQ(rest.substr(19, 2), "  ") << line;
            expectTenths(rest.substr(21), fixture().atJd - e.jd, line);
        }
    }
}

// A moment before the epochs gives negative ages; "-0.0" never shows.
TEST_F(CalcAges, AgesBeforeTheEpochAreNegative) {
    const std::string preset = std::string(VELMORA_DATA_DIR) + "/TLE.txt";
    RunResult r = run({"--tle", preset, "--list", "--ages", "--at", "2026/08/01 00:00:00"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    // ISS epoch 2026/08/21 21:47:45 JST: 20 days 21:47:45 later.
    EXPECT_TRUE(lines.front().ends_with("  2026/08/21 21:47:45  -20.9")) << lines.front();
    EXPECT_EQ(r.out.find("-0.0"), std::string::npos);
}

TEST_F(CalcAges, AgesGoWithTheListAlone) {
    const std::string preset = std::string(VELMORA_DATA_DIR) + "/TLE.txt";
    struct Case { const char* name; std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {"ages without the list", {"--sat", "ISS", "--at", "2026/08/21 18:00:00", "--ages"}, "--ages goes with --list"},
        {"ages with passes", {"--sat", "ISS", "--at", "2026/08/21 18:00:00", "--passes", "--ages"},
         "--ages goes with --list"},
        {"a time for the plain list", {"--list", "--at", "2026/08/21 18:00:00"},
         "--at goes with --list only with --ages"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--tle", preset};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_EQ(r.err.rfind(std::string("velmora-calc: ") + c.message, 0), 0u) << c.name << ": " << r.err;
    }
    // Without --at the ages are at the clock's time: after the fixture's
    // moment, so every age is at least as large.
    RunResult now = run({"--tle", preset, "--list", "--ages"});
    ASSERT_EQ(now.exitCode, 0) << now.err;
    const std::vector<std::string> lines = linesOf(now.out);
    const std::vector<Epoch>& epochs = fixture().files.at("TLE.txt");
    ASSERT_EQ(lines.size(), epochs.size() + 1);
    for (std::size_t i = 0; i < epochs.size(); ++i) {
        const double age = std::stod(lines[i].substr(lines[i].rfind(' ') + 1));
        EXPECT_GE(age, std::floor((fixture().atJd - epochs[i].jd) * 10) / 10) << lines[i];
    }
}

// Every object of the pass JSON carries its satellite's element age at --at,
// the standing geostationary satellite's as well.
TEST_F(CalcAges, PassAndTonightJsonCarryTheElementAge) {
    const std::string preset = std::string(VELMORA_DATA_DIR) + "/TLE.txt";
    std::map<std::string, double> epochOf;
    for (const Epoch& e : fixture().files.at("TLE.txt")) epochOf[e.number] = e.jd;
    const std::string at = fixture().atJst;

    RunResult passes = run({"--tle", preset, "--sat", "25544", "--sat", "40267", "--at", at, "--passes", "--json"});
    ASSERT_EQ(passes.exitCode, 0) << passes.err;
    int objects = 0;
    for (const std::string& o : linesOf(passes.out)) {
        if (o.size() < 2) continue;
        ++objects;
        const std::string sat = fieldText(o, "sat");
        const std::string number = sat == "HIMAWARI-8" ? "40267" : "25544";
        expectTenths(fieldText(o, "elementAgeDays"), fixture().atJd - epochOf.at(number), o);
    }
    EXPECT_GT(objects, 10);

    RunResult tonight = run({"--tle", preset, "--tonight", "--at", at, "--json"});
    ASSERT_EQ(tonight.exitCode, 0) << tonight.err;
    objects = 0;
    for (const std::string& o : linesOf(tonight.out)) {
        if (o.size() < 2) continue;
        ++objects;
        expectTenths(fieldText(o, "elementAgeDays"), fixture().atJd - epochOf.at(fieldText(o, "number")), o);
    }
    EXPECT_GT(objects, 5);

    // Over the complete file each pass carries the age of its own set.
    std::map<std::string, double> completeEpochOf;
    for (const Epoch& e : fixture().files.at("TLE_comp.txt")) completeEpochOf[e.number] = e.jd;
    const std::string complete = std::string(VELMORA_DATA_DIR) + "/TLE_comp.txt";
    RunResult whole = run({"--tle", complete, "--tonight", "--at", at, "--json"});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    std::set<std::string> sets;
    for (const std::string& o : linesOf(whole.out)) {
        if (o.size() < 2) continue;
        sets.insert(fieldText(o, "number"));
        expectTenths(fieldText(o, "elementAgeDays"), fixture().atJd - completeEpochOf.at(fieldText(o, "number")), o);
    }
    EXPECT_GT(sets.size(), 1000u);
}

}  // namespace
}  // namespace velmora
