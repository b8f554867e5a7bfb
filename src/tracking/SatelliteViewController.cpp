/*
 * Shows the view from one chosen satellite and has no timer of its own: the tracking controller
 * calls for a new picture at the end of a timer update. The viewpoint is held nowhere but in the
 * window's option buttons, which each update reads afresh. Opening shows an option for each
 * tracked slot, and unloading unsets them all, which also makes later updates return before
 * drawing.
 */
#include "tracking/SatelliteViewController.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "elements/ElementTable.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "view3d/SatelliteViewDrawing.h"
#include "view3d/View3DReadout.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SatelliteViewController::SatelliteViewController(ProgramState& state, Services& services,
                                                 FrmParameter& frmParameter, FrmSatView& frmSatView)
    : state_(state), services_(services), panel_(frmParameter), window_(frmSatView) {
    connect(panel_.chkSView, &QCheckBox::clicked, this, &SatelliteViewController::checkClicked);
    connect(window_.cmdClose, &QPushButton::clicked, this, &SatelliteViewController::closeClicked);
    connect(window_.picSatView, &PictureBox::pointerMoved, this, &SatelliteViewController::pointerMoved);
    // Its frame closes it as its close button does, so the updates stop
    // drawing into a window nobody sees.
    window_.onFrameClose = [this] { closeClicked(); };
}

void SatelliteViewController::open() {
    // Options count from 0 and slots from 1, so option i - 1 belongs to slot i. With two
    // satellites tracked, optSat[0] and optSat[1] show and the others are hidden.
    for (int i = 1; i <= kMaxTracked; ++i) {
        QRadioButton* option = window_.optSat[static_cast<std::size_t>(i - 1)];
        const bool tracked = i <= state_.TrackedCount;
        option->setVisible(tracked);
        if (tracked) option->setToolTip(q(state_.TrackSlot[i].name));
    }
    window_.cmdClose->setToolTip(q(currentTimeText(state_)));
    window_.show();
}

void SatelliteViewController::checkClicked() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    if (!panel_.tmrTrace->isActive()) return;
    if (panel_.chkSView->isChecked()) {
        open();
    } else {
        unload();
    }
}

void SatelliteViewController::closeClicked() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    unload();
}

// Takes no handler gate, because it runs within tick(), which already holds it.
void SatelliteViewController::update() {
    int viewpoint = 0;
    // Slot numbers start at 1, so 0 can mean that none is found yet, and the search ends at the
    // first option set. With optSat[2] checked, viewpoint becomes 3. An option beyond TrackedCount
    // is not looked at.
    for (int i = 1; i <= state_.TrackedCount && i <= kMaxTracked && viewpoint == 0; ++i) {
        if (window_.optSat[static_cast<std::size_t>(i - 1)]->isChecked()) viewpoint = i;
    }
    // Leaves before anything is touched, so the picture, the labels and the tooltip keep their
    // last contents.
    if (viewpoint == 0) return;
    window_.cmdClose->setToolTip(q(state_.TrackSlot[viewpoint].name + " " + currentTimeText(state_)));
    const SatelliteViewLayout layout =
        drawSatelliteView(state_, viewpoint, window_.picSatView->surface(), window_.shaSV);
    window_.lblSatLL->setText(messageText(layout.latLon));
    window_.lblSatAV->setText(messageText(layout.altSpeed));
}

void SatelliteViewController::pointerMoved(double x, double y) {
    // The picture has no standing hint; its layout tooltip goes with the
    // first move.
    window_.picSatView->setPointerToolTip(x, y, satViewToolTip(state_, window_.shaSV, x, y));
}

void SatelliteViewController::unload() {
    window_.close();
    window_.picSatView->surface().clear();
    for (Marker* marker : window_.shaSV) marker->setVisible(false);
    for (QRadioButton* option : window_.optSat) {
        // An exclusive option cannot be unset directly.
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Exclusivity has to come back, or the user could set two options at once and update()
        // would take only the lower slot.
        option->setAutoExclusive(true);
    }
    window_.lblSatLL->clear();
    window_.lblSatAV->clear();
}

}  // namespace velmora
