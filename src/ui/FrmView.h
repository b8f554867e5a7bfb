// The sky above the landmark.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

#include <array>

class QAction;
class QPushButton;
class QTimer;

namespace velmora {

class FrmView : public FormWindow {
    Q_OBJECT
public:
    FrmView();

    PictureBox* picView;
    Marker* shaView;
    // Elements 1..5 are the satellites; element 0 is unused and null.
    std::array<Marker*, 6> shaPlanets{};
    std::array<QLabel*, 6> lblPlanets{};
    QTimer* tmrView;
    QPushButton* cmdClose;
    // The chart's context menu: the list of coming passes.
    QAction* mnuPasses;
};

}  // namespace velmora
