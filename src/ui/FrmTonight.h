// What can be seen tonight: the visible passes of the whole catalogue over
// the landmark, with the search's progress while it runs and a button that
// ticks the chosen satellite in the control panel's list.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "orbit/Sgp4.h"
#include "ui/FormWindow.h"
#include "ui/TonightListModel.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace velmora {

// What a finished search left out of the list.
struct TonightLeftOut {
    std::size_t refused = 0;  // sets whose orbits cannot be computed
    // Sets that could not be placed at the start, by SGP4's reason.
    std::map<Sgp4Error, std::size_t> unplaced;
    std::size_t fainter = 0;  // passes fainter than the brightness limit
    std::size_t unknown = 0;  // passes of satellites with no standard magnitude
    // The standard-magnitude list is missing or empty: every brightness is
    // unknown.
    bool noMagnitudeList = false;
};

class FrmTonight : public FormWindow {
    Q_OBJECT
public:
    FrmTonight();

    // Hours searched from the start time.
    static constexpr int kHours = 12;
    // The brightness limit at first: what an eye sees under a suburban sky.
    static constexpr double kDefaultMagnitudeLimit = 4.0;
    static constexpr double kBrightestLimit = -5;
    static constexpr double kFaintestLimit = 15;

    // The brightness limit (magnitude) the list keeps to.
    double magnitudeLimit() const;
    void setMagnitudeLimit(double magnitude);

    // A search of `setCount` sets over the landmark from `fromJd` (UT) has
    // begun: the list empties and the progress bar and the cancel button show.
    void showSearching(double landmarkLon, double landmarkLat, double fromJd, int setCount);
    void showProgress(int setsDone);
    // The search has ended with `rows`, leaving out what `leftOut` counts.
    // When no set was left to search, the status says why. The heading names
    // the oldest elements among the rows' satellites, the status how many
    // rows rest on stale ones.
    void showFound(std::vector<TonightRow> rows, const TonightLeftOut& leftOut);
    // Cancelled after `setsDone` of `setCount` sets.
    void showCancelled(std::size_t setsDone, std::size_t setCount);

    // lstSatellite's row of the satellite chosen in the list, if any.
    std::optional<int> chosenListRow() const;
    // Ticking is refused while the control panel's list is locked.
    void allowTicking(bool allowed);

    const TonightListModel& rows() const { return model_; }

    QLabel* lblHeading;
    QLabel* lblMinElevation;
    QSpinBox* spnMinElevation;
    QLabel* lblMaxMagnitude;
    QDoubleSpinBox* spnMaxMagnitude;
    QLabel* lblMagnitudeUnit;
    QCheckBox* chkUnknownMagnitude;
    QLabel* lblMagnitudeNote;
    QProgressBar* prgSearch;
    QPushButton* cmdCancel;
    QTableView* tblTonight;
    QLabel* lblStatus;
    QPushButton* cmdCheck;
    QPushButton* cmdClose;

signals:
    // The window has closed (its close button, its frame or the program's end).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRunning(bool running);

    TonightListModel model_;
    // The heading of the search shown, as plain text.
    QString heading_;
    std::size_t setCount_ = 0;  // of the search shown
};

}  // namespace velmora
