// Saves a picture of every window, with sample contents, to the folder named
// on the command line, so the layout can be looked at without running the
// program. Run it in a folder that holds the shipped pictures.
#include "ui/Frm3DZoom.h"
#include "ui/FrmLogo.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/FrmTonight.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"
#include "ui/PassListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QStandardItemModel>

#include <cstdio>

using namespace velmora;

namespace {

// The window is shown and its pending events are handled before the grab, so that layout and show
// handlers have run. The file takes its name from objectName(), so two windows with the same name
// would overwrite each other's picture.
void save(QWidget& window, const QDir& dir) {
    window.show();
    QApplication::processEvents();
    const QString path = dir.filePath(window.objectName() + QStringLiteral(".png"));
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Sets the nine markers in a row at height 20, the first at x = 10; with a spacing of 20 the last
// stands at 170. Markers start hidden, so each is switched on here.
void showSlotMarkers(const std::array<Marker*, 9>& markers, double spacing) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        markers[i]->move(10 + spacing * static_cast<double>(i), 20);
        markers[i]->setVisible(true);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication has by now taken Qt's own options, such as -platform, out of argc and argv, so
    // the first argument left is the folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_snapshots OUTPUT-FOLDER\n");
        return 2;
    }
    // The folder has to exist already, since saving a picture creates no folders.
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    FrmParameter parameter;
    // A view does not own its model, so the model lives in main beside the window. appendRow hands
    // each item to the model, which deletes it.
    QStandardItemModel satellites;
    for (const char* name : {"ISS (ZARYA)", "HIMAWARI-9", "MICHIBIKI-1", "IBUKI-2"}) {
        auto* item = new QStandardItem(QString::fromUtf8(name));
        item->setCheckable(true);
        satellites.appendRow(item);
    }
    parameter.lstSatellite->setModel(&satellites);
    save(parameter, dir);

    FrmTrace trace;
    showSlotMarkers(trace.shaMap, 20);
    showSlotMarkers(trace.sha3D, 14);
    trace.pic3D->surface().circle(150, 150, 60, Qt::gray);
    trace.lblInformation[0]->setText(QStringLiteral("太陽赤緯 ： 23.4度"));
    trace.lblInformation[3]->setText(QStringLiteral("日の出時刻 ： 5:12"));
    trace.lblDT[1]->setText(QStringLiteral("2022/7/20 9:5:3"));
    trace.lblSIT->setText(QStringLiteral("12"));
    // On a child of a window that is not up yet, show() only lifts the hidden state; the label
    // appears when save() shows the window.
    trace.lblSIT->show();
    save(trace, dir);

    Frm3DZoom zoom;
    showSlotMarkers(zoom.sha3Z, 18);
    save(zoom, dir);

    FrmSatView satView;
    showSlotMarkers(satView.shaSV, 18);
    satView.lblSatLL->setText(QStringLiteral("緯度：35.3度 経度：-139.7度"));
    satView.lblSatAV->setText(QStringLiteral("高度：408.0km 速度：7.7km/s"));
    save(satView, dir);

    FrmView view;
    for (int i = 1; i <= 5; ++i) {
        view.shaPlanets[static_cast<std::size_t>(i)]->move(40.0 * i, 100);
        view.shaPlanets[static_cast<std::size_t>(i)]->setVisible(true);
        view.lblPlanets[static_cast<std::size_t>(i)]->show();
    }
    save(view, dir);

    FrmOrbitE orbitE;
    for (int r = 0; r < FrmOrbitE::kRows; ++r) {
        orbitE.txtItem[static_cast<std::size_t>(r)]->setText(QStringLiteral("-12345.6789"));
    }
    save(orbitE, dir);

    FrmTLE tle;
    save(tle, dir);

    FrmTLEDL download;
    download.lblComment->setText(QStringLiteral(
        "更新されたTLEﾃﾞｰﾀがあります。\r\nﾀﾞｳﾝﾛｰﾄﾞしますか？\r\n"
        "ﾀﾞｳﾝﾛｰﾄﾞする場合は、一旦ﾌﾟﾛｸﾞﾗﾑが終了します。\r\n"
        "ﾀﾞｳﾝﾛｰﾄﾞの完了後、ﾌﾟﾛｸﾞﾗﾑが再起動されます。\r\n【注】ﾀﾞｳﾝﾛｰﾄﾞする場合は、\r\n"
        " ｢Microsoft .NET Framework 4 (Client Profile)｣\r\nの実装が必要です。"));
    save(download, dir);

    FrmLogo logo;
    save(logo, dir);

    PassListWindow passes;
    const double jd = 2461274.0, second = 1.0 / 86400;
    std::vector<SatellitePasses> searches(3);
    searches[0].name = "ISS (ZARYA)";
    // Six passes, 5700 s apart and 640 s long, the first rising at 21:50:00 JST; the highest point
    // sinks from 56.5 to 16.5 degrees. Passes 0 and 3 are visible and just pass 0 has a magnitude,
    // so the picture holds unseen passes, a visible one with a brightness and a visible one
    // without.
    for (int k = 0; k < 6; ++k) {
        Pass p;
        const double rise = jd + (3000 + 5700 * k) * second;
        p.rise = {rise, 236, 0};
        p.culmination = {rise + 320 * second, 320.5, 56.5 - 8 * k};
        p.set = {rise + 640 * second, 45.1, 0};
        if (k % 3 == 0) p.visible = Pass::Span{rise + 60 * second, rise + 400 * second};
        if (k == 0) p.magnitude = -1.2;
        searches[0].result.passes.push_back(p);
    }
    searches[1].name = "HIMAWARI-9";
    searches[1].result.alwaysAbove = PassPoint{jd, 178.1, 48.6};
    searches[2].name = "ARASE";
    // The ISS's elements a month old: the heading warns.
    passes.showPasses({139.6917, 35.6895, jd, 3, ElementAge{29.6, true}}, searches);
    save(passes, dir);

    FrmTonight tonight;
    tonight.showSearching(139.6917, 35.6895, jd, 16069);
    std::vector<TonightRow> rows;
    const char* names[] = {"ISS (ZARYA)", "CSS (TIANHE)", "HST", "STARLINK-1008", "NOAA 20 (JPSS-1)"};
    // Each row lasts 300 s and starts 2400 s after the one before, with its point 120 s in. Rows
    // 1, 3 and 4 stay without a magnitude.
    for (int k = 0; k < 5; ++k) {
        const double from = jd + (1200 + 2400 * k) * second;
        TonightRow row{QString::fromUtf8(names[k]), QStringLiteral("%1").arg(25544 + 7 * k), k, from,
                       from + 300 * second, PassPoint{from + 120 * second, 40.0 * k, 30.0 + 9 * k}, std::nullopt,
                       ElementAge{3.2 + k, false}};
        if (k == 0) row.magnitude = -2.3;
        if (k == 2) row.magnitude = 1.8;
        rows.push_back(row);
    }
    // The box is set before the rows are handed over. They are moved out of the vector, which is
    // not used again.
    tonight.chkUnknownMagnitude->setChecked(true);
    tonight.showFound(std::move(rows), {0, {}, 912, 0, false});
    save(tonight, dir);
    return 0;
}
