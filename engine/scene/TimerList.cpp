/*
 * Keeps timers in a vector that callbacks may change while it is being walked. Removal therefore
 * only marks an entry, and compact() erases the marked ones once no step is running, which keeps
 * the indices in step() valid. Lookups skip marked entries.
 */
#include "engine/scene/TimerList.hpp"

#include "engine/scene/Action.hpp"

#include <algorithm>

namespace eng {

void TimerList::add(std::string key, std::function<void(float)> callback, float interval, bool repeat,
                    std::int64_t tick) {
    remove(key);
    timers_.push_back({std::move(key), std::move(callback), std::max(interval, 0.0f), repeat, tick});
}

void TimerList::remove(const std::string& key) {
    for (Timer& timer : timers_)
        if (timer.key == key) timer.removed = true;
    compact();
}

void TimerList::clear() {
    for (Timer& timer : timers_) timer.removed = true;
    compact();
}

bool TimerList::contains(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.key == key; });
}

bool TimerList::empty() const {
    return std::none_of(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.removed; });
}

void TimerList::restartPending(std::int64_t tick) {
    for (Timer& timer : timers_)
        if (!timer.started) timer.startTick = tick;
}

void TimerList::step(float dt, std::int64_t tick) {
    ++stepping_;
    // Timers added by a callback land beyond this count and wait for the next step.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].removed) continue;
        if (!timers_[i].started) {
            timers_[i].started = true;
            // A timer added at tick 5 and first stepped at tick 6 starts with one dt; within its
            // own tick it starts with 0.
            timers_[i].elapsed = static_cast<double>(tick - timers_[i].startTick) * dt;
        } else {
            timers_[i].elapsed += dt;
        }
        if (timers_[i].elapsed + kTimeEpsilon < timers_[i].interval) continue;
        const float firedAfter = static_cast<float>(timers_[i].elapsed);
        // The overshoot is dropped: with interval 1.0 and elapsed 1.25, the callback receives 1.25
        // and counting restarts at 0.
        timers_[i].elapsed = 0.0;
        if (!timers_[i].repeat) timers_[i].removed = true;
        // Copy: the callback may replace or remove its own timer.
        auto callback = timers_[i].callback;
        callback(firedAfter);
    }
    --stepping_;
    compact();
}

void TimerList::compact() {
    // In nested steps only the outermost one erases.
    if (stepping_ > 0) return;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

}  // namespace eng
