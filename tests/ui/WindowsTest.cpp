/*
 * Checks that the program's windows come up with the right captions, places, colours and defaults,
 * and that their keyboard, close and repaint handling works. Layout tests share one set of
 * windows, built once for the suite, and find controls by object name, so they should only read.
 * Tests that show a window, press keys or close it build their own, which keeps the shared set
 * hidden. Expected places are given in a control's container, with the frame of a picture box
 * taken off. The last test records paint events to see which parts of a picture box are redrawn.
 */
#include "ui/Frm3DZoom.h"
#include "ui/FrmLogo.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace velmora {
namespace {

// Holds one window of each kind by value, so they are built together in the order of the members
// and destroyed in reverse.
struct Windows {
    FrmParameter parameter;
    FrmTrace trace;
    Frm3DZoom zoom;
    FrmSatView satView;
    FrmView view;
    FrmOrbitE orbitE;
    FrmTLE tle;
    FrmTLEDL download;
    FrmLogo logo;

    std::vector<FormWindow*> all() {
        return {&parameter, &trace, &zoom, &satView, &view, &orbitE, &tle, &download, &logo};
    }
    // Looks a window up by object name, the form used in the test tables. An unknown name gives
    // null, which callers have to check before using the result.
    FormWindow* byName(const QString& name) {
        for (FormWindow* w : all()) {
            if (w->objectName() == name) {
                return w;
            }
        }
        return nullptr;
    }
};

// The windows are made once per suite because building all nine for each test would be wasteful.
// The price is shared state: a test here that shows a window or changes a value would affect the
// tests after it.
class WindowsTest : public ::testing::Test {
protected:
    // Runs after main has created the QApplication, which widgets need. A static object holding
    // the windows directly would be built before main, hence the pointer that is filled here.
    static void SetUpTestSuite() { windows = std::make_unique<Windows>(); }
    // Destroys the windows while the QApplication still exists instead of leaving them to static
    // destruction after main.
    static void TearDownTestSuite() { windows.reset(); }
    static std::unique_ptr<Windows> windows;
};
std::unique_ptr<Windows> WindowsTest::windows;

// The caption or text a control shows.
QString shownText(const QObject* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    return {};
}

// Position and size in the coordinates of the control's container; controls
// on a picture count from its drawing area.
QRect layoutGeometry(const QObject* control) {
    // Markers are not widgets and hold their place as real numbers, so they are handled first and
    // rounded to whole pixels.
    if (auto* marker = qobject_cast<const Marker*>(control)) {
        return QRect(qRound(marker->left()), qRound(marker->top()), qRound(marker->width()),
                     qRound(marker->height()));
    }
    auto* widget = qobject_cast<const QWidget*>(control);
    if (!widget) {
        // An object that is neither a marker nor a widget gives an empty rectangle, which fails
        // the comparison instead of crashing.
        return {};
    }
    QRect r = widget->geometry();
    // Qt counts a child's position from the outer corner of the picture box, while the tables
    // count from the drawing area inside its border. Taking off kBorder on both axes turns one
    // into the other; the size stays the same.
    if (qobject_cast<const PictureBox*>(widget->parentWidget())) {
        r.translate(-PictureBox::kBorder, -PictureBox::kBorder);
    }
    return r;
}

TEST_F(WindowsTest, WindowsHaveTheirCaptionsPlacesAndClientSizesAndStartHidden) {
    const struct {
        // Captions contain Japanese text and are decoded as UTF-8 below, whereas object names are
        // plain ASCII and go through QLatin1String.
        const char* name;
        const char* caption;
        QRect placeAndSize;  // left, top of the window; client width, height
    } rows[] = {
        {"frmParameter", "VELMORA", {57, 68, 241, 593}},
        {"frmTrace", "VELMORA (orbit)", {378, 42, 625, 641}},
        {"frm3DZoom", "VELMORA (3D zoom)", {741, 406, 217, 217}},
        {"frmSatView", "衛星からの眺め", {205, 84, 217, 345}},
        {"frmView", "Landmarkからの眺め", {205, 267, 256, 305}},
        {"frmOrbitE", "VELMORA (orbit element)", {260, 170, 577, 497}},
        {"frmTLE", "VELMORA (TLE)", {183, 159, 250, 139}},
        {"frmTLEDL", "VELMORA (TLE download)", {402, 396, 305, 151}},
        {"frmLogo", "VELMORA (logo)", {159, 180, 249, 217}},
    };
    for (const auto& row : rows) {
        FormWindow* w = windows->byName(QLatin1String(row.name));
        // An ASSERT, because the lines below use the pointer.
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption)) << row.name;
        EXPECT_EQ(w->pos(), row.placeAndSize.topLeft()) << row.name;
        EXPECT_EQ(w->size(), row.placeAndSize.size()) << row.name;
        // Holds only as long as no test of this suite shows one of the shared windows.
        EXPECT_FALSE(w->isVisible()) << row.name;
        EXPECT_EQ(w->font().pointSizeF(), 9.0) << row.name;
        EXPECT_TRUE(w->font().bold()) << row.name;
        // Every control lies inside the client area: nothing is cut off.
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(w->rect().contains(child->geometry()))
                << row.name << " cuts off " << child->objectName().toStdString();
        }
    }
}

