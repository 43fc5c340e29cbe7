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
    // with a host fails in the next drain. The request runs under the client's limits.
    void get(std::string url, std::string tag, Callback callback);
    // The same under limits of its own.
    void get(std::string url, std::string tag, const NetLimits& limits, Callback callback);

    // The client's limits, for requests sent after the call.
    void setConnectTimeout(std::chrono::milliseconds timeout) { limits_.connectTimeout = timeout; }
    void setLimits(const NetLimits& limits) { limits_ = limits; }
    const NetLimits& limits() const { return limits_; }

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
    NetLimits limits_;
    std::uint64_t nextRequestId_ = 1;
};

}  // namespace eng
