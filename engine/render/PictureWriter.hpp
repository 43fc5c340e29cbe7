// Encodes and writes PNG files on a worker thread of its own, in the order asked, so that the
// frame that captured the screen waits neither for the encoder nor for the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class PictureWriter {
public:
    // RGBA rows, top row first.
    using Pixels = std::shared_ptr<const unsigned char[]>;
    // Empty when the file is complete under its name, else why it is not (for the caller to log).
    using Outcome = std::string;

    PictureWriter() = default;
    // Writes every picture still asked for first.
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Returns at once; the thread starts with the first picture. The file gets its name only
    // when complete (PngFile), so a reader, or a kill at any moment, never finds half of it.
    std::future<Outcome> write(std::string path, int width, int height, Pixels rgba);
    // Waits until every picture asked for is written or has failed.
    void finish();
    // Pictures asked for that are not written or failed yet.
    bool isBusy() const;

private:
    struct Job {
        std::string path;
        int width, height;
        Pixels rgba;
        std::promise<Outcome> outcome;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job came, or stop
    std::condition_variable idle_;  // the last job ended
    std::deque<Job> jobs_;          // the first is being written
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
