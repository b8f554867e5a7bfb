// The orbit element table: 25 rows of elements and state values for each of
// the five track slots.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/OrbitElementRows.h"

#include <array>

class QPushButton;

namespace velmora {

class FrmOrbitE : public FormWindow {
    Q_OBJECT
public:
    static constexpr int kRows = kTableRowCount;
    static constexpr int kColumns = 5;

    FrmOrbitE();

    // Back to the contents the window is created with: every column shown
    // under its caption "衛星n", every box empty, the time placeholder.
    void resetContents();

    std::array<QLabel*, kRows> lblRitem;
    std::array<QLabel*, kColumns> lblCitem;
    // Box 25 * c + r holds row r of column c.
    std::array<QLineEdit*, kRows * kColumns> txtItem;
    std::array<QLabel*, 2> lblDT;
    QPushButton* cmfSave;
    QPushButton* cmdClose;
};

}  // namespace velmora
