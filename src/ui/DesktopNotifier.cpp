/*
 * Sends a pass notice to the notification service by an asynchronous D-Bus call and falls back to
 * the tray when the bus is not connected or the call fails. Both routes work on a copy of the
 * notice text and end by emitting delivered() with the place the notice reached. The tray icon is
 * created only when a fallback first needs it.
 */
#include "ui/DesktopNotifier.h"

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
// A service that takes longer than this (ms) to answer counts as absent.
constexpr int kReplyTimeoutMs = 10000;
// How long (ms) the tray's balloon stays.
constexpr int kBalloonMs = 15000;
// The notification service picks how long its notices stay.
constexpr int kServiceDefaultTimeout = -1;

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

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {}

void DesktopNotifier::notify(const VisiblePart& part) {
    const PassNoticeText text = passNoticeText(part);
    if (!bus_.isConnected()) {
        // Queued rather than called directly, so delivered() cannot arrive while notify() is still
        // running. The text is captured by value because the local is gone by then.
        QMetaObject::invokeMethod(this, [this, text] { fallBack(text); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QLatin1String(kInstalledName)}};
    // Order and types must match the Notify signature. The 0u, which must stay unsigned, asks for
    // a new notice instead of replacing an earlier one; the empty list means no action buttons.
    call << QString::fromLatin1(kAppName) << 0u << noticeIcon() << text.summary << text.body << QStringList() << hints
         << kServiceDefaultTimeout;
    // The notifier owns the watcher and is the connection's context, so destroying it before the
    // answer comes also drops the callback.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, text](QDBusPendingCallWatcher* finished) {
        // The watcher is still emitting its signal here, so it may only be deleted later.
        finished->deleteLater();
        // An absent service and an expired reply time both arrive here as errors.
        if (finished->isError()) {
            fallBack(text);
        } else {
            emit delivered(Delivery::Desktop);
        }
    });
}

void DesktopNotifier::fallBack(const PassNoticeText& text) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        emit delivered(Delivery::NotShown);
        return;
    }
    // The picture is chosen once, with the icon; later fallbacks reuse both.
    if (!tray_) {
        const QString picture = programPicture();
        const QIcon icon = picture.isEmpty() ? QIcon::fromTheme(QString::fromLatin1(kInstalledName)) : QIcon(picture);
        tray_ = new QSystemTrayIcon(icon, this);
        tray_->setToolTip(QLatin1String(kAppName));
    }
    // The icon has to be visible before it can show a message.
    tray_->show();
    tray_->showMessage(text.summary, text.body, QSystemTrayIcon::Information, kBalloonMs);
    // Reports that the balloon was handed to the tray; the tray gives no confirmation to wait for.
    emit delivered(Delivery::TrayBalloon);
}

}  // namespace velmora
