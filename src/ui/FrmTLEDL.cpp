/*
 * Builds a yes/no question whose text starts empty: the caller fills lblComment before showing the
 * window and handles both buttons, as nothing is connected here.
 */
#include "ui/FrmTLEDL.h"

#include "ui/Controls.h"

#include <QPushButton>

namespace velmora {

FrmTLEDL::FrmTLEDL()
    : FormWindow(QStringLiteral("frmTLEDL"), QStringLiteral("VELMORA (TLE download)"), 402, 396,
                 305, 151) {
    lblComment = placed(new QLabel(this), QStringLiteral("lblComment"), QRect(8, 16, 289, 89));
    lblComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(lblComment, QColor(0x00, 0x00, 0xFF));

    cmdNo = placed(new QPushButton(QStringLiteral("no"), this), QStringLiteral("cmdNo"),
                   QRect(136, 112, 65, 25));
    cmdYes = placed(new QPushButton(QStringLiteral("yes"), this), QStringLiteral("cmdYes"),
                    QRect(216, 112, 65, 25));
    // Enter declines, so a download needs a deliberate choice.
    setDefaultButton(cmdNo);
}

}  // namespace velmora
