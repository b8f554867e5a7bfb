// A small HTTP/1.1 server on 127.0.0.1 for tests of the download tools. It
// listens on a port the system picks, serves scripted answers per path on a
// thread per connection, and records every request. Nothing leaves the
// machine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::testing {

struct HttpAnswer {
    enum class Kind {
        Normal,
        ShortBody,  // announces more bytes than it sends, then closes
        Stall,      // accepts the request and never answers
        Unannounced,  // no Content-Length: the body ends when the connection closes
        Drip,         // the body at bytesPerSecond, until it is sent or the client goes
    };
    int status = 200;
    std::string body;
    // Written as they stand after the generated headers, without a check for a name that is
    // already there.
    std::vector<std::pair<std::string, std::string>> headers;
    Kind kind = Kind::Normal;
    // When set, sent as ETag, and a request with a matching If-None-Match
    // gets 304 without a body.
    std::string etag;
    // Sent in ten pieces a second, rounded down to whole bytes: 1000 gives 100 bytes each time, 15
    // gives 1. At 0 a piece is still one byte.
    int bytesPerSecond = 0;  // Drip
    // The answer waits this long (ms) after the request, as a server slow
    // to answer does.
    int delayMs = 0;
};

struct HttpRequest {
    std::string method;
    std::string path;
    // A header that comes twice keeps its last value.
    std::map<std::string, std::string> headers;  // names in lower case
};

// One thread accepts and each connection gets a worker that serves a single request. mutex_ guards
// answers_, requests_ and workers_, which the test's thread and the workers share; stop_ is polled
// in the waiting loops so that the destructor can join them all.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket failed");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            ::close(listener_);
            // The destructor does not run when the constructor throws, so the socket is closed by
            // hand first.
            throw std::runtime_error("bind/listen on 127.0.0.1 failed");
        }
        // Port 0 let the system choose, and only the bound socket knows which port it got.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and port_ is set, so the thread finds
        // everything it uses ready.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        // Once the acceptor has ended, no new worker can appear, so the list taken below is
        // complete.
        acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            // The threads are moved out and joined without the lock. A worker may still be waiting
            // for mutex_ in serve, and joining it with the lock held would never end.
            workers.swap(workers_);
        }
        for (std::thread& worker : workers) worker.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Replaces an earlier answer for the path. The path must equal the one in the request line,
    // query included; a path without an answer gets 404.
    void answer(const std::string& path, HttpAnswer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    // Returns a copy, as workers may be adding to the list. A request is recorded before its
    // answer is sent, so a client that has its answer will find its request here.
    std::vector<HttpRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int requestsFor(const std::string& path) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                              [&](const HttpRequest& r) { return r.path == path; }));
    }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 50 ms limit brings the loop back to stop_ even when nobody connects.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            // The lambda closes the client, so serve can return from anywhere. Finished threads
            // stay in workers_ until the destructor joins them.
            workers_.emplace_back([this, client] {
                serve(client);
                ::close(client);
            });
        }
    }

    // Reads up to the blank line that ends the request head.
    bool readHead(int client, std::string& head) {
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 100) <= 0) {
                // A client that connects and sends nothing must not keep its worker alive after
                // the server stops.
                if (stop_) return false;
                continue;
            }
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    static HttpRequest parse(const std::string& head) {
        HttpRequest request;
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t space1 = first.find(' '), space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 6 - 3 - 1 = 2
        // characters from 4 on: "/a".
        request.path = first.substr(space1 + 1, space2 - space1 - 1);
        std::size_t start = lineEnd + 2;
        while (start < head.size()) {
            lineEnd = head.find("\r\n", start);
            // An empty line, where the next line end is right at start, closes the head.
            if (lineEnd == std::string::npos || lineEnd == start) break;
            const std::string line = head.substr(start, lineEnd - start);
            start = lineEnd + 2;
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            // Header names are case-insensitive in HTTP, and serve looks up "if-none-match" in
            // lower case.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
        }
        return request;
    }

    bool sendAll(int client, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error instead of a SIGPIPE that would end the test
            // program.
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // A tenth of a second's share of the body ten times a second; stops when
    // the client has gone or the server stops.
    void drip(int client, const std::string& body, int bytesPerSecond) {
        const std::size_t piece = std::max(1, bytesPerSecond / 10);
        for (std::size_t at = 0; at < body.size() && !stop_; at += piece) {
            if (!sendAll(client, body.substr(at, piece))) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    void serve(int client) {
        std::string head;
        if (!readHead(client, head)) return;
        const HttpRequest request = parse(head);
        HttpAnswer answer;
        {
            // The lock covers only the recording and the copying of the answer, so a delayed,
            // stalled or dripping answer does not hold up other connections.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            const auto found = answers_.find(request.path);
            if (found == answers_.end()) {
                answer.status = 404;
                answer.body = "not found";
            } else {
                answer = found->second;
            }
        }
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMs);
             !stop_ && std::chrono::steady_clock::now() < until;) {
            // Short sleeps instead of one long one let a stopping server cut the delay off.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (answer.kind == HttpAnswer::Kind::Stall) {
            while (!stop_) {
                pollfd waiting{client, POLLIN, 0};
                if (::poll(&waiting, 1, 50) > 0) {
                    char byte;
                    // Anything more the client sends is read and dropped; 0 or less means it
                    // closed or failed.
                    if (::recv(client, &byte, 1, 0) <= 0) return;  // the client gave up
                }
            }
            return;
        }
        const auto match = request.headers.find("if-none-match");
        // The tag must match character for character, quotes included; a list of tags or "*" does
        // not match.
        const bool notModified = !answer.etag.empty() && match != request.headers.end() && match->second == answer.etag;
        const int status = notModified ? 304 : answer.status;
        const std::string body = notModified ? "" : answer.body;
        // A body of 20 bytes is announced as 120, so the client is still waiting for 100 when the
        // connection closes.
        const std::size_t announced = answer.kind == HttpAnswer::Kind::ShortBody ? body.size() + 100 : body.size();
        std::string response = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
        if (status != 304 && answer.kind != HttpAnswer::Kind::Unannounced) response += "Content-Length: " + std::to_string(announced) + "\r\n";
        if (!answer.etag.empty()) response += "ETag: " + answer.etag + "\r\n";
        for (const auto& [name, value] : answer.headers) response += name + ": " + value + "\r\n";
        // HTTP/1.1 keeps connections open by default, but a worker serves one request and closes,
        // so the client is told not to reuse it.
        response += "Connection: close\r\n\r\n";
        if (answer.kind == HttpAnswer::Kind::Drip) {
            if (sendAll(client, response)) drip(client, body, answer.bytesPerSecond);
            return;
        }
        sendAll(client, response + body);
    }

    static std::string reason(int status) {
        switch (status) {
            case 200: return "OK";
            case 301: return "Moved Permanently";
            case 302: return "Found";
            case 304: return "Not Modified";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the threads read it without taking mutex_.
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    // Mutable so that the const readers, requests and requestsFor, can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, HttpAnswer> answers_;
    std::vector<HttpRequest> requests_;
    std::vector<std::thread> workers_;
};

}  // namespace velmora::testing
