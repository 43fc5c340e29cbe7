// Runs its part a number of times back to back; time past one round's end goes to the next.
#pragma once

#include "engine/action/Composite.hpp"

#include <memory>

namespace eng {

class Repeat final : public ActionInterval {
public:
    // Null (with a log line) when there is no part.
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> part, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    // Moves forward only, like a sequence.
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Repeat(std::unique_ptr<FiniteTimeAction> part, unsigned times);

    std::unique_ptr<FiniteTimeAction> part_;
    unsigned times_;
    unsigned round_ = 0;  // the rounds before it have finished
};

}  // namespace eng
