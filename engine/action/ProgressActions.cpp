/*
 * Sets a bar's percentage on a straight line from from_ to to_. The start casts the target once
 * into bar_, and update tests that pointer, so with another kind of node the action still runs its
 * time without effect.
 */
#include "engine/action/ProgressActions.hpp"

#include "engine/base/Log.hpp"
#include "engine/scene/ProgressTimer.hpp"

namespace eng {

std::unique_ptr<ProgressFromTo> ProgressFromTo::create(float seconds, float fromPercentage, float toPercentage) {
    return std::unique_ptr<ProgressFromTo>(new ProgressFromTo(seconds, fromPercentage, toPercentage));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = dynamic_cast<ProgressTimer*>(target);
    if (!bar_) log("action", "a progress action runs only on a progress bar");
}

void ProgressFromTo::update(float t) {
    if (bar_) bar_->setPercentage(from_ + (to_ - from_) * t);
}

std::unique_ptr<Action> ProgressFromTo::clone() const { return create(duration_, from_, to_); }

std::unique_ptr<ProgressTo> ProgressTo::create(float seconds, float percentage) {
    return std::unique_ptr<ProgressTo>(new ProgressTo(seconds, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Must follow the base start, which sets bar_. It replaces the constructor's 0: a bar at 40
    // sent to 100 shows 70 at t 0.5.
    if (bar_) from_ = bar_->getPercentage();
}

std::unique_ptr<Action> ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace eng
