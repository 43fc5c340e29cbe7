// Actions change a node over time; the node's action manager steps them every frame.
#pragma once

#include <memory>

namespace eng {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Called once when the action begins on its node (its first frame).
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; a stopped action is never stepped again.
    virtual void stop();
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Sets the state at progress t in [0, 1]; what composites call on their parts.
    virtual void update(float t) = 0;
    // A fresh copy that can run on another node; composites restart their parts with it.
    virtual std::unique_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isStopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;  // not owned

private:
    int tag_ = -1;
    bool stopped_ = false;
};

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    std::unique_ptr<FiniteTimeAction> cloneFinite() const {
        return std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(clone().release()));
    }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    float duration_;
};

// Progress runs from 0 at its first frame to 1 once the duration has passed.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }
    std::unique_ptr<ActionInterval> cloneInterval() const {
        return std::unique_ptr<ActionInterval>(static_cast<ActionInterval*>(clone().release()));
    }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;
    bool firstStep_ = true;
};

// Does its work in its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}

private:
    bool done_ = false;
};

// Tolerance for durations reached by adding 1/30 s frames.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace eng
