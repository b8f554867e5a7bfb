// The station window: which ticked satellite the antenna and the radio
// follow, where their daemons listen, the frequencies and the rotator's
// limits, start and stop, and what the station is doing.
#pragma once

#include "ui/FormWindow.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

class FrmStation : public FormWindow {
    Q_OBJECT
public:
    FrmStation();

    // The fields are locked while the station runs.
    void showRunning(bool running);

    QComboBox* cboSatellite;
    QCheckBox* chkRotator;
    QLineEdit* txtRotator;
    QCheckBox* chkRadio;
    QLineEdit* txtRadio;
    QLineEdit* txtDownlink;
    QLineEdit* txtUplink;
    QSpinBox* spnMinElevation;
    QDoubleSpinBox* spnTolerance;
    QComboBox* cboAzimuthRange;
    QComboBox* cboPark;
    QSpinBox* spnParkAzimuth;
    QSpinBox* spnParkElevation;
    QPushButton* cmdStart;
    QPushButton* cmdStop;
    QLabel* lblRotatorStatus;
    QLabel* lblRadioStatus;
    QLabel* lblPosition;
    QLabel* lblFrequencies;
    QLabel* lblNextRise;
};

}  // namespace velmora
