/*
 * A touch takes two passes: the listening steps under the finger are collected, then run in table
 * order.
 */
#include "core/TapSteps.hpp"

#include "core/HitTest.hpp"
#include "engine/scene/Node.hpp"

namespace {

// A missing flag or condition passes, but whileShown without a target fails.
bool listens(const TapStep& step) {
    return (!step.ready || *step.ready) && (!step.whileShown || (step.target && step.target->isVisible())) &&
           (!step.when || step.when());
}

}  // namespace

void TapSteps::touch(eng::Vec2 worldPoint, const PlaySound& playSound) {
    // A step armed by another step's start waits for the next touch.
    std::vector<const TapStep*> hit;
    for (const TapStep& step : steps_)
        if (listens(step) && hitsWorldPoint(step.target, worldPoint)) hit.push_back(&step);
    // The collected pointers go into steps_, so no start() may call set() on this table.
    for (const TapStep* step : hit) {
        if (step->ready) *step->ready = false;
        if (step->pressSound) playSound(step->pressSound);
        if (step->start) step->start();
    }
}
