// Notices on the desktop: the freedesktop notification service on the D-Bus
// session bus, or the tray's balloon where no service answers.
//
// Nothing here waits for the desktop. notify() returns at once; the service's
// answer, or its absence, arrives later through the event loop, and a desktop
// with neither service nor tray simply shows nothing: no error box, no delay
// of the update that sent the notice.
#pragma once

#include <QDBusConnection>
#include <QObject>

#include "passes/VisibleParts.h"
#include "ui/PassNoticeText.h"

class QSystemTrayIcon;

namespace velmora {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    // Where a notice ended up.
    enum class Delivery { Desktop, TrayBalloon, NotShown };
    Q_ENUM(Delivery)

    // `bus` is where the notification service is looked for: the session bus
    // in the program. A bus that is not connected sends every notice to the
    // fallback.
    explicit DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    // Sends the notice of a coming visible part and returns without waiting.
    void notify(const VisiblePart& part);

signals:
    // Emitted once per notice, always after notify() has returned.
    void delivered(velmora::DesktopNotifier::Delivery delivery);

private:
    void fallBack(const PassNoticeText& text);

    QDBusConnection bus_;
    QSystemTrayIcon* tray_ = nullptr;
};

// The icon a notice names: the program's picture in its folder (the working
// directory) as a file address when it is there, else the name the installed
// program's icon has in the desktop's icon theme.
QString noticeIcon();

}  // namespace velmora
