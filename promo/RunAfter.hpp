// The promotion screens' step chains: something at once, a wait, then the rest.
#pragma once

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace promo {

// Runs on the node: first (if any), a wait of seconds, then.
inline void runAfter(eng::Node& node, float seconds, std::function<void()> then, std::function<void()> first = {}) {
    std::vector<std::unique_ptr<eng::FiniteTimeAction>> steps;
    if (first) steps.push_back(eng::CallFunc::create(std::move(first)));
    steps.push_back(eng::DelayTime::create(seconds));
    steps.push_back(eng::CallFunc::create(std::move(then)));
    node.runAction(eng::Sequence::create(std::move(steps)));
}

}  // namespace promo
