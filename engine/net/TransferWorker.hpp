// One worker thread running every transfer of its owner on a curl multi handle.
#pragma once

#include "engine/net/NetLimits.hpp"

#include <curl/curl.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng::detail {

struct TransferResult {
    // The whole answer arrived; statusCode is then the server's, otherwise 0 and error is set.
    bool completed = false;
    long statusCode = 0;
    std::string error;
};

// Both functions run on the worker thread and must not touch game objects.
struct Transfer {
    std::string url;
    NetLimits limits;
    // Takes each piece of the body; returning false aborts the transfer.
    std::function<bool(std::string_view bytes)> receive;
    // Called once when the transfer is over; never for a transfer cancelled by stop().
    std::function<void(const TransferResult&)> finish;
};

class TransferWorker {
public:
    TransferWorker();
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Starts the worker thread if it is not running. Call from the owner's thread.
    void start(Transfer transfer);
    // Cancels every transfer, started or not, and joins the thread; start() works again after.
    void stop();

    // Only http and https addresses with a host name are worth handing to the worker.
    static bool isFetchable(const std::string& url);

private:
    void run();

    std::mutex mutex_;
    std::vector<Transfer> pending_;
    bool stopRequested_ = false;
    // Created with the thread and freed after it joined; the mutex guards its wake-ups.
    CURLM* multi_ = nullptr;
    std::thread thread_;
};

}  // namespace eng::detail
