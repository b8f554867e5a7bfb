// The pass list window filled with passes made up for the test. Times: JD
// 2461274.0 is 2026/08/21 12:00:00 UT, 21:00:00 JST.
#include "ui/PassListWindow.h"
#include "ui/Palette.h"
#include "ui/PassTexts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace velmora {
namespace {

constexpr double kJd = 2461274.0;
// One second as a fraction of a day. A Julian date of this size is stored in steps of about 40
// microseconds, so a time built from whole seconds can land a hair before or after the second it
// names.
constexpr double kSecond = 1.0 / 86400;

PassPoint at(double seconds, double azimuth, double elevation = 0) {
    return {kJd + seconds * kSecond, azimuth, elevation};
}

// The culmination falls halfway between rise and set: pass(600, 1200, ...) culminates at 900 s,
// 21:15:00 JST. The azimuths are the same for each pass, 225, 135 and 45 degrees, and the
// magnitude stays unset until a test fills it in.
Pass pass(double riseSec, double setSec, double maxElevation, std::optional<Pass::Span> visible = {}) {
    Pass p;
    p.rise = at(riseSec, 225);
    p.culmination = at((riseSec + setSec) / 2, 135, maxElevation);
    p.set = at(setSec, 45);
    p.visible = visible;
    return p;
}

// A cell without an item gives a null QString, which compares equal to an empty one, so a missing
// item and a blank cell count as the same.
QString text(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

TEST(compassText, NamesTheNearestOfSixteenOrEightPointsAndTheDegrees) {
    struct Case { double azimuth; int points; const char* expected; };
    // Several values straddle the borders between points. With 16 points each spans 22.5 degrees,
    // so north ends at 11.25: 11.2 and 11.3 both print 11° yet differ in name, because the name
    // comes from the unrounded azimuth. With 8 points a border value belongs to the next point, as
    // 22.5 and 337.5 do. 359.6 rounds to 360 and has to be written as 0°.
    const Case cases[] = {
        {0, 16, "北 0°"},          {11.2, 16, "北 11°"},      {11.3, 16, "北北東 11°"}, {90, 16, "東 90°"},
        {181.9, 16, "南 182°"},    {236.0, 16, "南西 236°"}, {348.7, 16, "北北西 349°"}, {359.6, 16, "北 0°"},
        {0, 8, "北 0°"},           {22.4, 8, "北 22°"},       {22.5, 8, "北東 23°"},    {90, 8, "東 90°"},
        {135, 8, "南東 135°"},     {180, 8, "南 180°"},       {225, 8, "南西 225°"},    {270, 8, "西 270°"},
        {316.2, 8, "北西 316°"},   {337.4, 8, "北西 337°"},   {337.5, 8, "北 338°"},    {359.6, 8, "北 0°"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compassText(c.azimuth, c.points), QString::fromUtf8(c.expected)) << c.azimuth << " " << c.points;
    }
}

TEST(PassListWindow, ListsPassesInTimeOrderWithJapaneseColumnsAndVisiblePassesMarked) {
    PassListWindow window;
    std::vector<SatellitePasses> searches(4);
    searches[0].name = "ISS (ZARYA)";
    searches[0].result.passes = {pass(600, 1200, 56.46, Pass::Span{kJd + 700 * kSecond, kJd + 1100 * kSecond}),
                                 pass(6600, 7000, 4.5)};
    searches[0].result.passes[0].magnitude = -2.7;
    searches[1].name = "HIMAWARI-9";
    // There is no rise or set here, just a position; this satellite gets one row ahead of the
    // timed passes. ARASE, with neither passes nor a position, gets the last row.
    searches[1].result.alwaysAbove = at(0, 178.1, 48.6);
    searches[2].name = "ALOS-2 (DAICHI-2)";
    // The first pass has no visible span, the second has one but no magnitude. These are the two
    // cases without a number in the brightness column: blank and a question mark.
    searches[2].result.passes = {pass(3000, 3500, 20), pass(9000, 9500, 30, Pass::Span{kJd + 9100 * kSecond,
                                                                                 kJd + 9200 * kSecond})};
    searches[3].name = "ARASE";
    window.showPasses({139.6917, 35.6895, kJd, 3, std::nullopt}, searches);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("今後の通過"));
    EXPECT_EQ(window.lblHeading->text(), QStringLiteral("Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 21:00 から 3 日間"));
    const QTableWidget& table = *window.tblPasses;
    const QStringList titles = {"衛星", "出現 (JST)", "方位", "最大仰角", "方位", "仰角", "消失", "方位", "可視", "明るさ"};
    ASSERT_EQ(table.columnCount(), titles.size());
    for (int c = 0; c < table.columnCount(); ++c) EXPECT_EQ(table.horizontalHeaderItem(c)->text(), titles[c]);

    ASSERT_EQ(table.rowCount(), 6);
    const QStringList names = {"HIMAWARI-9", "ISS (ZARYA)", "ALOS-2 (DAICHI-2)", "ISS (ZARYA)", "ALOS-2 (DAICHI-2)",
                               "ARASE"};
    // The colour follows the satellite's place in searches, counted from 1, and not the row: the
    // ISS uses slot 1 in both row 1 and row 3.
    const int slotOf[] = {2, 1, 3, 1, 3, 4};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(text(table, row, 0), names[row]) << row;
        EXPECT_EQ(table.item(row, 0)->foreground().color(), Palette::markerColor(slotOf[row])) << row;
    }
    EXPECT_EQ(text(table, 0, 1), QStringLiteral("常に地平線上 (南 178° 仰角 48.6°)"));
    EXPECT_EQ(table.columnSpan(0, 1), 9);

