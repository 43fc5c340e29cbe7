// Batch file downloads on a worker thread; every report arrives on the main thread.
#pragma once

#include "engine/net/NetLimits.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

namespace detail {
class TransferWorker;
}

struct DownloadUnit {
    std::string sourceUrl;
    std::string storagePath;
    std::string identifier;
};

struct DownloadError {
    std::string identifier;
    std::string message;
};

class Downloader {
public:
    // A file report carries its unit; the batch-end report carries only the batch id as identifier.
    using SuccessCallback = std::function<void(const DownloadUnit&)>;
    using ErrorCallback = std::function<void(const DownloadError&)>;

    Downloader();
    // Cancels what is still running (those reports never arrive); the main-thread queue must
    // outlive the downloader.
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void setSuccessCallback(SuccessCallback callback);
    void setErrorCallback(ErrorCallback callback);

    // Why a file that arrived whole cannot be used, or empty when it can. It runs on the worker
    // thread, on the staged file, so it must not touch game objects.
    using FileCheck = std::function<std::string(const std::string& stagedPath)>;

    // Settings apply to batches started after the call.
    void setConnectTimeout(std::chrono::milliseconds timeout) { limits_.connectTimeout = timeout; }
    void setLimits(const NetLimits& limits) { limits_ = limits; }
    const NetLimits& limits() const { return limits_; }
    void setFileCheck(FileCheck check) { fileCheck_ = std::move(check); }

    // Reports, in drains of the main-thread queue that is current now: one per unit (success
    // only when the whole file arrived with a 2xx status, passed the file check and is in place
    // under its storage path), then one success whose identifier is batchId. A file is staged
    // beside its storage path and renamed only when it passed, so a failure never leaves a
    // partial or refused file under that name.
    void downloadFiles(std::vector<DownloadUnit> units, std::string batchId);

private:
    struct Callbacks;
    struct Batch;

    // The closure that delivers one file report on the main thread, then the batch end if due.
    static std::function<void()> report(std::weak_ptr<Callbacks> callbacks, std::shared_ptr<Batch> batch,
                                        DownloadUnit unit, std::string error);
    static void reportBatchEnd(const Callbacks& callbacks, const Batch& batch);

    // Main-thread state; queued reports hold it weakly, so they drop out with the downloader.
    std::shared_ptr<Callbacks> callbacks_;
    std::unique_ptr<detail::TransferWorker> worker_;
    NetLimits limits_;
    FileCheck fileCheck_;
};

}  // namespace eng
