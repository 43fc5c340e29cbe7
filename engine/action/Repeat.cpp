/*
 * Turns overall progress into seconds and spends them on one part, restarting it for each round.
 * round_ is the state shared by the methods: while it is below times_ the part is running, and
 * once equal there is nothing left to stop.
 */
#include "engine/action/Repeat.hpp"

#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> part, unsigned times) {
    if (!part) {
        log("action", "a repeat was given no action");
        return nullptr;
    }
    return std::unique_ptr<Repeat>(new Repeat(std::move(part), times));
}

// The base is initialised first, so the duration is read before part is moved into part_.
Repeat::Repeat(std::unique_ptr<FiniteTimeAction> part, unsigned times)
    : ActionInterval(part->getDuration() * static_cast<float>(times)), part_(std::move(part)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) part_->startWithTarget(target);
}

void Repeat::stop() {
    if (round_ < times_) part_->stop();
    round_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    const double margin = detail::reachMargin(duration_);
    const double length = part_->getDuration();
    const bool wasRunning = target_->isRunning();
    while (round_ < times_) {
        const double start = round_ * length;
        const bool reached = time + margin >= start + length;
        // The last round ends with the whole, so it follows the progress, overshoot and all.
        if (length > 0.0 && (!reached || round_ + 1 == times_)) {
            part_->update(detail::partProgress(time, start, length, margin));
            return;
        }
        // Three rounds of 2 s at t 0.75 give time 4.5: rounds 0 and 1 finish here, and the third
        // is then shown 0.5 s in. A part without length runs all its rounds in one update.
        part_->update(1.0f);
        if (detail::interrupted(*this, wasRunning)) return;
        part_->stop();
        if (++round_ < times_) part_->startWithTarget(target_);
    }
}

std::unique_ptr<Action> Repeat::clone() const {
    return std::unique_ptr<Action>(new Repeat(part_->cloneFinite(), times_));
}

}  // namespace eng
