// The offer to download newer element files.
#pragma once

#include "ui/FormWindow.h"

class QLabel;
class QPushButton;

namespace velmora {

class FrmTLEDL : public FormWindow {
    Q_OBJECT
public:
    FrmTLEDL();

    QLabel* lblComment;
    QPushButton* cmdNo;
    QPushButton* cmdYes;
};

}  // namespace velmora
