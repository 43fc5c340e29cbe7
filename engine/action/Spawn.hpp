// Runs its parts side by side from the same start; it lasts as long as the longest.
#pragma once

#include "engine/action/Composite.hpp"

#include <memory>
#include <vector>

namespace eng {

class Spawn final : public ActionInterval {
public:
    // Null parts are left out (with a log line).
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<FiniteTimeAction>> parts);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> parts);

    std::vector<std::unique_ptr<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
};

// spawn(FadeIn::create(...), ScaleTo::create(...), ...)
template <class... Parts>
std::unique_ptr<Spawn> spawn(std::unique_ptr<Parts>... parts) {
    return Spawn::create(detail::partList(std::move(parts)...));
}

}  // namespace eng
