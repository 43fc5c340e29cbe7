// Runs its part again and again until stopped; time past one round's end goes to the next.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>

namespace eng {

class RepeatForever final : public Action {
public:
    // Null (with a log line) when there is no part.
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> part);

    void startWithTarget(Node* target) override;
    void stop() override;
    // A part without duration runs once per step, never round and round within one.
    void step(float dt) override;
    bool isDone() const override { return false; }
    // Shows the current round at progress t.
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    explicit RepeatForever(std::unique_ptr<ActionInterval> part) : part_(std::move(part)) {}

    std::unique_ptr<ActionInterval> part_;
    double elapsed_ = 0.0;  // into the current round
    bool firstStep_ = true;
};

}  // namespace eng
