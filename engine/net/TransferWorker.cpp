/*
 * Runs HTTP transfers on one thread around a curl multi handle. start() queues a transfer under
 * the mutex and wakes the loop in run(), which takes the queue over, drives curl without holding
 * the lock and calls finish as each transfer ends. Curl's callbacks feed the body to receive and
 * leave flags in the transfer's ActiveTransfer, from which resultOf picks the error text. stop()
 * has to join the thread before the multi handle is freed, and a later start() creates both anew.
 */
#include "engine/net/TransferWorker.hpp"

#include "engine/base/Log.hpp"
#include "engine/net/NetworkActivity.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace eng::detail {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;
// Bounds how long an idle worker sleeps; wake-ups and transfer timers end the wait sooner.
constexpr int idlePollMilliseconds = 1000;

// Curl's global state is set up once per process; a second worker constructed at the same moment
// waits in call_once until that is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) log("net", "curl_global_init failed");
    });
}

using Clock = std::chrono::steady_clock;

// A started transfer with what its curl callbacks need.
struct ActiveTransfer {
    Transfer transfer;
    std::size_t maxBodyBytes = 0;
    std::size_t receivedBytes = 0;
    bool bodyTooLarge = false;
    // When the transfer started or last received a byte, for the silence rule.
    Clock::time_point lastArrival = Clock::now();
    bool tooLongSilent = false;
    // Curl writes into this buffer through a raw pointer, so the entry must keep its address until
    // its easy handle is cleaned up.
    char errorText[CURL_ERROR_SIZE] = {};

    Clock::time_point silenceDeadline() const { return lastArrival + transfer.limits.silenceTimeout; }
};

// Headers reset the silence clock too. Returning any other count than the one given would make
// curl abort the transfer.
size_t noteHeader(char*, size_t size, size_t count, void* user) {
    static_cast<ActiveTransfer*>(user)->lastArrival = Clock::now();
    return size * count;
}

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto& active = *static_cast<ActiveTransfer*>(user);
    const size_t length = size * count;
    // Subtracting cannot wrap, since receivedBytes never exceeds maxBodyBytes. With a limit of 100
    // and 90 received, a piece of 20 is more than the 10 left and is refused whole, before receive
    // sees any of it.
    if (length > active.maxBodyBytes - active.receivedBytes) {
        active.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    active.receivedBytes += length;
    active.lastArrival = Clock::now();
    if (!active.transfer.receive({data, length})) return CURL_WRITEFUNC_ERROR;
    return length;
}

// Called on every turn of the worker's loop, also while nothing arrives.
int checkSilence(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& active = *static_cast<ActiveTransfer*>(user);
    active.tooLongSilent = Clock::now() >= active.silenceDeadline();
    // Non-zero makes curl abort the transfer; the flag lets resultOf tell this abort from other
    // failures.
    return active.tooLongSilent ? 1 : 0;
}

CURL* createEasy(ActiveTransfer& active, const NetLimits& limits) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, active.transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // Redirects are restricted separately, so a server cannot send the transfer on to another
    // protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // Keeps curl from using signals for its timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedWindow.count()));
    // Refuses early when the length is declared; writeBody catches the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, noteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &active);
    if (limits.silenceTimeout.count() > 0) {
        // Curl calls the progress callback only when progress is switched on, so transfers without
        // a silence limit skip the check.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkSilence);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &active);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
    return easy;
}

TransferResult resultOf(CURL* easy, CURLcode code, const ActiveTransfer& active) {
    TransferResult result;
    // Any status counts as completed, a 404 included; judging it is left to finish.
    if (code == CURLE_OK) {
        result.completed = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
    } else if (active.tooLongSilent) {
        result.error = "nothing received for " + std::to_string(active.transfer.limits.silenceTimeout.count()) + " ms";
    } else if (active.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "body larger than " + std::to_string(active.maxBodyBytes) + " bytes";
    } else {
        result.error = active.errorText[0] ? active.errorText : curl_easy_strerror(code);
    }
    return result;
}

