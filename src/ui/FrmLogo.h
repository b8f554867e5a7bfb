// The logo shown while the start-up countdown runs.
#pragma once

#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

class QTimer;

namespace velmora {

class FrmLogo : public FormWindow {
    Q_OBJECT
public:
    FrmLogo();

    PictureBox* picLogo;
    QTimer* tmrLogo;
    Marker* shaCDWN;
};

}  // namespace velmora
