// A TLS listener on 127.0.0.1 with a certificate made up for the test
// (self-signed, so no client that checks certificates trusts it). It accepts
// one connection and offers the handshake; nothing leaves the machine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora::testing {

// Serves a single connection: after one handshake attempt the worker ends, and later connections
// are not accepted. A test that needs another handshake needs another server.
class LoopbackTlsServer {
public:
    LoopbackTlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        if (key_ == nullptr || cert_ == nullptr) throw std::runtime_error("key or certificate failed");
        // The field counts from zero, so 2 means X.509 version 3.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from now for 3600 seconds, so the dates give a client no reason of their own to
        // refuse it.
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer and subject are the same name and the certificate's own key signs it, which makes
        // it self-signed. Signing comes last because the signature covers the fields set above.
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, cert_);
        SSL_CTX_use_PrivateKey(context_, key_);

        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the initialiser, so the system picks one.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 4) != 0) {
            throw std::runtime_error("bind/listen on 127.0.0.1 failed");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started once the context and the listener are ready, since serveOne() uses both without
        // a lock.
        worker_ = std::thread([this] { serveOne(); });
    }
    // The worker is joined before anything it uses is freed. If no client ever came, it notices
    // stop_ within about 50 ms.
    ~LoopbackTlsServer() {
        stop_ = true;
        worker_.join();
        ::close(listener_);
        SSL_CTX_free(context_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serveOne() {
        while (!stop_) {
            // A timed wait, so that a test that never connects can still end.
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            SSL* ssl = SSL_new(context_);
            SSL_set_fd(ssl, client);
            SSL_accept(ssl);  // the client is expected to give up here
            // SSL_set_fd leaves the socket in the caller's ownership, so freeing the session does
            // not close it and the close below is needed.
            SSL_free(ssl);
            ::close(client);
            return;
        }
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace velmora::testing
