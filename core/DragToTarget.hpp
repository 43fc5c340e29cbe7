// An item the child drags onto a target. It can be picked up only while armed, follows the
// finger, and counts as dropped the moment its box meets the target's, before the finger lifts.
// Lifted anywhere else it goes back to its home point, and its hint plays again a little later
// unless the child has picked it up meanwhile.
#pragma once

#include "engine/base/Geometry.hpp"

#include <functional>

namespace eng {
class Node;
}

// How long a missed item takes to get home, and when its hint plays again after the miss.
struct DragTiming {
    float returnSeconds = 0.2f;
    float hintAgainSeconds = 0.5f;
};

class DragToTarget {
public:
    struct Hooks {
        std::function<void()> pickedUp;
        std::function<void()> dropped;  // on the target; the item is no longer armed
        std::function<void()> missed;   // lifted away from the target, on its way home
        std::function<void()> hintAgain;  // some time after a miss, if still waiting
    };

    // The runner carries the delayed hint, so it stops with the level.
    DragToTarget(eng::Node& runner, eng::Node* item, eng::Node* target, eng::Vec2 home, Hooks hooks,
                 DragTiming timing = {});

    void arm() { armed_ = true; }
    bool isArmed() const { return armed_; }
    bool isHeld() const { return held_; }
    eng::Node* item() const { return item_; }
    // What a pick-up sounds like; none for an item picked up silently.
    const char* pressSound() const { return pressSound_; }
    void setPressSound(const char* path) { pressSound_ = path; }

    // The finger comes down on the armed item.
    bool canPickUp(eng::Vec2 worldPoint) const;
    void pickUp();
    void move(eng::Vec2 worldPoint);
    void release();

private:
    eng::Node& runner_;
    eng::Node* item_;
    eng::Node* target_;
    eng::Vec2 home_;
    Hooks hooks_;
    DragTiming timing_;
    const char* pressSound_ = "sounds/selection.mp3";
    bool armed_ = false;
    bool held_ = false;
    // Each pick-up starts a new one, so a hint due from an earlier miss knows it is stale.
    int pickUps_ = 0;
};