// Until the next transfer may fall silent too long, so that the rule ends it on time; a short
// floor keeps the loop from spinning while curl is in a phase that does not check yet.
int pollMilliseconds(const std::unordered_map<CURL*, std::unique_ptr<ActiveTransfer>>& active) {
    auto wait = std::chrono::milliseconds(idlePollMilliseconds);
    const auto now = Clock::now();
    for (const auto& [easy, entry] : active) {
        if (entry->transfer.limits.silenceTimeout.count() <= 0) continue;
        // Rounded up, so that the wait does not end just before the deadline: 250.3 ms left gives
        // 251. An overdue deadline gives the floor of 10, and wait never drops below that, as
        // clamp requires.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(entry->silenceDeadline() - now);
        wait = std::clamp(left, std::chrono::milliseconds(10), wait);
    }
    return static_cast<int>(wait.count());
}

}  // namespace

TransferWorker::TransferWorker() { initialiseCurlOnce(); }

TransferWorker::~TransferWorker() { stop(); }

void TransferWorker::start(Transfer transfer) {
    // Counted until the transfer is over or dropped, which destroys its finish.
    transfer.finish = [finish = std::move(transfer.finish), busy = NetworkActivity::begin()](
                          const TransferResult& result) { finish(result); };
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        multi_ = curl_multi_init();
        if (!multi_) {
            // Released first, so that finish does not run under the mutex.
            lock.unlock();
            transfer.finish({false, 0, "cannot start the transfer"});
            return;
        }
        stopRequested_ = false;
        thread_ = std::thread([this] { run(); });
    }
    pending_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

// Must not be called from receive or finish: they run on the thread that is joined here.
void TransferWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopRequested_ = true;
        curl_multi_wakeup(multi_);
    }
    // Joined without the mutex, because run() needs it to see stopRequested_; holding it here
    // would deadlock.
    thread_.join();
    std::lock_guard lock(mutex_);
    pending_.clear();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
}

bool TransferWorker::isFetchable(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool fetchable = false;
    char* scheme = nullptr;
    char* host = nullptr;
    // No default scheme is allowed, so "example.com/a" fails to parse and is not fetchable.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view name(scheme);
        fetchable = (name == "http" || name == "https") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return fetchable;
}

void TransferWorker::run() {
    std::unordered_map<CURL*, std::unique_ptr<ActiveTransfer>> active;
    for (;;) {
        std::vector<Transfer> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopRequested_) break;
            // Swapping keeps the lock short, and callbacks then run without it.
            incoming.swap(pending_);
        }
        for (auto& transfer : incoming) {
            auto entry = std::make_unique<ActiveTransfer>();
            // Moved in before createEasy, which hands curl pointers into the entry; the map later
            // moves only the unique_ptr, not the entry.
            entry->transfer = std::move(transfer);
            entry->maxBodyBytes = entry->transfer.limits.maxBodyBytes;
            CURL* easy = createEasy(*entry, entry->transfer.limits);
            if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
                curl_easy_cleanup(easy);
                entry->transfer.finish({false, 0, "cannot start the transfer"});
                continue;
            }
            active.emplace(easy, std::move(entry));
        }

        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied out now, because removing the handle invalidates the message.
            const CURLcode code = message->data.result;
            auto found = active.find(easy);
            curl_multi_remove_handle(multi_, easy);
            // Comes before the cleanup, since resultOf still queries the easy handle and reads the
            // entry's error text.
            found->second->transfer.finish(resultOf(easy, code, *found->second));
            curl_easy_cleanup(easy);
            active.erase(found);
        }
        // A wake-up sent before this call is not lost: it makes the poll return at once.
        curl_multi_poll(multi_, nullptr, 0, pollMilliseconds(active), nullptr);
    }
    // Cancelled transfers are dropped without calling finish. Their handles must leave the multi
    // handle before stop() frees it.
    for (auto& [easy, entry] : active) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace eng::detail
