// The control panel: satellite list and search, run mode, interval, views,
// tilt, landmark and the program's commands.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QListView;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace velmora {

class FrmParameter : public FormWindow {
    Q_OBJECT
public:
    FrmParameter();

    ClickLabel* lblSatellite;
    QListView* lstSatellite;
    ClickLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QGroupBox* fraMode;
    std::array<QRadioButton*, 2> optMode;
    QGroupBox* fraInterval;
    std::array<QRadioButton*, 3> optInterval;
    QCheckBox* chkRange;
    QCheckBox* chkSunshine;
    QCheckBox* chkView;
    QCheckBox* chkSView;
    QGroupBox* fraAV;
    QScrollBar* scrAV;
    QLabel* lblAV;
    QGroupBox* fraLandmark;
    std::array<QLabel*, 2> lblLandmark;
    std::array<QLineEdit*, 2> txtLandmark;
    QPushButton* cmdHelp;
    QPushButton* cmdStart;
    QPushButton* cmdVersion;
    QPushButton* cmdQuit;
    QTimer* tmrTrace;
    // lstSatellite's context menu: what can be seen tonight.
    QAction* mnuTonight;
    // The panel's own context menu: the next start begins with every
    // setting at its default.
    QAction* mnuResetSettings;

protected:
    // The list is locked while tracking runs, and a locked list passes its
    // right clicks up to the panel: its menu still opens there. Elsewhere
    // the panel's own menu opens.
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace velmora
