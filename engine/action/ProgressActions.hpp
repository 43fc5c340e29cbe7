// Runs a progress bar's percentage (0–100) to a value, or from one value to another.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>

namespace eng {

class ProgressTimer;

class ProgressFromTo : public ActionInterval {
public:
    static std::unique_ptr<ProgressFromTo> create(float seconds, float fromPercentage, float toPercentage);

    // A target that is not a progress bar is left alone (with a log line).
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

protected:
    ProgressFromTo(float seconds, float from, float to) : ActionInterval(seconds), from_(from), to_(to) {}

    float from_;
    float to_;
    ProgressTimer* bar_ = nullptr;  // the target, when it is a progress bar
};

// From the bar's percentage when the action begins.
class ProgressTo final : public ProgressFromTo {
public:
    static std::unique_ptr<ProgressTo> create(float seconds, float percentage);

    void startWithTarget(Node* target) override;
    std::unique_ptr<Action> clone() const override;

private:
    ProgressTo(float seconds, float percentage) : ProgressFromTo(seconds, 0.0f, percentage) {}
};

}  // namespace eng
