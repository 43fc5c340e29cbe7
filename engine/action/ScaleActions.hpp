// Scales a node to a scale or by a factor, from its scale when the action begins.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/base/Geometry.hpp"

#include <memory>

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static std::unique_ptr<ScaleTo> create(float seconds, float scale) { return create(seconds, scale, scale); }
    static std::unique_ptr<ScaleTo> create(float seconds, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

protected:
    // x and y hold the two axes' scales (or factors).
    ScaleTo(float seconds, Vec2 amount) : ActionInterval(seconds), amount_(amount) {}
    // The scale to reach, given the scale at the start.
    virtual Vec2 goal(Vec2) const { return amount_; }

    Vec2 amount_;

private:
    Vec2 from_;
    Vec2 to_;
};

class ScaleBy final : public ScaleTo {
public:
    static std::unique_ptr<ScaleBy> create(float seconds, float factor) { return create(seconds, factor, factor); }
    static std::unique_ptr<ScaleBy> create(float seconds, float factorX, float factorY);

    std::unique_ptr<Action> clone() const override;

private:
    ScaleBy(float seconds, Vec2 factors) : ScaleTo(seconds, factors) {}
    Vec2 goal(Vec2 from) const override { return {from.x * amount_.x, from.y * amount_.y}; }
};

}  // namespace eng
