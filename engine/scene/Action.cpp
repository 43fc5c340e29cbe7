#include "engine/scene/Action.hpp"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
}

void ActionInterval::step(float dt) {
    // The first step shows progress at the time the action began (dt is the lag since then).
    elapsed_ = firstStep_ ? dt : elapsed_ + dt;
    firstStep_ = false;
    const double t = duration_ <= 0.0f ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
    update(elapsed_ + kTimeEpsilon >= duration_ ? 1.0f : static_cast<float>(t));
}

bool ActionInterval::isDone() const { return !firstStep_ && elapsed_ + kTimeEpsilon >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace eng
