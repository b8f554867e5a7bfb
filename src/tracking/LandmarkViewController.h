// The sky above the landmark on its window: opening and closing it from the
// control panel, its own redraw timer, the close button and the chart's
// pointer readout.
#pragma once

#include <QObject>

#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmParameter;
class Frm3DZoom;
class FrmView;

class LandmarkViewController : public QObject {
    Q_OBJECT
public:
    LandmarkViewController(ProgramState& state, Services& services, FrmParameter& frmParameter,
                           const Frm3DZoom& frm3DZoom, FrmView& frmView);

    // Markers and legends take the zoom view's satellite colours and sizes,
    // the chart its day or night colours; the window shows and its timer
    // runs, first after 2 s.
    void open();
    // chkView: opens or closes the window while tracking runs; otherwise
    // only the tick mark changes, for the next start.
    void checkClicked();
    // tmrView: one redraw from what the last update cycle left.
    void redraw();
    void pointerMoved(double x, double y);  // picView
    void closeClicked();                    // cmdClose of frmView
    // Closes the window and drops what the run put on it: timer off, chart
    // cleared, markers and legends hidden.
    void unload();

private:
    void showCloseTip();

    ProgramState& state_;
    Services& services_;
    FrmParameter& panel_;
    const Frm3DZoom& zoom_;
    FrmView& window_;
};

}  // namespace velmora
