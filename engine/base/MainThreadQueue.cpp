/*
 * Collects closures under a lock and runs them in posting order when drained. The newest queue
 * made is the current one.
 */
#include "engine/base/MainThreadQueue.hpp"

namespace eng {
namespace {
MainThreadQueue* currentQueue = nullptr;
}

MainThreadQueue::MainThreadQueue() { currentQueue = this; }

MainThreadQueue::~MainThreadQueue() {
    if (currentQueue == this) currentQueue = nullptr;
}

MainThreadQueue* MainThreadQueue::current() { return currentQueue; }

void MainThreadQueue::post(std::function<void()> closure) {
    std::lock_guard lock(mutex_);
    closures_.push_back(std::move(closure));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock ends before the closures run, so a closure can call post without deadlock.
        std::lock_guard lock(mutex_);
        batch.swap(closures_);
    }
    for (auto& closure : batch) closure();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return closures_.empty();
}

}  // namespace eng
