// A level's tap steps as one table: each row listens on a node while its readiness flag is set.
// The table arms nothing itself; a step's chain arms the next. A hit clears the row's flag before
// its step starts, so a second tap during the chain never starts it twice. A row without a flag
// listens whenever the level takes touches, or while its condition holds (free play's buttons,
// which a hit leaves armed).
#pragma once

#include "engine/base/Geometry.hpp"

#include <functional>
#include <vector>

namespace eng {
class Node;
}

struct TapStep {
    bool* ready = nullptr;          // the level's readiness flag for this step; none: always armed
    eng::Node* target = nullptr;    // hit in its parent's space; a missing node is never hit
    std::function<void()> start;    // the step's first moves and its chain
    const char* pressSound = "sounds/selection.mp3";  // none for a step that starts silently
    bool whileShown = false;  // hit only while the target is visible
    std::function<bool()> when = nullptr;  // hit only while it holds; none: always
};

class TapSteps {
public:
    using PlaySound = std::function<void(const char* path)>;

    void set(std::vector<TapStep> steps) { steps_ = std::move(steps); }
    // Every step that was armed when the finger came down and whose target it hits, in the
    // table's order: its flag off, its press sound, its start.
    void touch(eng::Vec2 worldPoint, const PlaySound& playSound);

private:
    std::vector<TapStep> steps_;
};
