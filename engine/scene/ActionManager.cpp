#include "engine/scene/ActionManager.hpp"

#include "engine/scene/Action.hpp"

#include <algorithm>

namespace eng {

ActionManager::~ActionManager() = default;

Action* ActionManager::add(std::unique_ptr<Action> action, std::int64_t tick) {
    Action* raw = action.get();
    entries_.push_back({std::move(action), tick, false, false});
    return raw;
}

void ActionManager::restartPending(std::int64_t tick) {
    for (Entry& entry : entries_)
        if (!entry.started) entry.startTick = tick;
}

void ActionManager::remove(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    if (entry.started) entry.action->stop();
}

void ActionManager::stopAll() {
    for (Entry& entry : entries_) remove(entry);
    compact();
}

void ActionManager::stop(Action* action) {
    for (Entry& entry : entries_)
        if (entry.action.get() == action) remove(entry);
    compact();
}

void ActionManager::stopByTag(int tag) {
    for (Entry& entry : entries_)
        if (!entry.removed && entry.action->getTag() == tag) {
            remove(entry);
            break;
        }
    compact();
}

Action* ActionManager::getByTag(int tag) const {
    for (const Entry& entry : entries_)
        if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::step(float dt, std::int64_t tick) {
    ++stepping_;
    // Actions added by a callback during this pass wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        Action* action = entries_[i].action.get();
        float stepDt = dt;
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->startWithTarget(owner_);
            stepDt = static_cast<float>(tick - entries_[i].startTick) * dt;
        }
        action->step(stepDt);
        // The step may have stopped actions (a callback) and so grown the list: index again.
        if (!entries_[i].removed && action->isDone()) remove(entries_[i]);
    }
    --stepping_;
    compact();
}

void ActionManager::compact() {
    // Never free an action while one of them is being stepped: it may be the caller.
    if (stepping_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace eng
