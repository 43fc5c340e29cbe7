/*
 * Fetches the files of a batch through a TransferWorker and reports each result through the
 * main-thread queue. Received bytes go into a StagedFile, and the finish step turns the transfer's
 * result into an error text, where empty means success. That text is posted as a closure, which
 * calls the user's callback and counts the batch down. The closures hold the callbacks weakly, so
 * reports still queued when the downloader is destroyed do nothing.
 */
#include "engine/net/Downloader.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MainThreadQueue.hpp"
#include "engine/base/Trace.hpp"
#include "engine/net/StagedFile.hpp"
#include "engine/net/TransferWorker.hpp"

namespace eng {

struct Downloader::Callbacks {
    SuccessCallback onSuccess;
    ErrorCallback onError;
};

// Shared by the batch's reports. The count is set before any transfer starts and changes only
// inside posted closures, so it needs no lock.
struct Downloader::Batch {
    std::string id;
    std::size_t unreported = 0;
};

namespace {

// Empty when the file is in place, else why not.
std::string outcomeOf(const detail::TransferResult& result, detail::StagedFile& file,
                      const Downloader::FileCheck& check) {
    // The file's own error comes first, since a failed write can be the cause of the broken
    // transfer.
    if (!result.completed) return file.error().empty() ? result.error : file.error();
    if (result.statusCode < 200 || result.statusCode > 299)
        return "HTTP status " + std::to_string(result.statusCode);
    // Reached only with a complete 2xx transfer, so an error page is never put in place as the
    // file.
    return file.commit(check) ? std::string() : file.error();
}

}  // namespace

Downloader::Downloader()
    : callbacks_(std::make_shared<Callbacks>()), worker_(std::make_unique<detail::TransferWorker>()) {}

// The worker is stopped before any member is destroyed.
Downloader::~Downloader() { worker_->stop(); }

void Downloader::setSuccessCallback(SuccessCallback callback) { callbacks_->onSuccess = std::move(callback); }

void Downloader::setErrorCallback(ErrorCallback callback) { callbacks_->onError = std::move(callback); }

void Downloader::downloadFiles(std::vector<DownloadUnit> units, std::string batchId) {
    MainThreadQueue* queue = MainThreadQueue::current();
    if (!queue) {
        logf("net", "no main-thread queue to report batch %s", batchId.c_str());
        return;
    }
    auto batch = std::make_shared<Batch>(Batch{std::move(batchId), units.size()});
    std::weak_ptr<Callbacks> callbacks = callbacks_;
    // An empty batch has no report to bring the count to zero, so its end is posted here, still
    // through the queue and not from within this call.
    if (units.empty()) {
        queue->post([callbacks, batch] {
            if (const auto current = callbacks.lock()) reportBatchEnd(*current, *batch);
        });
        return;
    }
    for (auto& unit : units) {
        if (!detail::TransferWorker::isFetchable(unit.sourceUrl)) {
            queue->post(report(callbacks, batch, std::move(unit), "not an http or https address"));
            continue;
        }
        // Shared because receive writes to it and finish commits it.
        auto file = std::make_shared<detail::StagedFile>(unit.storagePath);
        // Copied before finish takes the unit by move.
        std::string url = unit.sourceUrl;
        auto receive = [file](std::string_view bytes) { return file->write(bytes); };
        // Holds its own copy of the file check, so a later setFileCheck does not affect this
        // batch.
        auto finish = [queue, callbacks, batch, unit = std::move(unit), file,
                       check = fileCheck_](const detail::TransferResult& result) {
            queue->post(report(callbacks, batch, unit, outcomeOf(result, *file, check)));
        };
        worker_->start({std::move(url), limits_, std::move(receive), std::move(finish)});
    }
}

std::function<void()> Downloader::report(std::weak_ptr<Callbacks> callbacks, std::shared_ptr<Batch> batch,
                                         DownloadUnit unit, std::string error) {
    return [callbacks = std::move(callbacks), batch = std::move(batch), unit = std::move(unit),
            error = std::move(error)] {
        // The lock also keeps the callbacks alive for the rest of this closure if a callback
        // destroys the downloader.
        const auto current = callbacks.lock();
        if (!current) return;
        const bool succeeded = error.empty();
        Trace::emit("download", {{"url", unit.sourceUrl}, {"ok", succeeded}});
        // Copies, so a callback that replaces the callbacks does not destroy itself mid-call.
        if (succeeded) {
            if (const auto onSuccess = current->onSuccess) onSuccess(unit);
        } else if (const auto onError = current->onError) {
            onError({unit.identifier, error});
        }
        // Counted after the unit's own callback, so the batch end comes last: with three units,
        // the third report takes the count from 1 to 0 and sends it.
        if (--batch->unreported == 0) reportBatchEnd(*current, *batch);
    };
}

void Downloader::reportBatchEnd(const Callbacks& callbacks, const Batch& batch) {
    if (const auto onSuccess = callbacks.onSuccess) onSuccess({{}, {}, batch.id});
}

}  // namespace eng
