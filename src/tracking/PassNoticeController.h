// Notices before the visible passes of the tracked satellites while a
// real-time run goes on. The tracking controller reports each run's start,
// each update and the run's end; the passes are searched at most once a
// minute, so an update costs what it did without notices.
#pragma once

#include <QDBusConnection>

#include <functional>
#include <memory>

#include "orbit/OrbitState.h"
#include "passes/PassNotices.h"

namespace velmora {

class DesktopNotifier;

class PassNoticeController {
public:
    explicit PassNoticeController(const OrbitState& state);
    ~PassNoticeController();

    // Where the notification service is looked for: the session bus, asked
    // for only when notices are first switched on. Tests put their own in.
    std::function<QDBusConnection()> bus = [] { return QDBusConnection::sessionBus(); };

    // On, with the lead time in minutes (1..60); again while on, a new lead
    // time. A pass already within the lead time of a running real-time run
    // is announced at once.
    void switchOn(int leadMinutes);
    void switchOff();
    bool isOn() const { return on_; }
    int leadMinutes() const { return notices_.leadMinutes(); }

    // A run started and has made its first update.
    void runStarted(bool simulation);
    // An update of the run at the state's NowJD.
    void updated(bool simulation);
    void runEnded() { running_ = false; }

private:
    void searchAndSend(bool simulation);

    const OrbitState& state_;
    // One for the whole session, so a pass stays announced across runs.
    PassNotices notices_;
    std::unique_ptr<DesktopNotifier> notifier_;
    bool on_ = false;
    bool running_ = false;
    bool simulation_ = false;
};

}  // namespace velmora
