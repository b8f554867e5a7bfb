// The orbit element window on the real windows: the refresh of every update,
// opening it from the orbit window, saving it and closing it. Expected
// values: the table's own texts for the slots (tested in ElementTableTest),
// the saved bytes of velmora-calc for the same run, the clock frozen at
// 2026-08-21 04:00:00 JST and the preset element file, whose first rows are
// ISS (ZARYA) 25544, HIMAWARI-8 40267, HIMAWARI-9 41836,
// QZS-1R (MICHIBIKI-1R) 49336 and QZS-2 (MICHIBIKI-2) 42738.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TrackingFixture.h"
#include "elements/ElementTable.h"
#include "platform/TextFile.h"

extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::Box;
using testing::boxesOf;

constexpr int kRows = FrmOrbitE::kRows;
const char* const kCatalogNumbers[] = {"25544", "40267", "41836", "49336", "42738"};

// The file's lines without their CR LF, each split at its commas (no text of
// the table holds a comma).
std::vector<std::vector<std::string>> csvLines(const std::string& bytes) {
    std::vector<std::vector<std::string>> lines;
    const std::string text = cp932ToUtf8(bytes);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        std::vector<std::string> fields;
        std::size_t from = start;
        while (true) {
            const std::size_t comma = text.find(',', from);
            if (comma == std::string::npos || comma > end) {
                fields.push_back(text.substr(from, end - from));
                break;
            }
            fields.push_back(text.substr(from, comma - from));
            from = comma + 1;
        }
        lines.push_back(fields);
        start = end + 2;
    }
    return lines;
}

class ElementTableWindowTest : public testing::TrackingFixture {
protected:
    FrmOrbitE& table() { return app_->frmOrbitE(); }
    QLineEdit& box(int slot, int row) { return *table().txtItem[static_cast<std::size_t>(kRows * (slot - 1) + row)]; }
    QLabel& caption(int slot) { return *table().lblCitem[static_cast<std::size_t>(slot - 1)]; }
    bool columnShown(int slot) {
        bool shown = caption(slot).isVisibleTo(&table());
        for (int r = 0; r < kRows; ++r) EXPECT_EQ(box(slot, r).isVisibleTo(&table()), shown) << "row " << r;
        return shown;
    }

    void startWith(int count, bool simulation = false) {
        for (int row = 0; row < count; ++row) tickItem(row);
        if (simulation) chooseSimulation();
        startTracking();
        ASSERT_EQ(boxesOf(probe_), std::vector<Box>{});
        ASSERT_EQ(state().TrackedCount, count);
    }

    // The tracked columns show their slots' current texts; the others are as
    // the window is created.
    void expectFilledAsComputed() {
        for (int s = 1; s <= 5; ++s) {
            SCOPED_TRACE("column " + std::to_string(s));
            const bool tracked = s <= state().TrackedCount;
            const ColumnTexts texts = columnTexts(state().TrackSlot[s]);
            EXPECT_EQ(caption(s).text().toStdString(),
                      tracked ? columnCaption(state().TrackSlot[s].name) : "衛星" + std::to_string(s));
            for (int r = 0; r < kRows; ++r) {
                EXPECT_EQ(box(s, r).text().toStdString(), tracked ? texts[static_cast<std::size_t>(r)] : "")
                    << "row " << r;
            }
        }
    }

    // Files of the program's folder the test did not put there.
    std::vector<std::string> savedNames() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "TLE.txt" && name != "TLE_comp.txt" && name != "planets2.csv") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // velmora-calc's CSV for the first `count` preset satellites, the run
    // started at `start` and shown at `at` (real mode without `steps`).
    std::string calculatorCsv(int count, const char* start, const char* at, int steps = 0) {
        std::vector<std::string> args{VELMORA_CALC_PATH, "--tle", (folder_ / "TLE.txt").string()};
        for (int i = 0; i < count; ++i) {
            args.push_back("--sat");
            args.push_back(kCatalogNumbers[i]);
        }
        args.insert(args.end(), {"--start", start, "--at", at, "--csv", "--out", calcOut_.string()});
        if (steps > 0) args.insert(args.end(), {"--steps", std::to_string(steps), "--step-min", "1"});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, VELMORA_CALC_PATH, nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
        EXPECT_EQ(status, 0) << "velmora-calc failed";
        std::string bytes = calcOutFolder_.read("calc.csv");
        return bytes;
    }

    testing::TempFolder calcOutFolder_;
    fs::path calcOut_ = calcOutFolder_ / "calc.csv";
};

