// The coming passes for the tracked satellites: the sky chart's context menu
// opens the list, and a new tracking start recomputes it while it is open.
// Its box and minutes field switch the notices before visible passes.
#pragma once

#include <QObject>

#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmView;
class PassListWindow;
class TrackingController;

class PassListController : public QObject {
    Q_OBJECT
public:
    PassListController(ProgramState& state, Services& services, FrmView& frmView, PassListWindow& window,
                       TrackingController& tracking);

    // Days of passes the list shows.
    static constexpr int kDays = 3;

    // 今後の通過…: computes the list from the current time and shows it.
    void open();

    // velmora --notify: the box ticked with the minutes given.
    void switchNoticesOn(int minutes);

private:
    // The passes of the tracked satellites from NowJD on, into the window.
    // A few milliseconds (bench_passes); it runs on a command, never on the
    // update timer.
    void fill();
    // The box and the minutes field, into the tracking's notices.
    void noticesChanged();

    ProgramState& state_;
    Services& services_;
    PassListWindow& window_;
    TrackingController& tracking_;
};

}  // namespace velmora
