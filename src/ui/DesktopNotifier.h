// Notices on the desktop: the freedesktop notification service on the D-Bus
// session bus, or the tray's balloon where the bus has no such service.
//
// Nothing here waits for the desktop. notify() returns at once; the service's
// answer, or its absence, arrives later through the event loop, and a desktop
// with neither service nor tray simply shows nothing: no error box, no delay
// of the update that sent the notice. A notice goes one way only: a service
// that answers late, never or with an error may still show it, and the tray's
// balloon would reach the user through that same service, so only a bus
// without the service gets the balloon.
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

#include "passes/VisibleParts.h"
#include "ui/PassNoticeText.h"

class QSystemTrayIcon;

namespace velmora {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    // Where a notice ended up. Unanswered: the service has it but did not
    // confirm it in time or answered with an error; it is not sent again.
    enum class Delivery { Desktop, Unanswered, TrayBalloon, NotShown };
    Q_ENUM(Delivery)

    // `bus` is where the notification service is looked for: the session bus
    // in the program. A bus that is not connected sends every notice to the
    // fallback.
    explicit DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    // Sends the notice of a coming visible part and returns without waiting.
    void notify(const VisiblePart& part);

    // Shows a notice as the balloon of a tray icon; false where the desktop
    // has no system tray. The program's own tray icon; tests put their own in.
    std::function<bool(const PassNoticeText& text)> trayBalloon;
    // How long (ms) the service's answer is waited for in the event loop.
    int replyTimeoutMs = 10000;

signals:
    // Emitted once per notice, always after notify() has returned.
    void delivered(velmora::DesktopNotifier::Delivery delivery);

private:
    void fallBack(const PassNoticeText& text);
    bool showTrayBalloon(const PassNoticeText& text);

    QDBusConnection bus_;
    QSystemTrayIcon* tray_ = nullptr;
};

// The icon a notice names: the program's picture in its folder (the working
// directory) as a file address when it is there, else the name the installed
// program's icon has in the desktop's icon theme.
QString noticeIcon();

}  // namespace velmora
