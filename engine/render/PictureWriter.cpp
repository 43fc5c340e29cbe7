#include "engine/render/PictureWriter.hpp"

#include "engine/render/PngFile.hpp"

#include <SDL2/SDL.h>

namespace eng {

PictureWriter::~PictureWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::future<PictureWriter::Outcome> PictureWriter::write(std::string path, int width, int height, Pixels rgba) {
    std::promise<Outcome> outcome;
    std::future<Outcome> future = outcome.get_future();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), width, height, std::move(rgba), std::move(outcome)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return future;
}

void PictureWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty(); });
}

bool PictureWriter::isBusy() const {
    const std::lock_guard lock(mutex_);
    return !jobs_.empty();
}

void PictureWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break;  // stopping, with every picture written
        // The job stays first in the queue while it is written, so that finish() waits for it.
        Job& job = jobs_.front();
        lock.unlock();
        std::string failure;
        writePngFile(job.path, job.width, job.height, job.rgba.get(), &failure);
        job.outcome.set_value(std::move(failure));
        lock.lock();
        jobs_.pop_front();
        if (jobs_.empty()) idle_.notify_all();
    }
    // SDL keeps a failure's message per thread, freed only for threads it made itself.
    SDL_TLSCleanup();
}

}  // namespace eng