TEST_F(ElementTableWindowTest, EveryUpdateFillsTheTrackedColumnsWhileTheWindowIsHidden) {
    startWith(3);
    EXPECT_FALSE(table().isVisible());
    EXPECT_EQ(table().lblDT[1]->text(), "2026/8/21 4:0:0");
    EXPECT_EQ(caption(1).text(), "ISS (ZARYA");
    EXPECT_EQ(box(1, 0).text(), "26233.533") << "the element set's epoch";
    for (int s = 1; s <= 5; ++s) EXPECT_TRUE(columnShown(s)) << "column " << s;
    expectFilledAsComputed();

    const std::string longitudeBefore = box(1, 21).text().toStdString();
    clock_ += std::chrono::minutes(5);
    runTicks(1);
    EXPECT_EQ(table().lblDT[1]->text(), "2026/8/21 4:5:0");
    EXPECT_NE(box(1, 21).text().toStdString(), longitudeBefore) << "the ISS moved on in five minutes";
    expectFilledAsComputed();
}

TEST_F(ElementTableWindowTest, OpeningShowsTheTimeAndHidesTheUntrackedColumns) {
    for (int count : {1, 3, 5}) {
        SCOPED_TRACE(std::to_string(count) + " tracked");
        freshApplication();
        startWith(count);
        clock_ += std::chrono::seconds(7);
        trace().lblDT[1]->clear();
        click(trace().cmdOrbitE);
        EXPECT_TRUE(table().isVisible());
        EXPECT_EQ(trace().lblDT[1]->text(), "2026/8/21 4:0:0") << "the time of the last update, not the clock";
        EXPECT_EQ(table().lblDT[1]->text(), "2026/8/21 4:0:0");
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(columnShown(s), s <= count) << "column " << s;
        expectFilledAsComputed();
        clock_ -= std::chrono::seconds(7);
    }
}

// However the window goes, it loses its contents and the hidden columns: the
// next update fills it again, hidden, with every column back. Its own close
// hands the focus to the zoom view.
TEST_F(ElementTableWindowTest, ClosingUnloadsTheWindowAndTheNextUpdateRefillsIt) {
    const struct {
        const char* name;
        std::function<void()> close;
        bool zoomFocused;
    } cases[] = {
        {"its close button", [this] { click(table().cmdClose); }, true},
        {"its window frame", [this] { table().onFrameClose(); }, true},
        {"the orbit window's close", [this] { click(trace().cmdClose); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        startWith(3);
        click(trace().cmdOrbitE);
        ASSERT_FALSE(columnShown(4));
        box(2, 3).setText("typed");

        c.close();
        EXPECT_FALSE(table().isVisible());
        EXPECT_EQ(table().lblDT[1]->text(), "yyyy/mm/dd hh:mm:ss");
        for (int s = 1; s <= 5; ++s) {
            EXPECT_TRUE(columnShown(s)) << "column " << s;
            EXPECT_EQ(caption(s).text().toStdString(), "衛星" + std::to_string(s));
            for (int r = 0; r < kRows; ++r) EXPECT_TRUE(box(s, r).text().isEmpty()) << s << "," << r;
        }
        if (c.zoomFocused) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&app_->frm3DZoom()));
            runTicks(1);
            EXPECT_FALSE(table().isVisible()) << "an update does not show the window";
            EXPECT_EQ(table().lblDT[1]->text(), "2026/8/21 4:0:0");
            EXPECT_TRUE(columnShown(4));
            expectFilledAsComputed();
        }
    }
}

