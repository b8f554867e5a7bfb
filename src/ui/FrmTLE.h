// The choice of element source.
#pragma once

#include "ui/FormWindow.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class FrmTLE : public FormWindow {
    Q_OBJECT
public:
    FrmTLE();

    QGroupBox* fraTLE;
    std::array<QRadioButton*, 3> optTLE;
    QPushButton* cmdOK;
};

}  // namespace velmora
