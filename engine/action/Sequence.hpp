// Runs its parts one after the other; each begins in the step whose time reaches it.
#pragma once

#include "engine/action/Composite.hpp"

#include <memory>
#include <vector>

namespace eng {

class Sequence final : public ActionInterval {
public:
    // Null parts are left out (with a log line).
    static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<FiniteTimeAction>> parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    // Moves forward only: parts that have finished stay finished if t goes back (an ease).
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> parts);

    std::vector<std::unique_ptr<FiniteTimeAction>> parts_;
    std::vector<double> ends_;  // seconds from the start at which each part ends
    std::size_t current_ = 0;   // the parts before it have finished
    bool currentStarted_ = false;
};

// sequence(MoveBy::create(...), CallFunc::create(...), ...)
template <class... Parts>
std::unique_ptr<Sequence> sequence(std::unique_ptr<Parts>... parts) {
    return Sequence::create(detail::partList(std::move(parts)...));
}

}  // namespace eng
