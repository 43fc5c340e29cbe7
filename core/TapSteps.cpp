#include "core/TapSteps.hpp"

#include "core/HitTest.hpp"

void TapSteps::touch(eng::Vec2 worldPoint, const PlaySound& playSound) {
    // A step armed by another step's start waits for the next touch.
    std::vector<const TapStep*> hit;
    for (const TapStep& step : steps_)
        if (step.ready && *step.ready && hitsWorldPoint(step.target, worldPoint)) hit.push_back(&step);
    for (const TapStep* step : hit) {
        *step->ready = false;
        if (step->pressSound) playSound(step->pressSound);
        if (step->start) step->start();
    }
}
