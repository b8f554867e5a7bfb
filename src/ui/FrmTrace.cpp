/*
 * Builds the main tracking display: a world map with graticule and markers, a second view with
 * markers and lines, the date line, an information panel and the command buttons. The constructor
 * only lays these out; the public members let other code move the markers and fill the labels as
 * tracking goes on. The window's context menu offers two orbit models, and showModel makes its
 * check mark and the window title agree with the model in use. Neither item is checked until
 * showModel is called, so it has to run once at the start as well as after each change.
 */
#include "ui/FrmTrace.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QPushButton>

namespace velmora {

namespace {

// Pictures shipped in the program's folder.
const char* const kDayMapFile = "w_map_605_301_w.jpg";
const char* const kInfoPanelFile = "info_panel.png";

const char* const kCaption = "VELMORA (orbit)";
// These are only marked for translation here and translated where they are used, since constants
// are initialised before the program can install a translator.
const char* const kAccurateItem = QT_TRANSLATE_NOOP("FrmTrace", "精密計算 (SGP4)");
const char* const kClassicItem = QT_TRANSLATE_NOOP("FrmTrace", "簡易モデル (計算例)");
const char* const kClassicTitle = QT_TRANSLATE_NOOP("FrmTrace", "簡易モデル");

// A dark panel keeps the white information text readable without its picture.
const QColor kInfoPanelBack(0x10, 0x20, 0x40);

}  // namespace

FrmTrace::FrmTrace()
    : FormWindow(QStringLiteral("frmTrace"), QString::fromUtf8(kCaption), 378, 42, 625, 641) {
    // The exclusive group unchecks one model when the other is checked, which showModel relies on.
    // The window owns the group, and the group owns both actions.
    auto* models = new QActionGroup(this);
    models->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    mnuAccurate = models->addAction(QCoreApplication::translate("FrmTrace", kAccurateItem));
    mnuAccurate->setObjectName(QStringLiteral("mnuAccurate"));
    mnuClassic = models->addAction(QCoreApplication::translate("FrmTrace", kClassicItem));
    mnuClassic->setObjectName(QStringLiteral("mnuClassic"));
    // Adding the items to the window itself is what fills its context menu: under the policy set
    // below, Qt builds the menu from the widget's own actions.
    for (QAction* item : models->actions()) {
        item->setCheckable(true);
        addAction(item);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    picMap = placed(new PictureBox(609, 305, this), QStringLiteral("picMap"),
                    QRect(8, 8, 609, 305));
    Surface& map = picMap->surface();
    map.setFillColor(Qt::black);
    map.loadPicture(QLatin1String(kDayMapFile));
    // Lets the map take the keyboard focus by click or Tab, so that key presses can reach it.
    picMap->setFocusPolicy(Qt::StrongFocus);

    // Graticule: meridians 0, -90, 90 and parallels 0, 45, -45.
    const int meridians[3] = {303, 151, 454};
    // Both outer parallels lie 76 pixels from the equator at 149. As y grows downwards, 45° north
    // is 149 - 76 = 73 and 45° south is 225. The meridians are quarters of the map's 605 pixels,
    // rounded: 151.25, 302.5 and 453.75.
    const int parallels[3] = {149, 73, 225};
    // Each pass adds one meridian and one parallel, three slots apart: for i = 1, linMap[1] is the
    // vertical line at x = 151 and linMap[4] the horizontal one at y = 73.
    for (int i = 0; i < 3; ++i) {
        linMap[static_cast<std::size_t>(i)] = map.addLine(indexedName("linMap", i));
        linMap[static_cast<std::size_t>(i)]->setPoints(meridians[i], 0, meridians[i], 301);
        linMap[static_cast<std::size_t>(i + 3)] = map.addLine(indexedName("linMap", i + 3));
        linMap[static_cast<std::size_t>(i + 3)]->setPoints(0, parallels[i], 605, parallels[i]);
    }
    for (LineControl* line : linMap) {
        line->setColor(QColor(0x00, 0x00, 0xFF));
        line->setDotted(true);
        line->setVisible(true);
    }
    shaMap = addSlotMarkers(map, "shaMap", 7);

    // A child of the map rather than of the window, so its position counts from the map's corner.
    // It starts hidden.
    lblSIT = new QLabel(picMap);
    lblSIT->setObjectName(QStringLiteral("lblSIT"));
    picMap->placeChild(lblSIT, 568, 8, 25, 17);
    lblSIT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSIT->setToolTip(QCoreApplication::translate("FrmTrace", "simulationモードのタイマー値"));
    lblSIT->hide();

    pic3D = placed(new PictureBox(305, 305, this), QStringLiteral("pic3D"),
                   QRect(8, 320, 305, 305));
    Surface& view3d = pic3D->surface();
    view3d.setBackColor(Qt::white);
    sha3D = addSlotMarkers(view3d, "sha3D", 5);
    linR = addSlotLines(view3d, "linR");

    lblDT[0] = placed(new QLabel(QCoreApplication::translate("FrmTrace", "現在日時"), this), indexedName("lblDT", 0),
                      QRect(328, 320, 113, 17));
    lblDT[0]->setFont(smallFont());
    setTextColor(lblDT[0], QColor(0x40, 0x40, 0x40));
    // The text is a placeholder in the format of the date and time, seen until the first real
    // value replaces it.
    lblDT[1] = placed(new QLabel(QStringLiteral("yyyy/mm/dd hh:mm:ss"), this),
                      indexedName("lblDT", 1), QRect(448, 320, 161, 17));
    skipTextShaping(lblDT[1]);

    picSatellite = placed(new PictureBox(233, 201, this), QStringLiteral("picSatellite"),
                          QRect(352, 360, 233, 201));
    picSatellite->surface().setBackColor(kInfoPanelBack);
    picSatellite->surface().loadPicture(QLatin1String(kInfoPanelFile));
    // Lines are 16 pixels apart except for a gap of 24 between the third and the fourth, which
    // sets the last two off as a group.
    const int infoTops[5] = {72, 88, 104, 128, 144};
    for (int i = 0; i < 5; ++i) {
        QLabel* label = new QLabel(picSatellite);
        label->setObjectName(indexedName("lblInformation", i));
        picSatellite->placeChild(label, 24, infoTops[i], 177, 17);
        setTextColor(label, Qt::white);
        skipTextShaping(label);
        lblInformation[static_cast<std::size_t>(i)] = label;
    }

    chkMonSize = placed(new QCheckBox(QStringLiteral("SXGA (1280x1024)"), this),
                        QStringLiteral("chkMonSize"), QRect(352, 576, 145, 17));
    chkMonSize->setChecked(true);
    chkMonSize->setToolTip(QCoreApplication::translate("FrmTrace", "SXGA対応の画面配置"));

    cmdOrbitE = placed(new QPushButton(QStringLiteral("orbit element"), this),
                       QStringLiteral("cmdOrbitE"), QRect(336, 600, 105, 25));
    cmdStop = placed(new QPushButton(QStringLiteral("stop"), this), QStringLiteral("cmdStop"),
                     QRect(456, 600, 65, 25));
    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(536, 600, 65, 25));
    setDefaultButton(cmdOrbitE);
}

// Safe to repeat, as the title is rebuilt from the plain caption each time and cannot collect
// suffixes. Any model other than Classic counts as the accurate one. setChecked emits toggled but
// not triggered, so a handler on triggered is not called back from here.
void FrmTrace::showModel(OrbitModel model) {
    const bool classic = model == OrbitModel::Classic;
    QString title = QString::fromUtf8(kCaption);
    if (classic) title += QStringLiteral(" - ") + QCoreApplication::translate("FrmTrace", kClassicTitle);
    setWindowTitle(title);
    (classic ? mnuClassic : mnuAccurate)->setChecked(true);
}

}  // namespace velmora
