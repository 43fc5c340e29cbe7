// Writes the latest text handed to it into one file, on a thread of its own, so that the caller
// never waits for the disk. A text handed over while an older one still waits replaces it (the
// latest state wins, nothing stale is written), and every write is atomic (AtomicFile). A failed
// write is tried again with the next text, when the caller asks, or a second later.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

class LatestFileWriter {
public:
    // The failed tries since the last success: how many runs of them there were so far, and why
    // the first try of the latest run failed. Lets a caller say each run of failures once.
    struct Failures {
        std::uint64_t runs = 0;
        std::string firstOfLatestRun;
    };

    explicit LatestFileWriter(std::string path);
    // Waits for a write in progress; a text still waiting is dropped (finish() first).
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter&) = delete;
    LatestFileWriter& operator=(const LatestFileWriter&) = delete;

    // Returns at once; the thread starts with the first text.
    void write(std::string text);
    // Tries now what is not in the file yet, if anything, and waits for that try: empty when
    // the latest text is in the file, else why it is not.
    std::string finish();
    // The latest text is not in the file yet: waiting, being written, or its last try failed.
    bool hasUnwritten() const;
    Failures failures() const;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kRetryAfter = std::chrono::seconds(1);

    void run();
    bool due() const;
    void tryToWrite(std::unique_lock<std::mutex>& lock);

    const std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // something to try, or stop
    std::condition_variable tried_;    // a try ended
    std::optional<std::string> text_;  // the latest text while it is not in the file
    bool writing_ = false;
    bool lastTryFailed_ = false;
    std::string lastFailure_;
    Clock::time_point retryAt_;
    // Asks for a try (each new text and each finish) and the asks the last ended try answered.
    std::uint64_t asks_ = 0, answered_ = 0;
    Failures failures_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
