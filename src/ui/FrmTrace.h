// The orbit window: world map, 3D view, current time and information panel.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace velmora {

class FrmTrace : public FormWindow {
    Q_OBJECT
public:
    FrmTrace();

    PictureBox* picMap;
    std::array<LineControl*, 6> linMap;
    std::array<Marker*, 9> shaMap;
    QLabel* lblSIT;
    PictureBox* pic3D;
    std::array<Marker*, 9> sha3D;
    std::array<LineControl*, 9> linR;
    std::array<QLabel*, 2> lblDT;
    PictureBox* picSatellite;
    std::array<QLabel*, 5> lblInformation;
    QCheckBox* chkMonSize;
    QPushButton* cmdOrbitE;
    QPushButton* cmdStop;
    QPushButton* cmdClose;
};

}  // namespace velmora
