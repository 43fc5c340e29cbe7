// Fades a node's opacity (which cascades to its children) to a value, fully in or fully out.
#pragma once

#include "engine/scene/Action.hpp"

#include <cstdint>
#include <memory>

namespace eng {

class FadeTo : public ActionInterval {
public:
    static std::unique_ptr<FadeTo> create(float seconds, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

protected:
    FadeTo(float seconds, std::uint8_t opacity) : ActionInterval(seconds), to_(opacity) {}

    std::uint8_t to_;

private:
    std::uint8_t from_ = 255;
};

// To full opacity from wherever the node is.
class FadeIn final : public FadeTo {
public:
    static std::unique_ptr<FadeIn> create(float seconds);
    std::unique_ptr<Action> clone() const override { return create(duration_); }

private:
    explicit FadeIn(float seconds) : FadeTo(seconds, 255) {}
};

// To fully transparent from wherever the node is.
class FadeOut final : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(float seconds);
    std::unique_ptr<Action> clone() const override { return create(duration_); }

private:
    explicit FadeOut(float seconds) : FadeTo(seconds, 0) {}
};

}  // namespace eng
