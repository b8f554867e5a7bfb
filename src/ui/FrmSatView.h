// The Earth seen from one of the tracked satellites.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class FrmSatView : public FormWindow {
    Q_OBJECT
public:
    FrmSatView();

    PictureBox* picSatView;
    std::array<Marker*, 9> shaSV;
    QGroupBox* fraSat;
    std::array<QRadioButton*, 5> optSat;
    QLabel* lblSatLL;
    QLabel* lblSatAV;
    QPushButton* cmdClose;
};

}  // namespace velmora
