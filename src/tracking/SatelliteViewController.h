// The view from a satellite on its window: opening and closing it from the
// control panel, its close button, the drawing at the end of every timer
// update and the picture's pointer readout.
#pragma once

#include <QObject>

#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmParameter;
class FrmSatView;

class SatelliteViewController : public QObject {
    Q_OBJECT
public:
    SatelliteViewController(ProgramState& state, Services& services, FrmParameter& frmParameter,
                            FrmSatView& frmSatView);

    // The viewpoint options of the tracked slots shown (their tooltips the
    // names), the close button's tooltip the current time, the window shown.
    // No viewpoint is chosen for the user.
    void open();
    // chkSView: opens or closes the window while tracking runs; otherwise
    // only the tick mark changes, for the next start.
    void checkClicked();
    void closeClicked();  // cmdClose of frmSatView
    // The last step of a timer update: the picture from the first tracked
    // slot whose option is set; nothing at all when none is.
    void update();
    void pointerMoved(double x, double y);  // picSatView
    // Closes the window and drops what the run put on it: the viewpoint
    // option, the picture, the markers and the labels.
    void unload();

private:
    ProgramState& state_;
    Services& services_;
    FrmParameter& panel_;
    FrmSatView& window_;
};

}  // namespace velmora
