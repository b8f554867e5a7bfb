#include "ui/DesktopNotifier.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QVariantMap>

namespace velmora {

namespace {

// The freedesktop notification service.
const char* const kService = "org.freedesktop.Notifications";
const char* const kPath = "/org/freedesktop/Notifications";
const char* const kInterface = "org.freedesktop.Notifications";

const char* const kAppName = "VELMORA";
const char* const kIconFile = "velmora.png";
// The installed icon and desktop entry are both called this.
const char* const kInstalledName = "velmora";
// How long (ms) the tray's balloon stays.
constexpr int kBalloonMs = 15000;
// The notification service picks how long its notices stay.
constexpr int kServiceDefaultTimeout = -1;

// The call's error says that the bus has no notification service (none
// runs and none can be started), or that there is no bus any more; any
// other error comes from a service that has the notice.
bool noService(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
           error.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}

// The program's picture in its folder (the working directory), or nothing.
QString programPicture() {
    // The name is relative, so it is looked up in the working directory on each call. The result
    // is absolute because another process may have to open it.
    const QFileInfo picture{QString::fromLatin1(kIconFile)};
    return picture.isFile() ? picture.absoluteFilePath() : QString();
}

}  // namespace

QString noticeIcon() {
    const QString picture = programPicture();
    return picture.isEmpty() ? QString::fromLatin1(kInstalledName) : QUrl::fromLocalFile(picture).toString();
}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    trayBalloon = [this](const PassNoticeText& text) { return showTrayBalloon(text); };
}

void DesktopNotifier::notify(const VisiblePart& part) {
    const PassNoticeText text = passNoticeText(part);
    if (!bus_.isConnected()) {
        QMetaObject::invokeMethod(this, [this, text] { fallBack(text); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QLatin1String(kInstalledName)}};
    call << QString::fromLatin1(kAppName) << 0u << noticeIcon() << text.summary << text.body << QStringList() << hints
         << kServiceDefaultTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, text](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (!finished->isError()) {
            emit delivered(Delivery::Desktop);
        } else if (noService(finished->error())) {
            fallBack(text);
        } else {
            emit delivered(Delivery::Unanswered);
        }
    });
}

void DesktopNotifier::fallBack(const PassNoticeText& text) {
    emit delivered(trayBalloon && trayBalloon(text) ? Delivery::TrayBalloon : Delivery::NotShown);
}

bool DesktopNotifier::showTrayBalloon(const PassNoticeText& text) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    if (!tray_) {
        const QString picture = programPicture();
        const QIcon icon = picture.isEmpty() ? QIcon::fromTheme(QString::fromLatin1(kInstalledName)) : QIcon(picture);
        tray_ = new QSystemTrayIcon(icon, this);
        tray_->setToolTip(QLatin1String(kAppName));
    }
    tray_->show();
    tray_->showMessage(text.summary, text.body, QSystemTrayIcon::Information, kBalloonMs);
    return true;
}

}  // namespace velmora
