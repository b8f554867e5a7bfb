#include "app/SatelliteListPanel.h"

#include <QFontMetrics>
#include <QListView>

#include <algorithm>
#include <QPushButton>

#include "app/Application.h"
#include "catalog/CatalogListText.h"
#include "catalog/SatelliteSearch.h"
#include "catalog/TrackSelection.h"
#include "orbit/ElementAge.h"
#include "run/CatalogTexts.h"
#include "run/UpdateCycle.h"
#include "tracking/TrackingController.h"
#include "ui/ElementAgeText.h"
#include "ui/FrmParameter.h"
#include "ui/MessageText.h"

namespace velmora {

SatelliteListPanel::SatelliteListPanel(Application& app) : app_(app) {
    FrmParameter& panel = app_.frmParameter();
    panel.lstSatellite->setModel(&model_);
    // Rows of one height let the view lay out 30000 satellites at once.
    panel.lstSatellite->setUniformItemSizes(true);
    connect(panel.txtSearch, &ClickLineEdit::clicked, this, &SatelliteListPanel::searchBoxClicked);
    connect(panel.cmdSearch, &QPushButton::clicked, this, &SatelliteListPanel::search);
    model_.toolTip = [this](int row) -> QVariant {
        const ElementSet& set = app_.state().Catalog[static_cast<std::size_t>(row) + 1];
        return elementAgeToolTip(set.epochJD, elementAge(set.epochJD, set.meanMotion, shownJd()));
    };
}

// The time the orbit window shows while a run is on (simulated or real),
// else the clock's.
double SatelliteListPanel::shownJd() const {
    const bool tracking = !app_.frmParameter().lstSatellite->isEnabled();
    return tracking ? app_.state().NowJD : clockJd(app_.tracking().readClock());
}

void SatelliteListPanel::refill() {
    model_.setItemSizeHint({});
    model_.resetFromState(app_.state());
    fitRowsToWidestItem();
    app_.frmParameter().lstSatellite->setToolTip(
        messageText(catalogTooltip(app_.state().CatalogCount)));
}

// The view measures only the first row; give every row the width of the
// widest item so the list scrolls to the catalogue number of a long name.
void SatelliteListPanel::fitRowsToWidestItem() {
    // The first row is the yardstick for all others, so an empty list has nothing to measure.
    if (model_.rowCount() == 0) return;
    QListView& list = *app_.frmParameter().lstSatellite;
    const QFontMetrics metrics(list.font());
    const QModelIndex first = model_.index(0);
    const QSize firstRow = list.sizeHintForIndex(first);
    // What the view adds to the text, such as the check box and margins. If the first row is 150
    // wide with a text of 110, this is 40, and a widest text of 200 gives rows of 240.
    const int decoration = firstRow.width() - metrics.horizontalAdvance(first.data().toString());
    int widest = 0;
    for (int row = 0; row < model_.rowCount(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(model_.index(row).data().toString()));
    }
    model_.setItemSizeHint(QSize(widest + decoration, firstRow.height()));
}

std::vector<int> SatelliteListPanel::trackedEntries() const {
    return selectTrackedEntries(model_.tickedRows(), app_.state().CatalogCount);
}

// Once the user has clicked the box, Enter searches instead of starting.
void SatelliteListPanel::searchBoxClicked() {
    FrmParameter& panel = app_.frmParameter();
    panel.txtSearch->clear();
    panel.setDefaultButton(panel.cmdSearch);
}

void SatelliteListPanel::search() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    FrmParameter& panel = app_.frmParameter();
    QModelIndex current = panel.lstSatellite->currentIndex();
    SearchOutcome outcome = searchSatellite(panel.txtSearch->text().toStdString(),
                                            current.isValid() ? current.row() : -1,
                                            listedEntries(app_.state()));
    if (outcome) {
        QModelIndex found = model_.index(outcome.value());
        panel.lstSatellite->setCurrentIndex(found);
        panel.lstSatellite->scrollTo(found);
        return;
    }
    const QString message = messageText(searchMessage(outcome.failure()));
    if (outcome.failure() == SearchProblem::TextInvalid) {
        app_.services().messages.error(message);
    } else {
        app_.services().messages.information(message);
    }
}

}  // namespace velmora
