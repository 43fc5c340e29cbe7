/*
 * Starts all parts together and gives each unfinished one progress scaled to its own duration.
 * finished_ makes sure a shorter part is completed and stopped once; the longest parts are not
 * marked by update when they have a length, and are left for stop to end.
 */
#include "engine/action/Spawn.hpp"

#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<Spawn> Spawn::create(std::vector<std::unique_ptr<FiniteTimeAction>> parts) {
    if (std::erase(parts, nullptr) > 0) log("action", "a spawn was given an empty part; left out");
    return std::unique_ptr<Spawn>(new Spawn(std::move(parts)));
}

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> parts)
    : ActionInterval(0.0f), parts_(std::move(parts)), finished_(parts_.size(), false) {
    // The maximum is an unchanged copy of a part's own float, so the exact comparison with
    // duration_ in update holds for the longest parts. With no parts it stays 0.
    for (const auto& part : parts_) duration_ = std::max(duration_, part->getDuration());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // stop leaves every flag true, so without this reset a second run would skip all parts.
    finished_.assign(parts_.size(), false);
    for (auto& part : parts_) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (!finished_[i]) parts_[i]->stop();
    finished_.assign(parts_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    const double margin = detail::reachMargin(duration_);
    const bool wasRunning = target_->isRunning();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& part = *parts_[i];
        const double length = part.getDuration();
        // The longest parts end with the whole, so they follow the progress, overshoot and all.
        const bool follows = length > 0.0 && length >= duration_;
        const bool reached = !follows && time + margin >= length;
        // Parts of 1 s and 4 s: at t 0.125 the short one gets 0.5 and the long one 0.125; at t 0.5
        // the short one gets 1 and is stopped.
        part.update(follows ? t : reached ? 1.0f : static_cast<float>(time / length));
        if (detail::interrupted(*this, wasRunning)) return;
        if (!reached) continue;
        part.stop();
        finished_[i] = true;
    }
}

std::unique_ptr<Action> Spawn::clone() const {
    return std::unique_ptr<Action>(new Spawn(detail::cloneParts(parts_)));
}

}  // namespace eng
