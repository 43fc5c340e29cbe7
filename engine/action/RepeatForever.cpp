/*
 * Keeps its own clock: step adds dt to elapsed_, finishes as many rounds as fit and shows the rest
 * as a fraction of the part's length. Each finished round is followed at once by a restart, so the
 * part is running whenever stop is called and needs no check.
 */
#include "engine/action/RepeatForever.hpp"

#include "engine/action/Composite.hpp"
#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<ActionInterval> part) {
    if (!part) {
        log("action", "a repeat-forever was given no action");
        return nullptr;
    }
    return std::unique_ptr<RepeatForever>(new RepeatForever(std::move(part)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
    part_->startWithTarget(target);
}

void RepeatForever::stop() {
    part_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // The first step shows the time since the action was run (its lag), like any interval.
    elapsed_ = firstStep_ ? dt : elapsed_ + dt;
    firstStep_ = false;
    const double length = part_->getDuration();
    const bool wasRunning = target_->isRunning();
    // With length 2 and elapsed_ 4.5, two rounds finish and 0.5 remains, shown as progress 0.25.
    while (length <= 0.0 || elapsed_ + kTimeEpsilon >= length) {
        part_->update(1.0f);
        if (detail::interrupted(*this, wasRunning)) return;
        part_->stop();
        part_->startWithTarget(target_);
        if (length <= 0.0) return;
        elapsed_ -= length;
    }
    // A round may end up to kTimeEpsilon early, which leaves elapsed_ slightly negative; the clamp
    // keeps progress from going below 0.
    part_->update(static_cast<float>(std::max(0.0, elapsed_) / length));
}

void RepeatForever::update(float t) { part_->update(t); }

std::unique_ptr<Action> RepeatForever::clone() const {
    return std::unique_ptr<Action>(new RepeatForever(part_->cloneInterval()));
}

}  // namespace eng
