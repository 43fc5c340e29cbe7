#include "engine/store/LatestFileWriter.hpp"

#include "engine/store/AtomicFile.hpp"

namespace eng {

LatestFileWriter::LatestFileWriter(std::string path) : path_(std::move(path)) {}

LatestFileWriter::~LatestFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void LatestFileWriter::write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        text_ = std::move(text);
        ++asks_;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

std::string LatestFileWriter::finish() {
    std::unique_lock lock(mutex_);
    if (!text_ && !writing_) return {};
    const std::uint64_t ask = ++asks_;
    wake_.notify_one();
    // A try that began before this ask may already have written the latest text.
    tried_.wait(lock, [&] { return answered_ >= ask || (!text_ && !writing_); });
    return text_ ? lastFailure_ : std::string();
}

bool LatestFileWriter::hasUnwritten() const {
    const std::lock_guard lock(mutex_);
    return text_ || writing_;
}

LatestFileWriter::Failures LatestFileWriter::failures() const {
    const std::lock_guard lock(mutex_);
    return failures_;
}

bool LatestFileWriter::due() const {
    return text_ && (answered_ < asks_ || (lastTryFailed_ && Clock::now() >= retryAt_));
}

void LatestFileWriter::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (due()) {
            tryToWrite(lock);
        } else if (text_ && lastTryFailed_) {
            wake_.wait_until(lock, retryAt_);
        } else {
            wake_.wait(lock);
        }
    }
}

// Writes with the lock released, so that new texts and reads of the state never wait for it.
void LatestFileWriter::tryToWrite(std::unique_lock<std::mutex>& lock) {
    std::string text = std::move(*text_);
    text_.reset();
    const std::uint64_t asks = asks_;
    writing_ = true;
    lock.unlock();
    std::string failure = writeFileAtomically(path_, text);
    lock.lock();
    writing_ = false;
    answered_ = asks;
    if (failure.empty()) {
        lastTryFailed_ = false;
    } else {
        // A newer text, if one came meanwhile, is tried next; else this one again later.
        if (!text_) text_ = std::move(text);
        if (!lastTryFailed_) failures_ = {failures_.runs + 1, failure};
        lastTryFailed_ = true;
        retryAt_ = Clock::now() + kRetryAfter;
    }
    lastFailure_ = std::move(failure);
    tried_.notify_all();
}

}  // namespace eng
