// Turns a node by an angle or to an angle, in degrees clockwise.
#pragma once

#include "engine/scene/Action.hpp"

#include <memory>

namespace eng {

class RotateBy : public ActionInterval {
public:
    static std::unique_ptr<RotateBy> create(float seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

protected:
    RotateBy(float seconds, float degrees) : ActionInterval(seconds), degrees_(degrees) {}
    // Sets where the turn starts and how far it goes, given the node's rotation.
    virtual void plan(float current);

    float degrees_;
    float from_ = 0.0f;
    float turn_ = 0.0f;
};

// Turns the shortest way round, like a dial, and ends exactly at the angle asked for.
class RotateTo final : public RotateBy {
public:
    static std::unique_ptr<RotateTo> create(float seconds, float degrees);

    std::unique_ptr<Action> clone() const override;

private:
    RotateTo(float seconds, float degrees) : RotateBy(seconds, degrees) {}
    void plan(float current) override;
};

}  // namespace eng
