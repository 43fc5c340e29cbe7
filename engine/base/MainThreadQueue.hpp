// Closures posted from any thread, run on the main thread at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // The queue of the running engine, or null; workers capture it when they start.
    static MainThreadQueue* current();

    void post(std::function<void()> closure);
    // Runs what was posted before this call; closures posted meanwhile wait for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> closures_;
};

}  // namespace eng
