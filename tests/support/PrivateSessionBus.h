// A private session bus and a stand-in for the desktop's notification
// service, for the tests of pass notices.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <vector>

namespace velmora {

// A session bus of the test's own: dbus-daemon with a configuration that
// activates no services, so nothing installed on the machine answers for
// the notification service. It ends with the test program.
class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !folder_.isValid()) return;
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) return;
        config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                    "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                                    "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>")
                         .arg(folder_.path())
                         .toUtf8());
        config.close();
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        daemon_.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address")});
        if (daemon_.waitForReadyRead(10000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) daemon_.kill();
    }
    // Empty when no bus could be started.
    const QString& address() const { return address_; }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

// What a desktop's notification service receives, kept instead of shown.
// It answers at once, or as a slow or broken service does.
class StandInNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    enum class Answer { AtOnce, Late, Never, Error };
    Answer answer = Answer::AtOnce;
    int lateMs = 0;  // Late: the answer's delay

    struct Notice {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };
    std::vector<Notice> received;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout) {
        received.push_back({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        const uint id = static_cast<uint>(received.size());
        if (answer == Answer::AtOnce) return id;
        setDelayedReply(true);
        if (answer == Answer::Error) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("the notice could not be shown"));
        } else if (answer == Answer::Late) {
            QTimer::singleShot(lateMs, [bus = connection(), reply = message().createReply(id)] { bus.send(reply); });
        }
        return id;
    }
};

}  // namespace velmora
