// The engine's HTTP client: GET requests run on a worker thread, answers arrive on the main thread.
#pragma once

#include "engine/net/HttpResponse.hpp"
#include "engine/net/NetLimits.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

namespace detail {
class TransferWorker;
}

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Shuts down first; the main-thread queue must outlive the client.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game shares, created on first use; the engine destroys it before its queue.
    static HttpClient& shared();
    static void destroyShared();

    // The callback runs in a drain of the main-thread queue that is current now, never
    // inside this call (without a queue nothing is sent). An address that is not http or https
    // with a host fails in the next drain.
    void get(std::string url, std::string tag, Callback callback);

    // Settings apply to requests the worker has not started yet.
    void setConnectTimeout(std::chrono::milliseconds timeout);
    void setLimits(const NetLimits& limits);
    NetLimits limits() const;

    // Cancels every request not answered yet: their callbacks never run, not even when the
    // answer is already queued. The next get() starts the worker again.
    void shutdown();

private:
    struct PendingCallbacks;

    // The closure that delivers one answer on the main thread, if its request is still pending.
    static std::function<void()> answer(std::weak_ptr<PendingCallbacks> pending, std::uint64_t id,
                                        HttpResponse response);

    // Main-thread bookkeeping; queued answers hold it weakly, so they drop out with the client.
    std::shared_ptr<PendingCallbacks> pending_;
    std::unique_ptr<detail::TransferWorker> worker_;
    std::uint64_t nextRequestId_ = 1;
};

}  // namespace eng
