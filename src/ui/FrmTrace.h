// The orbit window: world map, 3D view, current time and information panel.
#pragma once

#include "orbit/TrackedBody.h"
#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

#include <array>

class QAction;
class QCheckBox;
class QPushButton;

namespace velmora {

class FrmTrace : public FormWindow {
    Q_OBJECT
public:
    FrmTrace();

    // The title and the context-menu tick for the computing model: the plain
    // caption for the accurate model, the simple one named when it is on.
    void showModel(OrbitModel model);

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
    // Context menu of the window: the two models, one of them ticked.
    QAction* mnuAccurate;  // 精密計算 (SGP4)
    QAction* mnuClassic;   // 簡易モデル (計算例)
};

}  // namespace velmora
