/*
 * Walks through the parts with current_ as the cursor, handing time left over from one part to the
 * next within the same update. A part is started only when its turn comes, so it sees the node as
 * the earlier parts left it. currentStarted_ tells stop whether the part at the cursor is running.
 */
#include "engine/action/Sequence.hpp"

#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<FiniteTimeAction>> parts) {
    if (std::erase(parts, nullptr) > 0) log("action", "a sequence was given an empty part; left out");
    return std::unique_ptr<Sequence>(new Sequence(std::move(parts)));
}

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> parts)
    : ActionInterval(0.0f), parts_(std::move(parts)) {
    double end = 0.0;
    for (const auto& part : parts_) {
        end += part->getDuration();
        ends_.push_back(end);
    }
    // Rounded to float while ends_ keeps doubles, so at t 1 the time may differ slightly from the
    // last end; update compares with a margin.
    duration_ = static_cast<float>(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_) parts_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    const double margin = detail::reachMargin(duration_);
    const bool wasRunning = target_->isRunning();
    while (current_ < parts_.size()) {
        FiniteTimeAction& part = *parts_[current_];
        if (!currentStarted_) {
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double length = part.getDuration();
        const bool reached = time + margin >= ends_[current_];
        // The last part ends with the whole, so it follows the progress, overshoot and all.
        if (length > 0.0 && (!reached || current_ + 1 == parts_.size())) {
            // Parts of 1 s and 3 s at t 0.5 give time 2: the first has finished and the second is
            // 1 s in.
            part.update(detail::partProgress(time, ends_[current_] - length, length, margin));
            return;
        }
        // Only a part without length can get here unreached, for example when t is below 0 at the
        // start. It stays started and waits.
        if (!reached) return;
        part.update(1.0f);
        if (detail::interrupted(*this, wasRunning)) return;
        part.stop();
        ++current_;
        currentStarted_ = false;
    }
}

std::unique_ptr<Action> Sequence::clone() const {
    return std::unique_ptr<Action>(new Sequence(detail::cloneParts(parts_)));
}

}  // namespace eng
