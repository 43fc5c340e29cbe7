#include "LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace loopback {
namespace {

int listenOnLoopback(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(socket, 64) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    return socket;
}

bool sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// The path of the next request on the connection, or empty when the peer closed.
std::string readRequestPath(int connection, std::string& buffer) {
    size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
        char chunk[4096];
        const ssize_t received = recv(connection, chunk, sizeof chunk, 0);
        if (received <= 0) return {};
        buffer.append(chunk, static_cast<size_t>(received));
    }
    const std::string head = buffer.substr(0, end);
    buffer.erase(0, end + 4);
    const size_t pathStart = head.find(' ') + 1;
    return head.substr(pathStart, head.find(' ', pathStart) - pathStart);
}

std::string headerFor(const Reply& reply) {
    std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\n";
    if (!reply.location.empty()) header += "Location: " + reply.location + "\r\n";
    switch (reply.fault) {
    case Fault::None: header += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n"; break;
    case Fault::ShortOfLength:
    case Fault::StallMidBody:
        header += "Content-Length: " + std::to_string(reply.body.size() + 1000) + "\r\n";
        break;
    case Fault::UntilClose:
    case Fault::Stall: header += "Connection: close\r\n"; break;
    }
    return header + "\r\n";
}

void waitForPeerToClose(int connection) {
    char chunk[256];
    while (recv(connection, chunk, sizeof chunk, 0) > 0) {
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        for (const int connection : connections_) shutdown(connection, SHUT_RDWR);
    }
    for (auto& worker : workers_) worker.join();
    for (const int connection : connections_) close(connection);
    close(listener_);
}

void LoopbackServer::route(std::string path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(reply);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackServer::unusedPort() {
    int port = 0;
    close(listenOnLoopback(port));
    return port;
}

void LoopbackServer::acceptConnections() {
    for (;;) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0 || stopping_) {
            if (connection >= 0) close(connection);
            return;
        }
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
        workers_.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackServer::serve(int connection) {
    std::string buffer;
    for (;;) {
        const std::string path = readRequestPath(connection, buffer);
        if (path.empty()) return;
        const Reply reply = replyFor(path);
        if (reply.fault == Fault::Stall) return waitForPeerToClose(connection);
        if (!sendAll(connection, headerFor(reply) + reply.body)) return;
        if (reply.fault == Fault::StallMidBody) return waitForPeerToClose(connection);
        if (reply.fault != Fault::None) {
            // Closing the write side ends the body; the socket itself is closed by the destructor.
            shutdown(connection, SHUT_WR);
            return waitForPeerToClose(connection);
        }
    }
}

Reply LoopbackServer::replyFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = routes_.find(path);
    if (found == routes_.end()) return answer(404, "no such file");
    return found->second;
}

}  // namespace loopback
