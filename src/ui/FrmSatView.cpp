/*
 * Builds the whole window in its constructor: a picture surface with slot markers, a frame of five
 * viewpoint buttons, two centred text lines and a close button. It connects no signals and draws
 * no view itself, so the code that owns the window works through the public members, reading the
 * buttons and writing to the surface, markers and labels.
 */
#include "ui/FrmSatView.h"

#include "ui/Palette.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

FrmSatView::FrmSatView()
    : FormWindow(QStringLiteral("frmSatView"), QCoreApplication::translate("FrmSatView", "衛星からの眺め"), 205, 84, 217,
                 345) {
    picSatView = placed(new PictureBox(201, 201, this), QStringLiteral("picSatView"),
                        QRect(8, 8, 201, 201));
    picSatView->setToolTip(QCoreApplication::translate("FrmSatView", "衛星からの眺め、地表上の赤円は打上げ地点、緑円は赤道と子午線の交点、白円は衛星電波の有効範囲"));
    Surface& view = picSatView->surface();
    view.setBackColor(QColor(0xC0, 0xFF, 0xC0));
    view.setFont(japaneseFont(9.0, false));
    shaSV = addSlotMarkers(view, "shaSV", 7);

    fraSat = makeFrame(this, "fraSat", QCoreApplication::translate("FrmSatView", "視点衛星"), QRect(8, 216, 201, 41));
    fraSat->setToolTip(QCoreApplication::translate("FrmSatView", "視点となる衛星を選択"));
    // Captions run from 1 to 5 but names and array indices from 0 to 4, and the colour number
    // follows the caption: optSat[0] reads "1" and takes marker colour 1. None is checked here.
    for (int i = 0; i < 5; ++i) {
        QRadioButton* option = placed(new QRadioButton(QString::number(i + 1), fraSat),
                                      indexedName("optSat", i), QRect(24 + 32 * i, 16, 31, 17));
        setTextColor(option, Palette::markerColor(i + 1));
        optSat[static_cast<std::size_t>(i)] = option;
    }

    lblSatLL = placed(new QLabel(this), QStringLiteral("lblSatLL"), QRect(8, 264, 201, 17));
    lblSatAV = placed(new QLabel(this), QStringLiteral("lblSatAV"), QRect(8, 280, 201, 17));
    for (QLabel* label : {lblSatLL, lblSatAV}) {
        label->setFont(smallFont());
        skipTextShaping(label);
        label->setAlignment(Qt::AlignCenter);
    }

    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(8, 304, 201, 25));
    setDefaultButton(cmdClose);
}

}  // namespace velmora
