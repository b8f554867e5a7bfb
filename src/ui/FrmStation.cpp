/*
 * Builds the station window's fields and switches them between editable and locked. The
 * constructor creates all widgets first and ends with showRunning(false), which puts the window
 * into its stopped state; later calls to showRunning follow the station's start and stop. The two
 * parking angles have a rule of their own, kept in two places: the constructor's lambda applies it
 * when the parking choice changes, showRunning when the running state does. Start and stop are not
 * connected here, and the values are left for other code to read from the public fields.
 */
#include "ui/FrmStation.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/Controls.h"

namespace velmora {

namespace {

// Makes a fixed label that is never touched again, so the pointer can be dropped: the parent owns
// it. The text reaches translate() as a variable, which the translation tools cannot collect, so
// callers wrap translatable text in QT_TRANSLATE_NOOP. "MHz" goes in unwrapped because it needs no
// translation.
QLabel* caption(QWidget* parent, const char* text, const QRect& geometry) {
    auto* label = new QLabel(QCoreApplication::translate("FrmStation", text), parent);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

FrmStation::FrmStation()
    : FormWindow(QStringLiteral("frmStation"), QCoreApplication::translate("FrmStation", "アンテナ・無線機"), 330, 110, 440, 420) {
    caption(this, QT_TRANSLATE_NOOP("FrmStation", "衛星"), QRect(8, 11, 96, 17));
    cboSatellite = placed(new QComboBox(this), QStringLiteral("cboSatellite"), QRect(112, 8, 320, 23));

    chkRotator = placed(new QCheckBox(QCoreApplication::translate("FrmStation", "ローテーター"), this), QStringLiteral("chkRotator"),
                        QRect(8, 40, 104, 21));
    txtRotator = placed(new QLineEdit(QStringLiteral("127.0.0.1:4533"), this), QStringLiteral("txtRotator"),
                        QRect(112, 39, 200, 23));
    chkRadio = placed(new QCheckBox(QCoreApplication::translate("FrmStation", "無線機"), this), QStringLiteral("chkRadio"),
                      QRect(8, 68, 104, 21));
    txtRadio = placed(new QLineEdit(QStringLiteral("127.0.0.1:4532"), this), QStringLiteral("txtRadio"),
                      QRect(112, 67, 200, 23));
    chkRotator->setChecked(true);
    chkRadio->setChecked(true);
    txtRotator->setToolTip(QCoreApplication::translate("FrmStation", "rotctld の ホスト:ポート"));
    txtRadio->setToolTip(QCoreApplication::translate("FrmStation", "rigctld の ホスト:ポート"));

    caption(this, QT_TRANSLATE_NOOP("FrmStation", "ダウンリンク"), QRect(8, 99, 96, 17));
    // Both frequencies are plain text without a validator, so whoever reads them must cope with
    // text that is no number. An empty uplink is a valid entry; its caption says that nothing is
    // then transmitted.
    txtDownlink = placed(new QLineEdit(this), QStringLiteral("txtDownlink"), QRect(112, 96, 100, 23));
    caption(this, "MHz", QRect(216, 99, 30, 17));
    caption(this, QT_TRANSLATE_NOOP("FrmStation", "アップリンク"), QRect(8, 127, 96, 17));
    txtUplink = placed(new QLineEdit(this), QStringLiteral("txtUplink"), QRect(112, 124, 100, 23));
    caption(this, QT_TRANSLATE_NOOP("FrmStation", "MHz (空欄: 送信しない)"), QRect(216, 127, 210, 17));

    caption(this, QT_TRANSLATE_NOOP("FrmStation", "最低仰角"), QRect(8, 157, 96, 17));
    spnMinElevation = placed(new QSpinBox(this), QStringLiteral("spnMinElevation"), QRect(112, 154, 70, 23));
    spnMinElevation->setRange(0, 89);
    spnMinElevation->setSuffix(QStringLiteral("°"));
    caption(this, QT_TRANSLATE_NOOP("FrmStation", "許容誤差"), QRect(216, 157, 80, 17));
    spnTolerance = placed(new QDoubleSpinBox(this), QStringLiteral("spnTolerance"), QRect(296, 154, 80, 23));
    // The lower limit is above zero, so the tolerance can never be set to 0. It also bends the
    // steps: going down from 1.0 gives 0.5 and then 0.1, not 0.0, and the next step up from there
    // gives 0.6.
    spnTolerance->setRange(0.1, 10);
    spnTolerance->setSingleStep(0.5);
    spnTolerance->setDecimals(1);
    spnTolerance->setValue(1);
    spnTolerance->setSuffix(QStringLiteral("°"));

    caption(this, QT_TRANSLATE_NOOP("FrmStation", "方位の範囲"), QRect(8, 187, 96, 17));
    cboAzimuthRange = placed(new QComboBox(this), QStringLiteral("cboAzimuthRange"), QRect(112, 184, 130, 23));
    cboAzimuthRange->addItems({QCoreApplication::translate("FrmStation", "0～360°"),
                               QCoreApplication::translate("FrmStation", "−180～180°")});

    caption(this, QT_TRANSLATE_NOOP("FrmStation", "通過後"), QRect(8, 217, 96, 17));
    cboPark = placed(new QComboBox(this), QStringLiteral("cboPark"), QRect(112, 214, 130, 23));
    // The order of these items matters: index 2, the azimuth and elevation choice, is tested by
    // number in parkFields and in showRunning. An item inserted before it would enable the angles
    // for the wrong choice.
    cboPark->addItems({QCoreApplication::translate("FrmStation", "その場に留める"), QCoreApplication::translate("FrmStation", "駐機位置 (K)"), QCoreApplication::translate("FrmStation", "方位・仰角へ")});
    spnParkAzimuth = placed(new QSpinBox(this), QStringLiteral("spnParkAzimuth"), QRect(250, 214, 86, 23));
    // Stops at 359 because 360° is the same direction as 0°.
    spnParkAzimuth->setRange(0, 359);
    spnParkAzimuth->setPrefix(QCoreApplication::translate("FrmStation", "方位 "));
    spnParkAzimuth->setSuffix(QStringLiteral("°"));
    spnParkElevation = placed(new QSpinBox(this), QStringLiteral("spnParkElevation"), QRect(342, 214, 90, 23));
    spnParkElevation->setRange(0, 90);
    spnParkElevation->setPrefix(QCoreApplication::translate("FrmStation", "仰角 "));
    spnParkElevation->setSuffix(QStringLiteral("°"));
    // The angles count only for item 2. The isEnabled() test keeps them locked when code changes
    // the choice during a run, since showRunning has disabled the combo box by then.
    const auto parkFields = [this] {
        const bool position = cboPark->currentIndex() == 2 && cboPark->isEnabled();
        spnParkAzimuth->setEnabled(position);
        spnParkElevation->setEnabled(position);
    };
    // Connected only after both angle boxes exist, because the lambda uses them. Filling the combo
    // box has already selected item 0 unheard, so the direct call below sets the first state.
    connect(cboPark, &QComboBox::currentIndexChanged, this, parkFields);
    parkFields();

    cmdStart = placed(new QPushButton(QCoreApplication::translate("FrmStation", "開始"), this), QStringLiteral("cmdStart"),
                      QRect(256, 248, 84, 25));
    cmdStop = placed(new QPushButton(QCoreApplication::translate("FrmStation", "停止"), this), QStringLiteral("cmdStop"),
                     QRect(348, 248, 84, 25));
    setDefaultButton(cmdStart);

    lblRotatorStatus = placed(new QLabel(this), QStringLiteral("lblRotatorStatus"), QRect(8, 284, 424, 34));
    lblRadioStatus = placed(new QLabel(this), QStringLiteral("lblRadioStatus"), QRect(8, 320, 424, 34));
    lblPosition = placed(new QLabel(this), QStringLiteral("lblPosition"), QRect(8, 356, 424, 17));
    lblFrequencies = placed(new QLabel(this), QStringLiteral("lblFrequencies"), QRect(8, 376, 424, 17));
    lblNextRise = placed(new QLabel(this), QStringLiteral("lblNextRise"), QRect(8, 396, 424, 17));
    // A status can be long, so it wraps within a height of 34 pixels; top alignment keeps a short
    // one on the first line.
    for (QLabel* l : {lblRotatorStatus, lblRadioStatus}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Has to come after every field is created, as showRunning touches nearly all of them.
    showRunning(false);
}

// Can be called repeatedly with the same value, as it sets each state outright and changes no
// entered value. Exactly one of start and stop is enabled afterwards.
void FrmStation::showRunning(bool running) {
    // The list's element type is spelled out because the fields are pointers to different classes,
    // from which no common type could be deduced.
    for (QWidget* field : std::initializer_list<QWidget*>{cboSatellite, chkRotator, txtRotator, chkRadio, txtRadio,
                                                          txtDownlink, txtUplink, spnMinElevation, spnTolerance,
                                                          cboAzimuthRange, cboPark}) {
        field->setEnabled(!running);
    }
    // The angles are left out of the loop above because stopping must not always free them: with
    // parking item 1 chosen they stay disabled, with item 2 they open again.
    const bool position = !running && cboPark->currentIndex() == 2;
    spnParkAzimuth->setEnabled(position);
    spnParkElevation->setEnabled(position);
    cmdStart->setEnabled(!running);
    cmdStop->setEnabled(running);
}

}  // namespace velmora