// The saved file is the calculator's for the same run, byte for byte: the
// same names, the same time and every text as the boxes show it.
TEST_F(ElementTableWindowTest, SavedFileHasTheCalculatorsBytes) {
    const struct {
        const char* name;
        int count;
        bool simulation;
        int ticks;
        const char* file;
        const char* calcAt;  // simulation: the update before the saved one
        int calcSteps;
    } cases[] = {
        {"real mode, three satellites", 3, false, 0, "velmora#20260821040000.csv", "2026/08/21 04:00:00", 0},
        {"simulation, five satellites", 5, true, 2, "velmora#20260821040300.csv", "2026/08/21 04:02:00", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        startWith(c.count, c.simulation);
        runTicks(c.ticks);
        click(trace().cmdOrbitE);
        click(table().cmfSave);
        EXPECT_TRUE(probe_.messages().empty());
        ASSERT_EQ(savedNames(), std::vector<std::string>{c.file});
        const std::string saved = folder_.read(c.file);
        EXPECT_EQ(saved, calculatorCsv(c.count, "2026/08/21 04:00:00", c.calcAt, c.calcSteps));

        const auto lines = csvLines(saved);
        ASSERT_EQ(lines.size(), 28u);
        EXPECT_EQ(lines[1], std::vector<std::string>{"\"\""});
        EXPECT_EQ(lines[2][1], "\"ISS (ZARYA\"") << "the caption, cut to ten characters";
        for (std::size_t i = 2; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), static_cast<std::size_t>(1 + c.count)) << "line " << i + 1;
        }
        fs::remove(folder_ / c.file);
    }
}

// In simulation the file and its first line carry the simulated time, here
// 33 minutes ahead of the clock.
TEST_F(ElementTableWindowTest, SimulationNamesTheFileByTheSimulatedTime) {
    startWith(1, true);
    QTest::keyClick(trace().picMap, Qt::Key_Plus);
    runTicks(16);
    click(trace().cmdOrbitE);
    click(table().cmfSave);
    ASSERT_EQ(savedNames(), std::vector<std::string>{"velmora#20260821043300.csv"});
    EXPECT_EQ(csvLines(folder_.read("velmora#20260821043300.csv"))[0],
              std::vector<std::string>{"\"日時  2026/8/21 4:33:0\""});
}

// What the user typed is saved as typed; the next update puts the computed
// text back, and a save at the same time replaces the earlier file.
TEST_F(ElementTableWindowTest, AnEditedBoxIsSavedAsEditedUntilTheNextUpdate) {
    startWith(2, true);
    click(trace().cmdOrbitE);
    box(2, 21).selectAll();
    QTest::keyClicks(&box(2, 21), QStringLiteral("-45.5"));
    ASSERT_EQ(box(2, 21).text(), "-45.5");

    click(table().cmfSave);
    const char* const file = "velmora#20260821040100.csv";
    auto lines = csvLines(folder_.read(file));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[3 + 21], (std::vector<std::string>{"\"経度(度)\"", "\"" + box(1, 21).text().toStdString() + "\"",
                                                        "\"-45.5\""}));
    EXPECT_EQ(lines[3 + 20][2], "\"" + box(2, 20).text().toStdString() + "\"") << "the other boxes as shown";

    // Saved again at the same simulated time, the file is replaced.
    box(2, 21).setText("0.0000");
    click(table().cmfSave);
    EXPECT_EQ(csvLines(folder_.read(file))[3 + 21][2], "\"0.0000\"");
    EXPECT_EQ(savedNames(), std::vector<std::string>{file});

    // The inclination stays put between updates, and an edit of it goes too.
    box(2, 2).setText("typed");
    runTicks(1);
    EXPECT_NE(box(2, 21).text(), "0.0000");
    EXPECT_NE(box(2, 2).text(), "typed");
    expectFilledAsComputed();
}

// The single writer that stops the save: nothing but the message box happens,
// no file appears, no tick runs behind the box and tracking goes on after it.
struct SaveOutcome {
    std::vector<Box> boxes;
    bool tickRanBehindBox = false;
};

