/*
 * Builds the sky chart window: a grey square with a white horizon circle, five satellite dots with
 * a caption for each below it, a timer and a context menu. The constructor sets everything up once
 * and gives the widgets, timer and action a Qt parent, which deletes them with it. It neither
 * starts the timer nor connects a signal, so the public members are what the window's user works
 * through.
 */
#include "ui/FrmView.h"

#include <QCoreApplication>
#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace velmora {

FrmView::FrmView()
    : FormWindow(QStringLiteral("frmView"), QCoreApplication::translate("FrmView", "Landmarkからの眺め"), 205, 267, 256,
                 305) {
    const QColor grey(0x80, 0x80, 0x80);
    picView = placed(new PictureBox(241, 241, this), QStringLiteral("picView"),
                     QRect(8, 8, 241, 241));
    Surface& sky = picView->surface();
    sky.setBackColor(grey);
    sky.setFillColor(grey);

    // The horizon: a circle outline over the whole chart.
    shaView = sky.addMarker(QStringLiteral("shaView"));
    shaView->setShape(Marker::Shape::Ellipse);
    shaView->setFilled(false);
    shaView->setBorderColor(Qt::white);
    shaView->setBorderWidth(2);
    shaView->move(0, 0);
    // The box is 241 wide and its border takes 2 on either side, so 237 makes the circle touch all
    // four edges of the drawing area.
    shaView->setWidth(237);
    shaView->setHeight(237);
    shaView->setVisible(true);

    for (int i = 1; i <= 5; ++i) {
        Marker* planet = sky.addMarker(indexedName("shaPlanets", i));
        planet->setShape(Marker::Shape::Ellipse);
        planet->setBorderColor(Qt::white);
        planet->setFillColor(Qt::white);
        planet->setWidth(3);
        planet->setHeight(3);
        shaPlanets[static_cast<std::size_t>(i)] = planet;

        // Captions are 48 pixels apart: number 1 starts at x = 16, number 5 at 208 and ends at
        // 243.
        QLabel* label = placed(new QLabel(QCoreApplication::translate("FrmView", "衛星%1").arg(i), this),
                               indexedName("lblPlanets", i),
                               QRect(16 + 48 * (i - 1), 256, 35, 9));
        label->setFont(japaneseFont(6.75, true));
        label->setAlignment(Qt::AlignCenter);
        setTextColor(label, grey);
        label->hide();
        lblPlanets[static_cast<std::size_t>(i)] = label;
    }

    tmrView = new QTimer(this);
    tmrView->setObjectName(QStringLiteral("tmrView"));
    tmrView->setInterval(2000);

    mnuPasses = new QAction(QCoreApplication::translate("FrmView", "今後の通過…"), picView);
    mnuPasses->setObjectName(QStringLiteral("mnuPasses"));
    picView->addAction(mnuPasses);
    // With this policy Qt builds the menu from the box's own actions, so mnuPasses has to be added
    // to picView, not just be its child.
    picView->setContextMenuPolicy(Qt::ActionsContextMenu);

    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(8, 272, 241, 25));
    setDefaultButton(cmdClose);
}

}  // namespace velmora
