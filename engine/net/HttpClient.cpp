/*
 * Runs GET requests on a TransferWorker and hands each response to its callback through the
 * main-thread queue. The callback waits in a table under the request's number while the body is
 * gathered, and the posted closure takes it out by that number. An answer whose entry or whole
 * table is gone is dropped silently, which is how shutdown cancels requests.
 */
#include "engine/net/HttpClient.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MainThreadQueue.hpp"
#include "engine/base/Trace.hpp"
#include "engine/net/TransferWorker.hpp"

#include <unordered_map>

namespace eng {

// Held by shared_ptr so that queued answers can refer to it weakly and notice when the client is
// gone.
struct HttpClient::PendingCallbacks {
    std::unordered_map<std::uint64_t, Callback> byRequest;
};

namespace {

std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

HttpClient::HttpClient()
    : pending_(std::make_shared<PendingCallbacks>()), worker_(std::make_unique<detail::TransferWorker>()) {}

HttpClient::~HttpClient() { shutdown(); }

HttpClient& HttpClient::shared() {
    auto& client = sharedClient();
    // Also creates a new client when asked after destroyShared, so references from before that
    // call must not be kept.
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
}

void HttpClient::destroyShared() { sharedClient().reset(); }

void HttpClient::get(std::string url, std::string tag, Callback callback) {
    get(std::move(url), std::move(tag), limits_, std::move(callback));
}

void HttpClient::get(std::string url, std::string tag, const NetLimits& limits, Callback callback) {
    MainThreadQueue* queue = MainThreadQueue::current();
    // Without a queue the callback is dropped uncalled; the log line is the only sign.
    if (!queue) {
        logf("net", "no main-thread queue to answer GET %s", url.c_str());
        return;
    }
    const std::uint64_t id = nextRequestId_++;
    // Entered before the transfer starts, so the answer will find it.
    pending_->byRequest.emplace(id, std::move(callback));
    std::weak_ptr<PendingCallbacks> pending = pending_;

    if (!detail::TransferWorker::isFetchable(url)) {
        HttpResponse failure{std::move(url), std::move(tag), false, 0, {}, "not an http or https address"};
        // Even an immediate refusal goes through the queue, so the callback does not run inside
        // get.
        queue->post(answer(std::move(pending), id, std::move(failure)));
        return;
    }
    // Shared by receive, which appends to it, and finish, which takes the text out.
    auto body = std::make_shared<std::string>();
    auto receive = [body](std::string_view bytes) {
        body->append(bytes);
        return true;
    };
    auto finish = [queue, pending, id, url, tag = std::move(tag), body](const detail::TransferResult& result) {
        // An incomplete transfer gives an empty body, not the part that arrived. The status code
        // is passed on unjudged, so callers must check it themselves.
        HttpResponse response{url, tag, result.completed, result.statusCode,
                              result.completed ? std::move(*body) : std::string(), result.error};
        queue->post(answer(pending, id, std::move(response)));
    };
    worker_->start({std::move(url), limits, std::move(receive), std::move(finish)});
}

std::function<void()> HttpClient::answer(std::weak_ptr<PendingCallbacks> pending, std::uint64_t id,
                                         HttpResponse response) {
    return [pending = std::move(pending), id, response = std::move(response)] {
        const auto callbacks = pending.lock();
        if (!callbacks) return;
        const auto found = callbacks->byRequest.find(id);
        if (found == callbacks->byRequest.end()) return;
        // Moved out and erased before the call, so the callback can start another get or shut the
        // client down without disturbing the table entry in use.
        const auto callback = std::move(found->second);
        callbacks->byRequest.erase(found);
        Trace::emit("http", {{"url", response.url}, {"status", std::int64_t{response.statusCode}}});
        if (callback) callback(response);
    };
}

void HttpClient::shutdown() {
    // The worker stops first; answers already queued then find no entry and return without calling
    // anything.
    worker_->stop();
    pending_->byRequest.clear();
}

}  // namespace eng
