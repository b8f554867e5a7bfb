/*
 * Loads the element source picked by the radio buttons and, when that succeeds, prepares the
 * drawing state and swaps the choice window for the control panel. The loaded signal comes last,
 * once the state, the satellite list and the panel are ready.
 */
#include "app/ElementSetChoice.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "app/Application.h"
#include "app/SatelliteListPanel.h"
#include "catalog/CatalogLoader.h"
#include "run/CatalogTexts.h"
#include "run/LoadDefaults.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmParameter.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTrace.h"
#include "ui/MessageText.h"

namespace velmora {

ElementSetChoice::ElementSetChoice(Application& app, SatelliteListPanel& list) : app_(app), list_(list) {
    connect(app_.frmTLE().cmdOK, &QPushButton::clicked, this, &ElementSetChoice::load);
}

namespace {

ElementSource chosenSource(const FrmTLE& window) {
    if (window.optTLE[0]->isChecked()) return ElementSource::Preset;
    if (window.optTLE[1]->isChecked()) return ElementSource::Complete;
    // With neither of the first two options checked, this source is the fallback.
    return ElementSource::Tarnix;
}

}  // namespace

void ElementSetChoice::load() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    ProgramState& state = app_.state();
    CatalogLoadResult result = loadCatalog(state, chosenSource(app_.frmTLE()), ".");
    // Refilled before the result is tested, so the list is rebuilt from the state after a failed
    // load too.
    list_.refill();
    if (!result) {
        app_.services().messages.error(messageText(catalogLoadMessage(result.failure())));
        return;
    }

    DrawingSizes sizes;
    sizes.mapWidth = app_.frmTrace().picMap->surface().width();
    sizes.mapHeight = app_.frmTrace().picMap->surface().height();
    sizes.view3dWidth = app_.frmTrace().pic3D->surface().width();
    sizes.zoomWidth = app_.frm3DZoom().pic3DZoom->surface().width();
    finishCatalogLoad(state, sizes);

    FrmParameter& panel = app_.frmParameter();
    panel.tmrTrace->setInterval(kTraceIntervalAfterLoadMs);
    // setValue signals only when the value changes; the label is therefore written separately, or
    // it could keep an old text.
    panel.scrAV->setValue(static_cast<int>(kTiltAfterLoad));
    panel.lblAV->setText(QString::number(static_cast<int>(kTiltAfterLoad)));

    app_.frmTLE().close();
    panel.show();
    // The handler scope is still held here, so directly connected slots run inside it.
    emit loaded();
}

}  // namespace velmora
