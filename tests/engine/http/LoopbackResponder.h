#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

/// A one-thread HTTP responder on 127.0.0.1 (an ephemeral port): reads each request (headers
/// and Content-Length body), records it, and answers with `reply` (raw bytes; empty: accept
/// and never answer, to test stalls). Something that is not HTTP is answered at once.
class LoopbackResponder {
public:
    explicit LoopbackResponder(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackResponder() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Every request received so far, raw (head and body).
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Waits up to 50 ms for fd to become readable (so that stop_ is checked often).
    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 50) > 0;
    }

    void Serve() {
        std::vector<int> idle;  // connections kept open without an answer
        while (!stop_) {
            if (!Readable(listener_)) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request;
            size_t need = std::string::npos;
            char buffer[4096];
            while (!stop_ && request.size() < need) {
                if (!Readable(fd)) continue;
                ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
                if (!(request[0] >= 'A' && request[0] <= 'Z')) break;  // not HTTP (a TLS hello): answer now
                size_t end = request.find("\r\n\r\n");
                if (end != std::string::npos && need == std::string::npos) {
                    size_t length = 0;
                    size_t at = request.find("Content-Length: ");
                    if (at != std::string::npos && at < end) length = std::stoul(request.substr(at + 16));
                    need = end + 4 + length;
                }
            }
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (reply_.empty()) {
                idle.push_back(fd);
                continue;
            }
            ::send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
        for (int fd : idle) ::close(fd);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace httptest