TEST_F(WindowsTest, ControlsHaveTheirNamesPlacesAndCaptions) {
    // Places and captions of the window layouts, a sample from each window.
    const struct {
        // The window name is part of each row because control names repeat between windows;
        // cmdClose, for example, exists in both frmSatView and frmView.
        const char* window;
        const char* control;
        QRect geometry;
        const char* text;
    } rows[] = {
        {"frmParameter", "lblSatellite", {24, 16, 113, 17}, "対象衛星(最大5個)"},
        {"frmParameter", "lstSatellite", {16, 32, 209, 88}, ""},
        {"frmParameter", "txtSearch", {16, 128, 209, 18}, "検索衛星の文字列(20文字以内)"},
        {"frmParameter", "cmdSearch", {64, 152, 113, 25}, "search"},
        {"frmParameter", "fraMode", {16, 184, 209, 41}, "実行モード"},
        {"frmParameter", "optMode(1)", {96, 16, 105, 17}, "simulation"},
        {"frmParameter", "optInterval(2)", {136, 16, 49, 17}, "30秒"},
        {"frmParameter", "chkSunshine", {32, 304, 177, 25}, "太陽光の陰影(3D)"},
        {"frmParameter", "chkSView", {32, 352, 177, 25}, "衛星からの眺め"},
        {"frmParameter", "scrAV", {16, 24, 145, 17}, ""},
        {"frmParameter", "lblAV", {168, 24, 25, 17}, "30"},
        {"frmParameter", "lblLandmark(1)", {112, 16, 65, 17}, "緯度"},
        {"frmParameter", "txtLandmark(0)", {32, 32, 65, 18}, "137.0"},
        {"frmParameter", "txtLandmark(1)", {112, 32, 65, 18}, "35.0"},
        {"frmParameter", "cmdQuit", {128, 552, 89, 25}, "quit"},
        {"frmTrace", "picMap", {8, 8, 609, 305}, ""},
        {"frmTrace", "lblSIT", {568, 8, 25, 17}, ""},
        {"frmTrace", "pic3D", {8, 320, 305, 305}, ""},
        {"frmTrace", "lblDT(0)", {328, 320, 113, 17}, "現在日時"},
        {"frmTrace", "lblDT(1)", {448, 320, 161, 17}, "yyyy/mm/dd hh:mm:ss"},
        {"frmTrace", "picSatellite", {352, 360, 233, 201}, ""},
        {"frmTrace", "lblInformation(3)", {24, 128, 177, 17}, ""},
        {"frmTrace", "chkMonSize", {352, 576, 145, 17}, "SXGA (1280x1024)"},
        {"frmTrace", "cmdOrbitE", {336, 600, 105, 25}, "orbit element"},
        {"frmTrace", "shaMap(4)", {0, 0, 7, 7}, ""},
        {"frmTrace", "sha3D(8)", {0, 0, 5, 5}, ""},
        {"frm3DZoom", "pic3DZoom", {8, 8, 201, 201}, ""},
        {"frm3DZoom", "sha3Z(0)", {0, 0, 7, 7}, ""},
        {"frmSatView", "fraSat", {8, 216, 201, 41}, "視点衛星"},
        {"frmSatView", "optSat(4)", {152, 16, 31, 17}, "5"},
        {"frmSatView", "lblSatAV", {8, 280, 201, 17}, ""},
        {"frmSatView", "cmdClose", {8, 304, 201, 25}, "close"},
        {"frmView", "picView", {8, 8, 241, 241}, ""},
        {"frmView", "shaView", {0, 0, 237, 237}, ""},
        {"frmView", "shaPlanets(5)", {0, 0, 3, 3}, ""},
        {"frmView", "lblPlanets(5)", {208, 256, 35, 9}, "衛星5"},
        {"frmView", "cmdClose", {8, 272, 241, 25}, "close"},
        {"frmOrbitE", "lblRitem(0)", {16, 32, 113, 17}, "元期(日)"},
        {"frmOrbitE", "lblRitem(13)", {16, 240, 113, 17}, "遠点距離(km)"},
        {"frmOrbitE", "lblRitem(14)", {16, 264, 113, 17}, "平均近点離角(度)"},
        {"frmOrbitE", "lblRitem(24)", {16, 424, 113, 17}, "飛行経路角(度)"},
        {"frmOrbitE", "lblCitem(4)", {488, 16, 73, 17}, "衛星5"},
        {"frmOrbitE", "txtItem(0)", {136, 32, 73, 18}, ""},
        {"frmOrbitE", "txtItem(39)", {224, 264, 73, 18}, ""},
        {"frmOrbitE", "txtItem(124)", {488, 424, 73, 18}, ""},
        {"frmOrbitE", "cmfSave", {400, 456, 73, 25}, "save"},
        {"frmTLE", "fraTLE", {16, 16, 217, 57}, "TLE"},
        {"frmTLE", "optTLE(1)", {112, 16, 89, 17}, "complete"},
        {"frmTLE", "optTLE(2)", {16, 32, 89, 17}, "tarnix"},
        {"frmTLE", "cmdOK", {16, 88, 217, 33}, "OK"},
        {"frmTLEDL", "lblComment", {8, 16, 289, 89}, ""},
        {"frmTLEDL", "cmdYes", {216, 112, 65, 25}, "yes"},
        {"frmLogo", "picLogo", {8, 8, 233, 201}, ""},
        {"frmLogo", "shaCDWN", {16, 176, 9, 9}, ""},
    };
    for (const auto& row : rows) {
        const std::string where = std::string(row.window) + "." + row.control;
        FormWindow* w = windows->byName(QLatin1String(row.window));
        ASSERT_NE(w, nullptr) << where;
        // Searches the whole tree below the window, so controls inside frames and picture boxes
        // are found as well, and as QObject so that markers are included.
        const auto matches = w->findChildren<QObject*>(QLatin1String(row.control));
        // Exactly one match is required: none means a missing or misnamed control, and two would
        // make matches[0] depend on the order of creation.
        ASSERT_EQ(matches.size(), 1) << where;
        EXPECT_EQ(layoutGeometry(matches[0]), row.geometry) << where;
        EXPECT_EQ(shownText(matches[0]), QString::fromUtf8(row.text)) << where;
    }
}

