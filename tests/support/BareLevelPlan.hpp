// The plan of a test level that builds its own nodes: nothing made by the frame but the level.
#pragma once

#include "core/LevelPlan.hpp"

namespace testing_support {

inline LevelPlan bareLevelPlan() {
    return {.interstitial = LevelPlan::Interstitial::None,
            .explosion = std::nullopt, .touchSparkle = std::nullopt, .handPointer = std::nullopt,
            .exitDialog = std::nullopt};
}

}  // namespace testing_support
