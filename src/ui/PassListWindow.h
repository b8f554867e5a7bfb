// The list of coming passes over the landmark for the tracked satellites.
#pragma once

#include <optional>
#include <vector>

#include "orbit/ElementAge.h"
#include "passes/PassSchedule.h"
#include "ui/FormWindow.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velmora {

// Where and from when the list was computed.
struct PassListHeading {
    double landmarkLon = 0;  // deg east
    double landmarkLat = 0;  // deg north
    double fromJd = 0;       // UT
    int days = 0;
    // The oldest element set among the satellites listed, if any.
    std::optional<ElementAge> oldestAge;
};

class PassListWindow : public FormWindow {
    Q_OBJECT
public:
    PassListWindow();

    // Fills the list: `searches` in slot order (slot 1 first), each
    // satellite's name in its slot's colour; passes in time order, visible
    // ones marked with the time they can be seen.
    void showPasses(const PassListHeading& heading, const std::vector<SatellitePasses>& searches);

    QLabel* lblHeading;
    QTableWidget* tblPasses;
    QLabel* lblNote;
    // Notices before the visible parts, the lead time in minutes.
    QCheckBox* chkNotify;
    QSpinBox* spnNotifyMinutes;
    QLabel* lblNotifyMinutes;
    QPushButton* cmdClose;
};

}  // namespace velmora