TEST_F(WindowsTest, ControlArraysHaveEveryElementByName) {
    // Arrays need not start at 0: those of frmView run from 1 to 5. For txtItem, 0 to 124 means
    // 125 boxes.
    const struct {
        const char* window;
        const char* array;
        int first;
        int last;
    } rows[] = {
        {"frmParameter", "optMode", 0, 1},   {"frmParameter", "optInterval", 0, 2},
        {"frmParameter", "lblLandmark", 0, 1}, {"frmParameter", "txtLandmark", 0, 1},
        {"frmTrace", "linMap", 0, 5},        {"frmTrace", "shaMap", 0, 8},
        {"frmTrace", "sha3D", 0, 8},         {"frmTrace", "linR", 0, 8},
        {"frmTrace", "lblDT", 0, 1},         {"frmTrace", "lblInformation", 0, 4},
        {"frm3DZoom", "sha3Z", 0, 8},        {"frm3DZoom", "linR", 0, 8},
        {"frmSatView", "shaSV", 0, 8},       {"frmSatView", "optSat", 0, 4},
        {"frmView", "shaPlanets", 1, 5},     {"frmView", "lblPlanets", 1, 5},
        {"frmOrbitE", "lblRitem", 0, 24},    {"frmOrbitE", "lblCitem", 0, 4},
        {"frmOrbitE", "txtItem", 0, 124},    {"frmOrbitE", "lblDT", 0, 1},
        {"frmTLE", "optTLE", 0, 2},
    };
    for (const auto& row : rows) {
        FormWindow* w = windows->byName(QLatin1String(row.window));
        for (int i = row.first; i <= row.last; ++i) {
            const QString name = indexedName(row.array, i);
            EXPECT_EQ(w->findChildren<QObject*>(name).size(), 1)
                << row.window << " " << name.toStdString();
        }
        // Also looks for the index just past the end, such as optMode(2), so an array that has
        // grown by one is noticed.
        EXPECT_TRUE(w->findChildren<QObject*>(indexedName(row.array, row.last + 1)).isEmpty())
            << row.window << " " << row.array << " has too many elements";
    }
}

