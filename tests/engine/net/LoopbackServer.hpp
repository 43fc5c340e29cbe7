// A small HTTP server on 127.0.0.1 with an ephemeral port that serves canned replies and faults.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace loopback {

enum class Fault {
    None,            // Content-Length and keep-alive
    UntilClose,      // no Content-Length; the body ends when the server closes
    ShortOfLength,   // declares more bytes than it sends, then closes
    StallMidBody,    // declares more bytes than it sends, then keeps the connection open
    Stall,           // reads the request and never answers
    Drip,            // declares the body's length, then sends one byte every dripEvery
    Reset,           // reads the request and resets the connection
    Chunked,         // sends the body in chunks of 64 KiB, without a length
};

struct Reply {
    int status = 200;
    std::string body;
    Fault fault = Fault::None;
    // Sent as a Location header when not empty.
    std::string location;
    // How long the server thinks before the first byte of its answer.
    std::chrono::milliseconds firstByteAfter{0};
    std::chrono::milliseconds dripEvery{100};
};

inline Reply answer(int status, std::string body, Fault fault = Fault::None) {
    return {status, std::move(body), fault, {}};
}

// The same reply, its first byte sent only after the delay.
inline Reply delayed(Reply reply, std::chrono::milliseconds firstByteAfter) {
    reply.firstByteAfter = firstByteAfter;
    return reply;
}

inline Reply redirect(int status, std::string location) { return {status, {}, Fault::None, std::move(location)}; }

class LoopbackServer {
public:
    LoopbackServer();
    // Closes every connection, stalled ones included, and joins the server's threads.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Paths without a route answer 404.
    void route(std::string path, Reply reply);
    std::string url(std::string_view path) const;

    // A port nothing listens on, for refused connections.
    static int unusedPort();

    // How long each request lived on the server: from its arrival until its whole answer was
    // sent, the connection was reset, or the client gave up. Requests still alive count up to now.
    struct RequestLife {
        std::string path;
        std::chrono::milliseconds lifetime;
    };
    std::vector<RequestLife> requestLifetimes() const;
    std::size_t requestsAlive() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Request {
        std::string path;
        Clock::time_point arrived;
        std::optional<Clock::time_point> ended;
    };

    void acceptConnections();
    void serve(int connection);
    // False when the connection is done with.
    bool sendReply(int connection, const Reply& reply);
    Reply replyFor(const std::string& path);
    std::size_t requestArrived(const std::string& path);
    void requestEnded(std::size_t request);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<Request> requests_;
    std::vector<int> connections_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace loopback