    // The first ISS pass: 21:10:00 to 21:20:00, seen from 21:11:40 to 21:18:20.
    const QStringList first = {"08/21 21:10:00", "南西 225°", "21:15:00", "南東 135°", "56.5°",
                               "21:20:00",       "北東 45°",  "◎ 21:11:40〜21:18:20", "-2.7"};
    // Column 0 holds the name, so column c is compared with entry c - 1. The 56.46 degrees come
    // out rounded to one decimal.
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(text(table, 1, c), first[c - 1]) << c;
    EXPECT_NE(table.item(1, 3)->background().color(), table.item(2, 3)->background().color())
        << "a visible pass stands out";
    EXPECT_EQ(text(table, 2, 1), QStringLiteral("08/21 21:50:00"));
    EXPECT_EQ(text(table, 2, 8), QString());
    EXPECT_EQ(text(table, 2, 9), QString()) << "no brightness for a pass that cannot be seen";
    EXPECT_EQ(text(table, 3, 1), QStringLiteral("08/21 22:50:00"));
    EXPECT_EQ(text(table, 3, 9), QString());
    EXPECT_EQ(text(table, 4, 9), QStringLiteral("?")) << "visible, with no standard magnitude";
    EXPECT_EQ(text(table, 5, 1), QStringLiteral("この期間に地平線上に現れません"));
}

TEST(PassListWindow, RefillingReplacesTheListAndNotesWherePropagationStopped) {
    PassListWindow window;
    std::vector<SatellitePasses> searches(1);
    searches[0].name = "DECAYING";
    searches[0].result.passes = {pass(600, 1200, 30), pass(6600, 7000, 10)};
    window.showPasses({137, 35, kJd, 3, std::nullopt}, searches);
    ASSERT_EQ(window.tblPasses->rowCount(), 2);

    // Both fillings give two rows, so the row count alone would not show a replacement; the text
    // of row 1 does. 5000 s after 21:00:00 is 22:23:20.
    searches[0].result.passes.resize(1);
    searches[0].result.failedJd = kJd + 5000 * kSecond;
    window.showPasses({137, 35, kJd, 3, std::nullopt}, searches);
    ASSERT_EQ(window.tblPasses->rowCount(), 2);
    EXPECT_EQ(text(*window.tblPasses, 0, 1), QStringLiteral("08/21 21:10:00"));
    EXPECT_EQ(text(*window.tblPasses, 1, 1), QStringLiteral("08/21 22:23:20 以降は軌道を計算できません"));
    EXPECT_EQ(window.tblPasses->columnSpan(0, 1), 1) << "no span is left over from the earlier list";
}

TEST(PassListWindow, CloseButtonClosesTheWindow) {
    PassListWindow window;
    window.show();
    window.cmdClose->click();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace velmora