TEST_F(WindowsTest, ControlPanelDefaults) {
    FrmParameter& p = windows->parameter;
    EXPECT_TRUE(p.optMode[0]->isChecked());
    EXPECT_FALSE(p.optMode[1]->isChecked());
    EXPECT_TRUE(p.optInterval[0]->isChecked());
    EXPECT_TRUE(p.chkRange->isChecked());
    EXPECT_FALSE(p.chkSunshine->isChecked());
    EXPECT_FALSE(p.chkView->isChecked());
    EXPECT_FALSE(p.chkSView->isChecked());
    EXPECT_EQ(p.scrAV->minimum(), -90);
    EXPECT_EQ(p.scrAV->maximum(), 90);
    EXPECT_EQ(p.scrAV->singleStep(), 5);
    EXPECT_EQ(p.scrAV->pageStep(), 30);
    EXPECT_EQ(p.scrAV->value(), 30);
    // The mask drops the vertical part of the alignment, which a line edit carries as well and
    // which does not matter here.
    EXPECT_EQ(p.txtLandmark[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(p.txtLandmark[0]->toolTip(), QStringLiteral("-180～180度"));
    EXPECT_EQ(p.txtLandmark[1]->toolTip(), QStringLiteral("-90～90度"));
    EXPECT_EQ(p.lblSatellite->toolTip(), QStringLiteral("プリセット国産衛星の概要"));
    EXPECT_EQ(p.fraInterval->toolTip(), QStringLiteral("衛星の周回状況を更新表示する間隔"));
    EXPECT_EQ(p.optMode[1]->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    // The timer must be ready but not running; its interval of 60000 milliseconds is one minute.
    EXPECT_FALSE(p.tmrTrace->isActive());
    EXPECT_EQ(p.tmrTrace->interval(), 60000);
}

TEST_F(WindowsTest, DefaultButtonsTimersAndOtherWindowsDefaults) {
    // The default button is the one that Enter presses when no other button has the focus, as the
    // FormWindow test below shows. In the download window it is cmdNo, so a stray Enter does not
    // choose yes.
    EXPECT_EQ(windows->parameter.defaultButton(), windows->parameter.cmdStart);
    EXPECT_EQ(windows->trace.defaultButton(), windows->trace.cmdOrbitE);
    EXPECT_EQ(windows->satView.defaultButton(), windows->satView.cmdClose);
    EXPECT_EQ(windows->view.defaultButton(), windows->view.cmdClose);
    EXPECT_EQ(windows->orbitE.defaultButton(), windows->orbitE.cmdClose);
    EXPECT_EQ(windows->tle.defaultButton(), windows->tle.cmdOK);
    EXPECT_EQ(windows->download.defaultButton(), windows->download.cmdNo);

    EXPECT_FALSE(windows->logo.tmrLogo->isActive());
    EXPECT_EQ(windows->logo.tmrLogo->interval(), 1000);
    EXPECT_FALSE(windows->view.tmrView->isActive());
    EXPECT_EQ(windows->view.tmrView->interval(), 2000);

    EXPECT_TRUE(windows->trace.chkMonSize->isChecked());
    EXPECT_EQ(windows->trace.chkMonSize->toolTip(), QStringLiteral("SXGA対応の画面配置"));
    // isHidden() is used instead of isVisible(), because the window itself is hidden and
    // isVisible() would be false for each of its children. isHidden() tells whether this label was
    // hidden on its own account.
    EXPECT_TRUE(windows->trace.lblSIT->isHidden());
    EXPECT_TRUE(windows->tle.optTLE[0]->isChecked());
    EXPECT_EQ(windows->tle.optTLE[2]->toolTip(), QStringLiteral("TARNIXで作成した衛星"));
    // Radio buttons can all be off as long as none has been chosen, and the window is expected to
    // start that way.
    for (QRadioButton* option : windows->satView.optSat) {
        EXPECT_FALSE(option->isChecked()) << "no viewpoint is chosen at first";
    }
    // Counts from 1 because the labels belong to satellites 1 to 5; the cast avoids a signed index
    // into the array.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(windows->view.lblPlanets[static_cast<std::size_t>(i)]->isHidden());
    }
}

TEST_F(WindowsTest, PictureSurfacesHaveTheirDrawingSizesAndColours) {
    // A drawing is smaller than its box by the border on both sides: picMap is laid out as 609x305
    // and its drawing is 605x301, so the border is 2 pixels. Picture coordinates used elsewhere
    // depend on these sizes.
    const struct {
        const char* name;
        PictureBox* box;
        QSize drawing;
    } rows[] = {
        {"picMap", windows->trace.picMap, {605, 301}},
        {"pic3D", windows->trace.pic3D, {301, 301}},
        {"pic3DZoom", windows->zoom.pic3DZoom, {197, 197}},
        {"picSatView", windows->satView.picSatView, {197, 197}},
        {"picView", windows->view.picView, {237, 237}},
        {"picLogo", windows->logo.picLogo, {229, 197}},
        {"picSatellite", windows->trace.picSatellite, {229, 197}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.box->surface().size(), row.drawing) << row.name;
    }
    EXPECT_EQ(windows->trace.pic3D->surface().backColor(), QColor(Qt::white));
    EXPECT_EQ(windows->zoom.pic3DZoom->surface().backColor(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(windows->satView.picSatView->surface().backColor(), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(windows->view.picView->surface().backColor(), QColor(0x80, 0x80, 0x80));
    // The fill colour is a separate setting from the background; here both are the same grey,
    // while picMap fills with black.
    EXPECT_EQ(windows->view.picView->surface().fillColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(windows->trace.picMap->surface().fillColor(), QColor(Qt::black));
}

TEST_F(WindowsTest, SlotMarkersAndLinesHaveTheirShapesAndColours) {
    const auto& markers = windows->trace.shaMap;
    for (int i = 0; i < 9; ++i) {
        const Marker* m = markers[static_cast<std::size_t>(i)];
        // Slots 1 to 5 are ellipses bordered in their own colour. Slots 0 and 6 to 8 are rounded
        // rectangles with a black border. For all nine the fill has to agree with
        // Palette::markerColor, so the table and the windows cannot drift apart.
        const bool satellite = i >= 1 && i <= 5;
        EXPECT_FALSE(m->isVisible()) << i;
        EXPECT_EQ(m->fillColor(), Palette::markerColor(i)) << i;
        EXPECT_EQ(m->shape(), satellite ? Marker::Shape::Ellipse : Marker::Shape::RoundedRectangle)
            << i;
        EXPECT_EQ(m->borderColor(), satellite ? Palette::markerColor(i) : QColor(Qt::black)) << i;
    }
    for (const LineControl* line : windows->zoom.linR) {
        EXPECT_FALSE(line->isVisible());
    }
    EXPECT_EQ(windows->trace.linR[2]->color(), QColor(0x00, 0x00, 0xFF));

    // Graticule: meridian 0 and parallel 45 of the map.
    const LineControl* meridian = windows->trace.linMap[0];
    EXPECT_TRUE(meridian->isVisible());
    EXPECT_TRUE(meridian->isDotted());
    // Putting the four coordinates into a QLineF compares them in one check. The meridian runs
    // over the full drawing height of 301 at x 303, next to the middle of the 605-pixel width.
    EXPECT_EQ(QLineF(meridian->x1(), meridian->y1(), meridian->x2(), meridian->y2()),
              QLineF(303, 0, 303, 301));
    const LineControl* parallel = windows->trace.linMap[4];
    EXPECT_EQ(QLineF(parallel->x1(), parallel->y1(), parallel->x2(), parallel->y2()),
              QLineF(0, 73, 605, 73));

    const Marker* countdown = windows->logo.shaCDWN;
    EXPECT_TRUE(countdown->isVisible());
    // The countdown marker is open, so only its white border shows and the logo picture can be
    // seen through it.
    EXPECT_FALSE(countdown->isFilled());
    EXPECT_EQ(countdown->borderColor(), QColor(Qt::white));
    const Marker* horizon = windows->view.shaView;
    EXPECT_TRUE(horizon->isVisible());
    EXPECT_EQ(horizon->borderWidth(), 2);
}

TEST_F(WindowsTest, OrbitTableRowsAreColouredAndTintedByKind) {
    FrmOrbitE& table = windows->orbitE;
    const struct {
        const char* name;
        // The boxes are numbered down each column of 25 rows, so an index is 25 * (column - 1) +
        // row: 25 + 13 is row 13 of column 2, and 100 + 15 is row 15 of column 5. The last box is
        // 100 + 24 = 124.
        int box;
        QColor text;
        QColor base;
    } rows[] = {
        {"element row 0, column 1", 0, QColor(0x00, 0x00, 0xFF), QColor(Qt::white)},
        {"element row 13, column 2", 25 + 13, QColor(0x00, 0x00, 0xFF), QColor(0x80, 0xFF, 0xFF)},
        {"state row 14, column 3", 50 + 14, QColor(0xFF, 0x00, 0x00), QColor(Qt::white)},
        {"state row 15, column 5", 100 + 15, QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xC0, 0xC0)},
    };
    for (const auto& row : rows) {
        // Text colour tells the kind of row: blue in the sampled element rows 0 and 13, red in the
        // state rows 14 and 15. Among these, 13 and 15 also have a tinted base, while 0 and 14 are
        // white.
        const QLineEdit* box = table.txtItem[static_cast<std::size_t>(row.box)];
        EXPECT_EQ(box->palette().color(QPalette::Text), row.text) << row.name;
        EXPECT_EQ(box->palette().color(QPalette::Base), row.base) << row.name;
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << row.name;
    }
    EXPECT_EQ(table.lblRitem[15]->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(table.lblCitem[1]->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
}

TEST(FormWindow, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
    // Uses a window of its own, since it is shown and receives key presses that would disturb the
    // shared set.
    FrmTLEDL download;
    download.show();
    QSignalSpy no(download.cmdNo, &QPushButton::clicked);
    QSignalSpy yes(download.cmdYes, &QPushButton::clicked);

    // The key goes to the window itself, so the window has to pass it on to its default button,
    // cmdNo.
    QTest::keyClick(&download, Qt::Key_Return);
    EXPECT_EQ(no.count(), 1);
    EXPECT_EQ(yes.count(), 0);

    // With the focus on cmdYes, Enter must press that button and not the default one as well; the
    // count for cmdNo therefore has to stay at 1.
    download.cmdYes->setFocus();
    QTest::keyClick(download.cmdYes, Qt::Key_Return);
    EXPECT_EQ(yes.count(), 1);
    EXPECT_EQ(no.count(), 1);
}

// What the window system delivers when the user closes a window's frame: a
// spontaneous close event (sendEvent would mark it as the program's own).
void sendFrameClose(QWidget& window, QCloseEvent& event) {
    // The mark must be set before delivery, because the window reads it while handling the event
    // to tell a close by the user from one by the program.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // The cast is needed because event() is protected in QWidget but public in QObject. The call
    // is virtual, so the window's own handler still runs.
    static_cast<QObject&>(window).event(&event);
}

TEST(FormWindow, TheFrameCloseGoesToTheHookWhileTheProgramsOwnCloseHides) {
    FrmTrace trace;
    trace.show();
    int frameCloses = 0;
    // The hook only counts and does not close anything, so the window staying visible below shows
    // that a frame close is left entirely to the hook.
    trace.onFrameClose = [&frameCloses] { ++frameCloses; };

    QCloseEvent fromFrame;
    sendFrameClose(trace, fromFrame);
    EXPECT_EQ(frameCloses, 1);
    EXPECT_TRUE(trace.isVisible());

    // close() sends an event that is not spontaneous. It must skip the hook and hide the window,
    // so the count stays at 1.
    trace.close();
    EXPECT_EQ(frameCloses, 1);
    EXPECT_FALSE(trace.isVisible());

    // No hook is set on this window. The event is inspected afterwards, because its accepted state
    // is what lets a close go ahead.
    FrmView view;
    view.show();
    QCloseEvent unhandled;
    sendFrameClose(view, unhandled);
    EXPECT_TRUE(unhandled.isAccepted()) << "without a hook the frame simply closes the window";
}

TEST(PictureBox, PassesPointerMovesInDrawingPixelsAndTypedCharacters) {
    PictureBox box(609, 305);
    box.show();
    QSignalSpy moves(&box, &PictureBox::pointerMoved);
    QSignalSpy keys(&box, &PictureBox::keyPressed);

    // The position is in widget coordinates; with the border of 2 taken off, (102,52) becomes
    // (100,50) in the drawing.
    QTest::mouseMove(&box, QPoint(102, 52));
    // More than one move may arrive, since showing the window can produce some of its own, so at
    // least one is required and the last is read.
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toDouble(), 100.0);
    EXPECT_EQ(moves.last().at(1).toDouble(), 50.0);

    QTest::keyClick(&box, Qt::Key_Plus, Qt::NoModifier);
    // Shift has no text and Enter has only a control character; neither may be passed on as a
    // typed key.
    QTest::keyClick(&box, Qt::Key_Shift);
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(keys.count(), 1) << "only typed characters, not Shift or Enter";
    EXPECT_EQ(keys.at(0).at(0).toString(), QStringLiteral("+"));
}

// The regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    // Watches without interfering: the base class returns false, so the event still reaches the
    // widget and the painting takes place. The region is stored by value because the event exists
    // only during delivery.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

TEST(PictureBox, RepaintsOnlyWhatChangedAndEveryPixelOfIt) {
    PictureBox box(609, 305);
    box.surface().setBackColor(Qt::white);
    box.show();
    // Waits for the window to appear and then handles what is pending, so that the first full
    // paint is over before the recorder is attached and cannot be counted as a repaint.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    PaintRecorder paints(box);

    // A pixel and a line drawn in one update make one repaint of their tiles.
    box.surface().setPixel(100, 50, Qt::red);
    // Lies well away from the pixel so that the two need separate tiles, and ends at x 340 so that
    // it spans two of them.
    box.surface().line(300, 200, 340, 200, Qt::blue);
    EXPECT_TRUE(paints.regions.empty()) << "nothing is painted while the drawing goes on";
    // Runs the event loop twice because a repaint may be requested only while the first pass
    // handles the change; the second pass then delivers it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPoint border(PictureBox::kBorder, PictureBox::kBorder);
    // Tiles are 32x16. Pixel (100,50) is in the one at (96,48). The line from x 300 to 340 in row
    // 200 touches the tiles at 288 and 320 in the band at 192, together 64x16.
    const QRegion tiles = QRegion(96, 48, 32, 16) + QRegion(288, 192, 64, 16);
    ASSERT_EQ(paints.regions.size(), 1u);
    // Paint regions are in widget coordinates, so the tiles are moved by the border. Equality
    // means that neither the gap between the two areas nor the frame is painted again.
    EXPECT_EQ(paints.regions[0], tiles.translated(border));

    // The box covers its whole area itself, so nothing behind it is painted.
    QImage image(box.size(), QImage::Format_RGB32);
    // Magenta is used nowhere in the box, so any pixel still magenta after rendering was not
    // painted.
    image.fill(Qt::magenta);
    // The flags leave out DrawWindowBackground. Otherwise QWidget could fill the area first and
    // hide a gap in the box's own painting.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixel(QPoint(100, 50) + border), QColor(Qt::red).rgb());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_NE(image.pixel(x, y), QColor(Qt::magenta).rgb()) << "unpainted at " << x << "," << y;
        }
    }

    // Hidden, a box neither composes nor paints; shown again, it paints whole.
    box.hide();
    // Drops the repaint recorded earlier, so the list tells only what happens while the box is
    // hidden.
    paints.regions.clear();
    // Changes the drawing while hidden; this must cause no paint now, and the full paint after
    // showing makes up for it.
    box.surface().setPixel(10, 10, Qt::red);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.regions.empty());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    ASSERT_FALSE(paints.regions.empty());
    // The last paint is examined because showing may cause more than one. Its bounds must be the
    // whole box, since the surface changed while nothing was being painted.
    EXPECT_EQ(paints.regions.back().boundingRect(), box.rect());
}

}  // namespace
}  // namespace velmora
