// Moves a node by an offset or to a point. Moves running at once on one node add up.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/base/Geometry.hpp"

#include <memory>

namespace eng {

class MoveBy : public ActionInterval {
public:
    static std::unique_ptr<MoveBy> create(float seconds, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

protected:
    MoveBy(float seconds, Vec2 delta) : ActionInterval(seconds), delta_(delta) {}

    Vec2 delta_;

private:
    Vec2 start_;
    Vec2 previous_;  // where this action last put the node
};

// Goes to the point from wherever the node is when it begins.
class MoveTo final : public MoveBy {
public:
    static std::unique_ptr<MoveTo> create(float seconds, Vec2 position);

    void startWithTarget(Node* target) override;
    std::unique_ptr<Action> clone() const override;

private:
    MoveTo(float seconds, Vec2 position) : MoveBy(seconds, {}), goal_(position) {}

    Vec2 goal_;
};

}  // namespace eng
