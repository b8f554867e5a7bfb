// The satellite list's context menu 今夜見える衛星…: searches the whole
// catalogue for tonight's visible passes on a thread of its own while the
// program goes on, shows them in the tonight window, and ticks a satellite
// chosen there in the list.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmParameter;
class FrmTonight;
class SatelliteListPanel;

class TonightController : public QObject {
    Q_OBJECT
public:
    TonightController(ProgramState& state, Services& services, FrmParameter& panel, SatelliteListPanel& list,
                      FrmTonight& window, std::function<std::chrono::system_clock::time_point()> readClock);
    // A search still running is cancelled and waited for.
    ~TonightController() override;

    // How often the window looks at a running search.
    static constexpr int kPollMs = 100;

    // 今夜見える衛星…: checks the landmark fields, then searches from the
    // time shown and shows the window.
    void open();
    // cmdCancel.
    void cancel();
    // cmdCheck and a double click: ticks the satellite of the chosen row.
    void tickChosen();

    bool searching() const { return search_ != nullptr; }
    // The sets the running search has done so far, as its thread counts
    // them (the window shows the count at its next poll); 0 when none runs.
    std::size_t setsSearched() const;

private:
    struct Search;

    // A new search from the last open's landmark and time at the window's
    // minimum elevation, in place of one still running.
    void startSearch();
    // Takes the progress, and the passes once the search is done.
    void poll();
    // Cancels a running search and waits for its thread; the sets it had
    // searched.
    std::size_t stopSearch();
    void tickListRow(int row);
    // The list is locked from a tracking start to the orbit window's close.
    bool trackingRuns() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProgramState& state_;
    Services& services_;
    FrmParameter& panel_;
    SatelliteListPanel& list_;
    FrmTonight& window_;
    std::function<std::chrono::system_clock::time_point()> readClock_;
    QTimer pollTimer_;
    std::unique_ptr<Search> search_;
    // Where and from when the window searches.
    double landmarkLon_ = 0;
    double landmarkLat_ = 0;
    double fromJd_ = 0;
};

}  // namespace velmora
