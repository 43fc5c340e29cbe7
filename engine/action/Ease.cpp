/*
 * Wraps an interval action and passes it progress bent by a curve; the inner action is started,
 * updated and stopped through the wrapper but never stepped, so its own clock plays no part.
 */
#include "engine/action/Ease.hpp"

#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<Ease> Ease::create(std::unique_ptr<ActionInterval> inner, Curve curve) {
    if (!inner || !curve) {
        log("action", "an ease was given no action or no curve");
        return nullptr;
    }
    return std::unique_ptr<Ease>(new Ease(std::move(inner), curve));
}

// The duration is read before inner is moved, as the base is initialised first.
Ease::Ease(std::unique_ptr<ActionInterval> inner, Curve curve)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)), curve_(curve) {}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    inner_->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Ease::clone() const {
    return std::unique_ptr<Action>(new Ease(inner_->cloneInterval(), curve_));
}

}  // namespace eng
