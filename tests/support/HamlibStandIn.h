// A stand-in for rotctld or rigctld on 127.0.0.1, in the test's own event
// loop: it records every command line and answers as its behaviour says,
// from well to hostile.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <vector>

namespace velmora::testing {

class HamlibStandIn {
public:
    enum class Behaviour {
        Answer,   // RPRT 0 to a set, values to p and f
        Silent,   // reads, never answers
        Garbage,  // answers noise
        Reject,   // RPRT -1 to everything
        DropAll,  // closes each connection at its first command
    };

    explicit HamlibStandIn(Behaviour behaviour = Behaviour::Answer) : behaviour_(behaviour) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    void setBehaviour(Behaviour b) { behaviour_ = b; }
    const std::vector<std::string>& commands() const { return commands_; }
    // The commands of one letter, in order.
    std::vector<std::string> commands(char verb) const {
        std::vector<std::string> out;
        for (const std::string& c : commands_) {
            if (!c.empty() && c[0] == verb) out.push_back(c);
        }
        return out;
    }
    int connections() const { return connections_; }

private:
    void read(QTcpSocket& socket) {
        while (socket.canReadLine()) {
            const std::string line = socket.readLine().trimmed().toStdString();
            commands_.push_back(line);
            switch (behaviour_) {
                case Behaviour::Answer:
                    if (line == "p") {
                        socket.write("10.000000\n20.000000\n");
                    } else if (line == "f") {
                        socket.write("145800000\n");
                    } else {
                        socket.write("RPRT 0\n");
                    }
                    break;
                case Behaviour::Silent:
                    break;
                case Behaviour::Garbage:
                    socket.write("\x01\x02hello world\n");
                    break;
                case Behaviour::Reject:
                    socket.write("RPRT -1\n");
                    break;
                case Behaviour::DropAll:
                    socket.disconnectFromHost();
                    return;
            }
        }
    }

    Behaviour behaviour_;
    QTcpServer server_;
    std::vector<std::string> commands_;
    int connections_ = 0;
};

}  // namespace velmora::testing
