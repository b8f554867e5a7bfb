#include "station/HamlibLink.h"

#include <algorithm>

namespace velmora {

HamlibLink::HamlibLink(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    retry_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        fail(socket_.state() == QAbstractSocket::ConnectedState ? LinkState::Silent : LinkState::Refused);
    });
    connect(&retry_, &QTimer::timeout, this, &HamlibLink::connectNow);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        deadline_.stop();
        setState(LinkState::Ready);
        emit connected();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &HamlibLink::readReply);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { fail(LinkState::Refused); });
}

void HamlibLink::start(const QString& host, quint16 port) {
    stop();
    host_ = host;
    port_ = port;
    connectNow();
}

void HamlibLink::stop() {
    finishing_ = false;
    retry_.stop();
    deadline_.stop();
    queue_.clear();
    onWire_.reset();
    reader_.reset();
    // Off first, so that an error the abort reports starts no retry.
    status_.state = LinkState::Off;
    socket_.abort();
    setState(LinkState::Off);
}

void HamlibLink::finishWith(const HamlibCommand& command) {
    if (!ready()) {
        stop();
        return;
    }
    queue_.clear();
    send(command);
    finishing_ = true;
}

void HamlibLink::connectNow() {
    queue_.clear();
    onWire_.reset();
    reader_.reset();
    socket_.abort();
    setState(LinkState::Connecting);
    deadline_.start(kDeadlineMs);
    socket_.connectToHost(host_, port_);
}

void HamlibLink::send(const HamlibCommand& command) {
    if (socket_.state() != QAbstractSocket::ConnectedState || retry_.isActive()) return;
    const auto same = std::find_if(queue_.begin(), queue_.end(),
                                   [&](const HamlibCommand& c) { return c.verb() == command.verb(); });
    if (same != queue_.end()) {
        *same = command;
    } else if (queue_.size() < kMaxQueued) {
        queue_.push_back(command);
    }
    sendNext();
}

void HamlibLink::sendNext() {
    if (onWire_ || queue_.empty()) return;
    onWire_ = std::make_unique<HamlibCommand>(queue_.front());
    queue_.pop_front();
    reader_ = std::make_unique<ReplyReader>(onWire_->valueLines);
    status_.lastCommand = onWire_->line;
    status_.lastReply.clear();
    socket_.write(QByteArray::fromStdString(onWire_->line + "\n"));
    deadline_.start(kDeadlineMs);
    emit statusChanged();
}

void HamlibLink::readReply() {
    const QByteArray bytes = socket_.readAll();
    if (!reader_) {
        // Nothing was asked: a daemon that talks on its own is not one.
        fail(LinkState::Garbled);
        return;
    }
    const ReplyReader::Progress progress = reader_->feed({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    status_.lastReply = reader_->text().substr(0, ReplyReader::kMaxLineBytes);
    if (progress == ReplyReader::Progress::Garbage) {
        fail(LinkState::Garbled);
        return;
    }
    if (progress == ReplyReader::Progress::More) return;
    deadline_.stop();
    const HamlibCommand command = *onWire_;
    const HamlibReply reply = reader_->reply();
    onWire_.reset();
    reader_.reset();
    if (finishing_ && queue_.empty()) {
        stop();
        return;
    }
    // A refused set command means the device is not where it was told to
    // be; a refused query only that the device cannot tell (many radios
    // cannot report a split frequency), which the reply shown says.
    if (reply.code < 0 && command.valueLines == 0) {
        fail(LinkState::Rejected, reply.code);
        return;
    }
    setState(LinkState::Ready);
    emit replied(command, reply);
    sendNext();
}

void HamlibLink::fail(LinkState state, int code) {
    if (retry_.isActive() || status_.state == LinkState::Off) return;
    if (finishing_) {
        stop();
        return;
    }
    deadline_.stop();
    queue_.clear();
    onWire_.reset();
    reader_.reset();
    // abort() may report its own error; the retry timer already running
    // makes fail() ignore it.
    retry_.start(kRetryMs);
    socket_.abort();
    status_.code = code;
    setState(state);
}

void HamlibLink::setState(LinkState state) {
    status_.state = state;
    if (state != LinkState::Rejected) status_.code = 0;
    emit statusChanged();
}

}  // namespace velmora
