// The timed callbacks of one node, by key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class TimerList {
public:
    // repeat: fire every interval; once: fire a single time after interval seconds.
    void add(std::string key, std::function<void(float)> callback, float interval, bool repeat,
             std::int64_t tick);
    void remove(const std::string& key);
    void clear();
    bool contains(const std::string& key) const;
    bool empty() const;
    void restartPending(std::int64_t tick);

    void step(float dt, std::int64_t tick);

private:
    struct Timer {
        std::string key;
        std::function<void(float)> callback;
        float interval = 0.0f;
        bool repeat = false;
        std::int64_t startTick = 0;
        bool started = false;
        double elapsed = 0.0;
        bool removed = false;
    };
    void compact();

    std::vector<Timer> timers_;
    int stepping_ = 0;
};

}  // namespace eng
