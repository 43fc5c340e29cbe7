#include "LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace loopback {
namespace {

// The zeroed address asks for port 0, so the system picks a free one; getsockname then tells
// which, in network byte order.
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
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE that ends the process.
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
    // For "GET /feed HTTP/1.1" the first space is at 3 and the next at 9, so the path starts at 4
    // and is 5 long: "/feed".
    const size_t pathStart = head.find(' ') + 1;
    return head.substr(pathStart, head.find(' ', pathStart) - pathStart);
}

std::string headerFor(const Reply& reply) {
    std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\n";
    if (!reply.location.empty()) header += "Location: " + reply.location + "\r\n";
    switch (reply.fault) {
    case Fault::None:
    case Fault::Drip: header += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n"; break;
    case Fault::ShortOfLength:
    case Fault::StallMidBody:
        // Promises 1000 bytes more than will come: the body "half" is announced as 1004, so the
        // client keeps waiting for the rest.
        header += "Content-Length: " + std::to_string(reply.body.size() + 1000) + "\r\n";
        break;
    case Fault::Chunked: header += "Transfer-Encoding: chunked\r\n"; break;
    case Fault::UntilClose:
    case Fault::Stall:
    case Fault::Reset: header += "Connection: close\r\n"; break;
    }
    return header + "\r\n";
}

// A body of 1 MiB goes out as 16 chunks, each announced as hexadecimal 10000; the chunk of size 0
// ends the body and is all that an empty body sends.
bool sendChunked(int connection, std::string_view body) {
    constexpr std::size_t kChunk = 64 * 1024;
    char size[32];
    for (; !body.empty(); body.remove_prefix(std::min(kChunk, body.size()))) {
        const std::string_view chunk = body.substr(0, kChunk);
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        if (!sendAll(connection, size) || !sendAll(connection, chunk) || !sendAll(connection, "\r\n")) return false;
    }
    return sendAll(connection, "0\r\n\r\n");
}

bool sendDripping(int connection, std::string_view body, std::chrono::milliseconds every) {
    for (const char byte : body) {
        if (!sendAll(connection, std::string_view(&byte, 1))) return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

// A close that the peer sees as a reset, not as the end of the answer.
void resetConnection(int connection) {
    const linger abort{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    shutdown(connection, SHUT_RDWR);
}

// False when the peer closed or reset the connection during the wait.
bool waitUnlessPeerCloses(int connection, std::chrono::milliseconds wait) {
    pollfd peer{connection, POLLIN, 0};
    const int ready = poll(&peer, 1, static_cast<int>(wait.count()));
    if (ready == 0) return true;
    char byte;
    // The socket is readable either because bytes came or because the peer closed; the peek tells
    // which and leaves the bytes for readRequestPath.
    return recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

// Returns when the client hangs up or when the destructor shuts the socket down, so a stalled
// worker can still be joined.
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
    // Set before the shutdown that wakes accept; once the acceptor is joined, connections_ and
    // workers_ no longer grow.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        for (const int connection : connections_) shutdown(connection, SHUT_RDWR);
    }
    // Joined without the lock, since a worker takes it to record the end of its request; sockets
    // are closed only afterwards, so no worker uses a descriptor number that was given out again.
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
        const std::size_t request = requestArrived(path);
        const bool goesOn = sendReply(connection, replyFor(path));
        requestEnded(request);
        if (!goesOn) return;
    }
}

// Returns whether the connection can carry another request: true only after a complete reply.
bool LoopbackServer::sendReply(int connection, const Reply& reply) {
    if (reply.firstByteAfter.count() > 0 && !waitUnlessPeerCloses(connection, reply.firstByteAfter)) return false;
    switch (reply.fault) {
    case Fault::Stall: waitForPeerToClose(connection); return false;
    case Fault::Reset: resetConnection(connection); return false;
    case Fault::Drip: return sendAll(connection, headerFor(reply)) && sendDripping(connection, reply.body, reply.dripEvery);
    case Fault::Chunked: return sendAll(connection, headerFor(reply)) && sendChunked(connection, reply.body);
    case Fault::None: return sendAll(connection, headerFor(reply) + reply.body);
    case Fault::StallMidBody:
        if (sendAll(connection, headerFor(reply) + reply.body)) waitForPeerToClose(connection);
        return false;
    case Fault::UntilClose:
    case Fault::ShortOfLength:
        if (sendAll(connection, headerFor(reply) + reply.body)) {
            // Closing the write side ends the body; the socket itself is closed by the destructor.
            shutdown(connection, SHUT_WR);
            waitForPeerToClose(connection);
        }
        return false;
    }
    return false;
}

std::size_t LoopbackServer::requestArrived(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Callers keep the index, not a reference, because push_back may move the records; it stays
    // valid as records are only added.
    requests_.push_back({path, Clock::now(), std::nullopt});
    return requests_.size() - 1;
}

void LoopbackServer::requestEnded(std::size_t request) {
    std::lock_guard lock(mutex_);
    requests_[request].ended = Clock::now();
}

std::vector<LoopbackServer::RequestLife> LoopbackServer::requestLifetimes() const {
    std::lock_guard lock(mutex_);
    std::vector<RequestLife> lifetimes;
    // A request still running is measured up to now.
    for (const Request& request : requests_)
        lifetimes.push_back({request.path, std::chrono::duration_cast<std::chrono::milliseconds>(
                                               request.ended.value_or(Clock::now()) - request.arrived)});
    return lifetimes;
}

std::size_t LoopbackServer::requestsAlive() const {
    std::lock_guard lock(mutex_);
    return std::count_if(requests_.begin(), requests_.end(), [](const Request& r) { return !r.ended; });
}

// Returns a copy, so sending needs no lock and route can replace the entry meanwhile; an unknown
// path gets 404.
Reply LoopbackServer::replyFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = routes_.find(path);
    if (found == routes_.end()) return answer(404, "no such file");
    return found->second;
}

}  // namespace loopback
