/*
 * Runs the landmark's sky window on a timer of its own, apart from the tracking timer. Opening
 * dresses the markers and legends and starts that timer, each redraw paints the chart from the
 * shared program state, and unloading stops and empties it all. The legends' visibility set by a
 * redraw is read back for the pointer readout, so the readout follows what was last drawn. The
 * click and timer handlers return without effect when the shared handler gate does not admit them.
 * open() and unload() take no gate, because the tracking controller also calls them from inside
 * handlers that already hold it.
 */
#include "tracking/LandmarkViewController.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "elements/ElementTable.h"
#include "platform/Numbers.h"
#include "run/Tick.h"
#include "skyview/SkyReadout.h"
#include "skyview/SkyView.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmParameter.h"
#include "ui/FrmView.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

constexpr int kFirstRedrawMs = 2000;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

LandmarkViewController::LandmarkViewController(ProgramState& state, Services& services,
                                               FrmParameter& frmParameter, const Frm3DZoom& frm3DZoom,
                                               FrmView& frmView)
    : state_(state), services_(services), panel_(frmParameter), zoom_(frm3DZoom), window_(frmView) {
    connect(panel_.chkView, &QCheckBox::clicked, this, &LandmarkViewController::checkClicked);
    connect(window_.tmrView, &QTimer::timeout, this, &LandmarkViewController::redraw);
    connect(window_.picView, &PictureBox::pointerMoved, this, &LandmarkViewController::pointerMoved);
    connect(window_.cmdClose, &QPushButton::clicked, this, &LandmarkViewController::closeClicked);
    // Its frame closes it as its close button does, so no timer goes on
    // drawing into a window nobody sees.
    window_.onFrameClose = [this] { closeClicked(); };
}

void LandmarkViewController::showCloseTip() {
    // The three-argument arg() fills all places in one pass, so a percent sign inside an inserted
    // text is not taken for another place.
    window_.cmdClose->setToolTip(QCoreApplication::translate("LandmarkViewController", "経度:%1 緯度:%2 (%3)")
                                     .arg(q(shortestDecimal(state_.LandmarkLon)),
                                          q(shortestDecimal(state_.LandmarkLat)),
                                          q(currentTimeText(state_))));
}

void LandmarkViewController::open() {
    // Slots count from 1, so element 0 is left alone. Every slot up to kMaxTracked is dressed,
    // whatever number is tracked now.
    for (std::size_t i = 1; i <= kMaxTracked; ++i) {
        const Marker& from = *zoom_.sha3Z[i];
        Marker& planet = *window_.shaPlanets[i];
        planet.setHeight(from.height());
        planet.setWidth(from.width());
        planet.setBorderColor(from.borderColor());
        planet.setFillColor(from.fillColor());
        QLabel& label = *window_.lblPlanets[i];
        setTextColor(&label, from.fillColor());
        label.setToolTip(q(state_.TrackSlot[i].name));
    }
    SkyPicture sky{window_.picView->surface(), *window_.shaView, window_.shaPlanets};
    setSkyColours(sky, state_.LandmarkDaylight);
    showCloseTip();
    window_.show();
    // Only the wait for the first redraw uses this interval, as redraw() replaces it with
    // kSkyRedrawMs. A timeout the gate refuses leaves it in place, so the next try comes after
    // another 2000 ms.
    window_.tmrView->setInterval(kFirstRedrawMs);
    window_.tmrView->start();
}

void LandmarkViewController::checkClicked() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    if (!panel_.tmrTrace->isActive()) return;
    if (panel_.chkView->isChecked()) {
        open();
    } else {
        unload();
    }
}

void LandmarkViewController::redraw() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    window_.tmrView->setInterval(kSkyRedrawMs);
    showCloseTip();
    SkyPicture sky{window_.picView->surface(), *window_.shaView, window_.shaPlanets};
    const auto shown = drawSkyChart(state_, sky);
    for (std::size_t i = 1; i <= kMaxTracked; ++i) window_.lblPlanets[i]->setVisible(shown[i]);
}

void LandmarkViewController::pointerMoved(double x, double y) {
    PictureBox& chart = *window_.picView;
    std::string text;
    // The running timer stands for an open chart. Once it is off, the text stays empty and an
    // empty tooltip is passed on.
    if (window_.tmrView->isActive()) {
        std::array<MarkerBox, kMaxTracked + 1> boxes{};
        std::array<bool, kMaxTracked + 1> legendShown{};
        for (std::size_t i = 1; i <= kMaxTracked; ++i) {
            const Marker& m = *window_.shaPlanets[i];
            boxes[i] = {m.left(), m.top(), m.width(), m.height()};
            // isHidden() gives the label's own state, whereas isVisible() would also be false
            // whenever a parent widget is not shown.
            legendShown[i] = !window_.lblPlanets[i]->isHidden();
        }
        text = skyReadout(state_, boxes, legendShown, x, y);
    }
    chart.setPointerToolTip(x, y, messageText(text));
}

void LandmarkViewController::closeClicked() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    unload();
}

void LandmarkViewController::unload() {
    // This also ends the pointer readout, since pointerMoved() looks at whether the timer is
    // active.
    window_.tmrView->stop();
    window_.close();
    window_.picView->surface().clear();
    window_.picView->setToolTip(QString());
    // open() does not touch visibility, so without this a reopened window would show the previous
    // run's markers and legends until its first redraw.
    for (std::size_t i = 1; i <= kMaxTracked; ++i) {
        window_.shaPlanets[i]->setVisible(false);
        window_.lblPlanets[i]->hide();
    }
}

}  // namespace velmora
