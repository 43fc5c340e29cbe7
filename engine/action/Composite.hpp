// What the composite actions (sequence, spawn, repeats) share about driving their parts.
#pragma once

#include "engine/scene/Action.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace eng::detail {

// Composites get their progress as a float; a part's end counts as reached within this margin
// of the whole, so rounding never holds a part back by a frame.
inline double reachMargin(double totalSeconds) { return kTimeEpsilon * std::max(1.0, totalSeconds); }

// A part's progress at a time of the whole; within the margin of its end it is exactly 1, so
// the part lands exactly on its goal.
inline float partProgress(double time, double start, double length, double margin) {
    if (std::abs(time - (start + length)) <= margin) return 1.0f;
    return static_cast<float>((time - start) / length);
}

// A part's callback may stop the composite or take its node out of the running scene;
// then the composite must not touch the rest of its parts.
inline bool interrupted(const Action& composite, bool targetWasRunning) {
    return composite.isStopped() || (targetWasRunning && !composite.getTarget()->isRunning());
}

template <class... Parts>
std::vector<std::unique_ptr<FiniteTimeAction>> partList(std::unique_ptr<Parts>... parts) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::move(parts)), ...);
    return list;
}

std::vector<std::unique_ptr<FiniteTimeAction>> cloneParts(
    const std::vector<std::unique_ptr<FiniteTimeAction>>& parts);

}  // namespace eng::detail