class UnwritableSaveTest : public ElementTableWindowTest {
protected:
    SaveOutcome clickSave() {
        SaveOutcome outcome;
        probe_.whileOpen = [&] {
            const QString before = table().lblDT[1]->text();
            tracking().tick();
            outcome.tickRanBehindBox = table().lblDT[1]->text() != before;
        };
        click(table().cmfSave);
        probe_.whileOpen = nullptr;
        outcome.boxes = boxesOf(probe_);
        return outcome;
    }

    // Root writes into a read-only folder, so as root the save runs in a
    // child process that first becomes the ordinary user "nobody". What the
    // child's save recorded comes back through a pipe.
    SaveOutcome clickSaveAsOrdinaryUser() {
        if (::geteuid() != 0) return clickSave();
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            std::string report = "could not become an ordinary user";
            if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
                const SaveOutcome outcome = clickSave();
                report = outcome.tickRanBehindBox ? "tick" : "no tick";
                for (const Box& b : outcome.boxes) report += "\n" + b.kind + "\n" + b.title + "\n" + b.text;
            }
            [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], report.data(), report.size());
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        std::string report;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);

        SaveOutcome outcome;
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
            parts.push_back(report.substr(start, end - start));
        }
        parts.push_back(report.substr(start));
        EXPECT_TRUE(parts[0] == "tick" || parts[0] == "no tick") << parts[0];
        outcome.tickRanBehindBox = parts[0] == "tick";
        // The message itself spans lines: kind, title, then the rest.
        if (parts.size() >= 4) {
            std::string text = parts[3];
            for (std::size_t i = 4; i < parts.size(); ++i) text += "\n" + parts[i];
            outcome.boxes.push_back({parts[1], text, parts[2]});
        }
        return outcome;
    }
};

TEST_F(UnwritableSaveTest, TheErrorBoxNamesTheFileAndTheReasonAndNothingElseChanges) {
    const std::string file = "velmora#20260821040000.csv";
    const struct {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
        bool asOrdinaryUser;
        const char* reason;
    } cases[] = {
        {"a folder of that name", [&] { fs::create_directory(folder_ / file); },
         [&] { fs::remove(folder_ / file); }, false,
         "ファイルを作成できません(同じ名前のフォルダがあるなど)。(ｺｰﾄﾞ 75)"},
        {"a read-only folder",
         [&] { fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::remove);
               fs::permissions(folder_.path(), fs::perms::others_read | fs::perms::others_exec,
                               fs::perm_options::add); },
         [&] { fs::permissions(folder_.path(), fs::perms::owner_write, fs::perm_options::add); }, true,
         "書き込みが許可されていません。(ｺｰﾄﾞ 70)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        startWith(2);
        click(trace().cmdOrbitE);
        box(1, 2).setText("typed");
        const std::vector<std::string> before = savedNames();
        c.block();
        const std::vector<std::string> blocked = savedNames();

        const SaveOutcome outcome = c.asOrdinaryUser ? clickSaveAsOrdinaryUser() : clickSave();
        const std::string path = (folder_ / file).string();
        EXPECT_EQ(outcome.boxes,
                  (std::vector<Box>{{"error", "次のファイルを保存できませんでした。\n" + path + "\n" + c.reason, "error"}}));
        EXPECT_FALSE(outcome.tickRanBehindBox);
        EXPECT_EQ(savedNames(), blocked) << "no file, no temporary file";
        c.unblock();

        EXPECT_TRUE(panel().tmrTrace->isActive());
        EXPECT_TRUE(table().isVisible());
        EXPECT_EQ(box(1, 2).text(), "typed");
        probe_.clear();
        click(table().cmfSave);
        EXPECT_TRUE(probe_.messages().empty());
        EXPECT_EQ(savedNames(), std::vector<std::string>{file}) << "the same save works once the way is free";
        fs::remove(folder_ / file);
    }
}

}  // namespace
}  // namespace velmora
