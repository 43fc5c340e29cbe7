// Runs an action along an easing curve (engine/action/Easing.hpp) instead of evenly.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>

namespace eng {

class Ease final : public ActionInterval {
public:
    using Curve = float (*)(float t);

    // Null (with a log line) when there is no action or no curve.
    static std::unique_ptr<Ease> create(std::unique_ptr<ActionInterval> inner, Curve curve);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { inner_->update(curve_(t)); }
    std::unique_ptr<Action> clone() const override;

private:
    Ease(std::unique_ptr<ActionInterval> inner, Curve curve);

    std::unique_ptr<ActionInterval> inner_;
    Curve curve_;
};

}  // namespace eng
