/*
 * Builds the logo window with its picture, a one-second timer and a small square for the
 * countdown. The constructor sets the timer's interval but does not start it.
 */
#include "ui/FrmLogo.h"

#include "ui/Controls.h"

#include <QFontMetrics>
#include <QTimer>

namespace velmora {

namespace {

const char* const kLogoFile = "logo.png";

}  // namespace

FrmLogo::FrmLogo()
    : FormWindow(QStringLiteral("frmLogo"), QStringLiteral("VELMORA (logo)"), 159, 180, 249, 217) {
    picLogo = placed(new PictureBox(233, 201, this), QStringLiteral("picLogo"),
                     QRect(8, 8, 233, 201));
    Surface& logo = picLogo->surface();
    logo.setBackColor(QColor(0x10, 0x20, 0x40));
    // The file is looked up in the working directory, and failing to load it is not an error.
    if (!logo.loadPicture(QLatin1String(kLogoFile))) {
        // Without the picture the name alone stands in for the logo.
        const QFont font = japaneseFont(20.0, true);
        const QString name = QStringLiteral("VELMORA");
        const QFontMetrics metrics(font);
        logo.setFont(font);
        // Centres the name by halving the space left over: on a surface 233 wide, a name 133 wide
        // starts at x = 50.
        logo.text((logo.width() - metrics.horizontalAdvance(name)) / 2.0,
                  (logo.height() - metrics.height()) / 2.0, name, Qt::white);
    }

    tmrLogo = new QTimer(this);
    tmrLogo->setObjectName(QStringLiteral("tmrLogo"));
    tmrLogo->setInterval(1000);

    // The countdown square, moved one step each second.
    shaCDWN = logo.addMarker(QStringLiteral("shaCDWN"));
    shaCDWN->setShape(Marker::Shape::Rectangle);
    // Only the outline is drawn, so the logo stays visible inside the square.
    shaCDWN->setFilled(false);
    shaCDWN->setBorderColor(Qt::white);
    // Starts at the lower left: 9 high from y = 176, it ends at 185 of the picture's 201.
    shaCDWN->move(16, 176);
    shaCDWN->setWidth(9);
    shaCDWN->setHeight(9);
    shaCDWN->setVisible(true);
}

}  // namespace velmora
