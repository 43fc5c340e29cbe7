// A tool the child rubs over an area until it is clean. Pressing the tool's handle while armed
// takes the tool; it follows the finger, and every move that finds it over the area counts: the
// fades take one step each, until the area is clean. The progress lives in the faded nodes'
// opacity, so lifting the finger keeps it and the next stroke goes on from there.
#pragma once

#include "engine/base/Geometry.hpp"

#include <functional>
#include <vector>

namespace eng {
class Node;
}

class RubToClean {
public:
    enum class Over { ToolMeetsArea, FingerInArea };
    // The node's opacity changes by the step on every counted move, within 0 to 255.
    struct Fade {
        eng::Node* node = nullptr;
        int step = 0;
    };
    struct Hooks {
        std::function<void()> pickedUp;
        std::function<void(int countedMoves)> counted;  // before the fades of that move
        std::function<bool()> isClean;                  // asked on every counted move before its fades
        std::function<void()> cleaned;                  // the tool is let go and the rub disarmed
        std::function<void()> released;                 // lifted before the area was clean
    };

    RubToClean(eng::Node* tool, eng::Node* handle, eng::Node* area, Over over, std::vector<Fade> fades, Hooks hooks);

    void arm() { armed_ = true; }
    bool isArmed() const { return armed_; }
    bool isHeld() const { return held_; }
    int countedMoves() const { return counted_; }

    // The finger comes down on the handle of the armed tool.
    bool canPickUp(eng::Vec2 worldPoint) const;
    void pickUp();
    void move(eng::Vec2 worldPoint);
    void release();

private:
    bool isOverArea(eng::Vec2 worldPoint) const;
    void applyFades();

    eng::Node* tool_;
    eng::Node* handle_;
    eng::Node* area_;
    Over over_;
    std::vector<Fade> fades_;
    Hooks hooks_;
    bool armed_ = false;
    bool held_ = false;
    int counted_ = 0;
};
