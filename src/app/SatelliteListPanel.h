// The control panel's satellite list: its check-box model, the search box and
// the search button, and the ticked entries that a tracking start takes.
#pragma once

#include <QObject>

#include <vector>

#include "catalog/SatelliteListModel.h"

namespace velmora {

class Application;

class SatelliteListPanel : public QObject {
    Q_OBJECT
public:
    explicit SatelliteListPanel(Application& app);

    // Refills the list from the catalogue (all unticked) and sets its tooltip.
    void refill();
    // Catalogue entries (1-based) of the ticked items in list order, at most five.
    std::vector<int> trackedEntries() const;

    void searchBoxClicked();  // txtSearch
    void search();            // cmdSearch

    SatelliteListModel& model() { return model_; }

private:
    void fitRowsToWidestItem();
    double shownJd() const;

    Application& app_;
    SatelliteListModel model_;
};

}  // namespace velmora
