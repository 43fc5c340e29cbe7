// Tints a node (its colour cascades to its children) to a colour.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/base/Color.hpp"

#include <cstdint>
#include <memory>

namespace eng {

class TintTo final : public ActionInterval {
public:
    static std::unique_ptr<TintTo> create(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    TintTo(float seconds, Color3B color) : ActionInterval(seconds), to_(color) {}

    Color3B from_;
    Color3B to_;
};

}  // namespace eng
