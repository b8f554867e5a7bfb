/*
 * Builds the settings window from top to bottom: satellite list and search, run mode, update
 * interval, view options, tilt, landmark and command buttons. The constructor sets only layout and
 * starting values; it connects no signals, so the controls do nothing by themselves until other
 * code attaches to them. Two context menu actions are made at the end, one owned by the list and
 * one by the window. contextMenuEvent chooses between them when a right-click reaches the window.
 */
#include "ui/FrmParameter.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

const QColor kBlueText(0x00, 0x00, 0xFF);

// The four check boxes share one left edge and size and differ in y. The tick is set before a
// caller can connect to the box, so no handler hears of the starting state; it has to be read with
// isChecked().
QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text, int y, bool ticked) {
    auto* check = placed(new QCheckBox(text, parent), QLatin1String(name), QRect(32, y, 177, 25));
    check->setChecked(ticked);
    return check;
}

}  // namespace

FrmParameter::FrmParameter()
    : FormWindow(QStringLiteral("frmParameter"), QStringLiteral("VELMORA"), 57, 68, 241, 593) {
    lblSatellite = placed(new ClickLabel(QCoreApplication::translate("FrmParameter", "対象衛星(最大5個)"), this),
                          QStringLiteral("lblSatellite"), QRect(24, 16, 113, 17));
    lblSatellite->setToolTip(QCoreApplication::translate("FrmParameter", "プリセット国産衛星の概要"));
    lblSatellite->setCursor(Qt::PointingHandCursor);

    lstSatellite = placed(new QListView(this), QStringLiteral("lstSatellite"),
                          QRect(16, 32, 209, 88));
    setTextColor(lstSatellite, kBlueText);
    // The catalogue number sits at the end of a long item; scroll to it
    // rather than cut it off.
    lstSatellite->setTextElideMode(Qt::ElideNone);

    // The prompt is the box's real text, not a Qt placeholder, so text() returns it until it is
    // replaced.
    txtSearch = placed(new ClickLineEdit(QCoreApplication::translate("FrmParameter", "検索衛星の文字列(20文字以内)"), this),
                       QStringLiteral("txtSearch"), QRect(16, 128, 209, 18));
    // A line edit leaves its cursor after the initial text and scrolls to it; moving it to 0 shows
    // a long prompt from its beginning.
    txtSearch->setCursorPosition(0);
    cmdSearch = placed(new QPushButton(QStringLiteral("search"), this),
                       QStringLiteral("cmdSearch"), QRect(64, 152, 113, 25));

    // The option buttons are children of their frame, which gives them positions relative to it
    // and makes Qt treat them as one exclusive group. With the window as parent, choosing an
    // interval would clear the mode.
    fraMode = makeFrame(this, "fraMode", QCoreApplication::translate("FrmParameter", "実行モード"), QRect(16, 184, 209, 41));
    optMode[0] = placed(new QRadioButton(QStringLiteral("real"), fraMode), indexedName("optMode", 0),
                        QRect(24, 16, 57, 17));
    // Wider than the original 89 px: the bold caption needs it with the
    // Linux stand-in font.
    optMode[1] = placed(new QRadioButton(QStringLiteral("simulation"), fraMode),
                        indexedName("optMode", 1), QRect(96, 16, 105, 17));
    for (QRadioButton* option : optMode) {
        setTextColor(option, kBlueText);
    }
    optMode[0]->setChecked(true);

    fraInterval = makeFrame(this, "fraInterval", QCoreApplication::translate("FrmParameter", "表示間隔"), QRect(16, 232, 209, 41));
    fraInterval->setToolTip(QCoreApplication::translate("FrmParameter", "衛星の周回状況を更新表示する間隔"));
    const QString intervals[3] = {QCoreApplication::translate("FrmParameter", "5秒"), QCoreApplication::translate("FrmParameter", "10秒"),
                                  QCoreApplication::translate("FrmParameter", "30秒")};
    // The index ties a button to its caption: 0 is 5 seconds, 1 is 10 and 2 is 30. The buttons
    // start at x = 24, 80 and 136, and the last ends at 185 inside the 209 pixel frame.
    for (int i = 0; i < 3; ++i) {
        optInterval[static_cast<std::size_t>(i)] =
            placed(new QRadioButton(intervals[i], fraInterval), indexedName("optInterval", i),
                   QRect(24 + 56 * i, 16, 49, 17));
        setTextColor(optInterval[static_cast<std::size_t>(i)], kBlueText);
    }
    optInterval[0]->setChecked(true);

    chkRange = makeCheck(this, "chkRange", QCoreApplication::translate("FrmParameter", "衛星の視認・電波受信範囲"), 280, true);
    chkSunshine = makeCheck(this, "chkSunshine", QCoreApplication::translate("FrmParameter", "太陽光の陰影(3D)"), 304, false);
    chkView = makeCheck(this, "chkView", QCoreApplication::translate("FrmParameter", "Landmarkからの眺め"), 328, false);
    chkSView = makeCheck(this, "chkSView", QCoreApplication::translate("FrmParameter", "衛星からの眺め"), 352, false);

    fraAV = makeFrame(this, "fraAV", QCoreApplication::translate("FrmParameter", "赤道面傾斜角"), QRect(16, 384, 209, 57));
    scrAV = placed(new QScrollBar(Qt::Horizontal, fraAV), QStringLiteral("scrAV"),
                   QRect(16, 24, 145, 17));
    // The range comes before the value because setValue() clamps to the range in force. From 30,
    // an arrow step goes to 35 and a page step to 60; steps past 90 stop at 90.
    scrAV->setRange(-90, 90);
    scrAV->setSingleStep(5);
    scrAV->setPageStep(30);
    scrAV->setValue(30);
    // The text repeats the scroll bar's starting value by hand, so a new starting value has to be
    // entered in both places.
    lblAV = placed(new QLabel(QStringLiteral("30"), fraAV), QStringLiteral("lblAV"),
                   QRect(168, 24, 25, 17));
    lblAV->setAlignment(Qt::AlignCenter);
    setTextColor(lblAV, kBlueText);

    fraLandmark = makeFrame(this, "fraLandmark", QStringLiteral("Landmark"), QRect(16, 448, 209, 65));
    const QString landmarkCaptions[2] = {QCoreApplication::translate("FrmParameter", "経度"), QCoreApplication::translate("FrmParameter", "緯度")};
    const QString landmarkValues[2] = {QStringLiteral("137.0"), QStringLiteral("35.0")};
    const QString landmarkTips[2] = {QCoreApplication::translate("FrmParameter", "-180～180度"), QCoreApplication::translate("FrmParameter", "-90～90度")};
    // Index 0 is the longitude and 1 the latitude, in the captions, values and tooltips alike.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lblLandmark[k] = placed(new QLabel(landmarkCaptions[i], fraLandmark),
                                indexedName("lblLandmark", i), QRect(32 + 80 * i, 16, 65, 17));
        // A longer caption ("Longitude") may reach wider than its box, up to
        // the next caption; the form's style sets it in bold.
        QFont bold = lblLandmark[k]->font();
        bold.setBold(true);
        // Measured with a bold copy of the font, as the label's own font may not be bold yet; the
        // 2 pixels are spare room.
        const int captionWidth = QFontMetrics(bold).horizontalAdvance(landmarkCaptions[i]) + 2;
        // Captions start 80 pixels apart, so the cap of 78 keeps 2 pixels clear before the next
        // one. A text 70 wide gives a label of 72, one 90 wide is held at 78, and one up to 63
        // keeps the 65 pixel box.
        if (captionWidth > 65) lblLandmark[k]->resize(std::min(captionWidth, 78), 17);
        txtLandmark[k] = placed(new QLineEdit(landmarkValues[i], fraLandmark),
                                indexedName("txtLandmark", i), QRect(32 + 80 * i, 32, 65, 18));
        txtLandmark[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtLandmark[k]->setToolTip(landmarkTips[i]);
    }

    cmdHelp = placed(new QPushButton(QStringLiteral("help"), this), QStringLiteral("cmdHelp"),
                     QRect(24, 520, 89, 25));
    cmdStart = placed(new QPushButton(QStringLiteral("start"), this), QStringLiteral("cmdStart"),
                      QRect(128, 520, 89, 25));
    cmdVersion = placed(new QPushButton(QStringLiteral("version"), this),
                        QStringLiteral("cmdVersion"), QRect(24, 552, 89, 25));
    cmdQuit = placed(new QPushButton(QStringLiteral("quit"), this), QStringLiteral("cmdQuit"),
                     QRect(128, 552, 89, 25));
    setDefaultButton(cmdStart);

    tmrTrace = new QTimer(this);
    tmrTrace->setObjectName(QStringLiteral("tmrTrace"));
    // The timer is created stopped. This interval of 60 seconds holds only until setInterval() or
    // start() with a time replaces it.
    tmrTrace->setInterval(60000);

    mnuTonight = new QAction(QCoreApplication::translate("FrmParameter", "今夜見える衛星…"), lstSatellite);
    mnuTonight->setObjectName(QStringLiteral("mnuTonight"));
    lstSatellite->addAction(mnuTonight);
    // With this policy Qt itself shows the list's actions on a right-click, as long as the list is
    // enabled.
    lstSatellite->setContextMenuPolicy(Qt::ActionsContextMenu);

    mnuResetSettings = new QAction(QCoreApplication::translate("FrmParameter", "設定を初期状態に戻す"), this);
    mnuResetSettings->setObjectName(QStringLiteral("mnuResetSettings"));
    // Being an action of the window, it appears in the menu that contextMenuEvent opens.
    addAction(mnuResetSettings);
}

void FrmParameter::contextMenuEvent(QContextMenuEvent* event) {
    // A disabled list does not handle the right-click, so it arrives here and the list's own
    // actions are offered in its place. The list is a direct child, so its geometry and the event
    // position use the same coordinates.
    const bool onLockedList = !lstSatellite->isEnabled() && lstSatellite->geometry().contains(event->pos());
    auto* menu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself on closing. The actions belong to the list or the window and survive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(onLockedList ? lstSatellite->actions() : actions());
    menu->popup(event->globalPos());
}

}  // namespace velmora
