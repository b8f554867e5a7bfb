// One TCP connection to a Hamlib daemon (rotctld or rigctld), driven by the
// event loop: the program never waits on it. Commands go out one at a time,
// each with a deadline for its reply. A refused or lost connection, a reply
// that does not come, garbage or a negative RPRT to a set command ends the
// connection; a new one is tried kRetryMs later, and in between commands are
// dropped, so a dead daemon costs one attempt per interval and nothing piles
// up.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>

#include "station/HamlibProtocol.h"

namespace velmora {

enum class LinkState {
    Off,         // not started
    Connecting,
    Ready,       // connected; the last command, if any, was answered
    Refused,     // could not connect, or the connection was lost
    Silent,      // no reply within the deadline
    Garbled,     // a reply that is not the protocol
    Rejected,    // RPRT with a negative code
};

struct LinkStatus {
    LinkState state = LinkState::Off;
    int code = 0;  // the RPRT code when Rejected
    std::string lastCommand;
    std::string lastReply;
};

class HamlibLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kDeadlineMs = 2000;
    static constexpr int kRetryMs = 5000;
    // Commands waiting behind the one on the wire; one per letter at most.
    static constexpr std::size_t kMaxQueued = 4;

    explicit HamlibLink(QObject* parent = nullptr);

    // Connects to host:port (and after a failure, again every kRetryMs).
    void start(const QString& host, quint16 port);
    // Closes the connection; nothing more is sent.
    void stop();
    // Sends a last command after the one on the wire, then closes once it is
    // answered or its deadline has passed; closes at once when not connected.
    void finishWith(const HamlibCommand& command);
    // Queued while connected; dropped otherwise. A queued command with the
    // same letter is replaced, so only the newest position or frequency waits.
    void send(const HamlibCommand& command);

    const LinkStatus& status() const { return status_; }
    bool ready() const { return status_.state == LinkState::Ready; }

signals:
    void statusChanged();
    // A new connection stands: whatever was last sent must be sent again.
    void connected();
    void replied(const HamlibCommand& command, const HamlibReply& reply);

private:
    void connectNow();
    void sendNext();
    void readReply();
    void fail(LinkState state, int code = 0);
    void setState(LinkState state);

    QTcpSocket socket_;
    QTimer deadline_;
    QTimer retry_;
    QString host_;
    quint16 port_ = 0;
    std::deque<HamlibCommand> queue_;
    std::unique_ptr<HamlibCommand> onWire_;
    std::unique_ptr<ReplyReader> reader_;
    bool finishing_ = false;
    LinkStatus status_;
};

}  // namespace velmora
