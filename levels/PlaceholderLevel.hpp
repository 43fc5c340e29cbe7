// A level whose own content is not built yet: the frame's plan alone, with its home, next and
// sound buttons, its exit dialog and its interstitial where the level puts them, so that the
// menus, the popup and the levels before it can already go to it.
#pragma once

#include "core/GamePlayLevel.hpp"

class PlaceholderLevel : public GamePlayLevel {
protected:
    explicit PlaceholderLevel(LevelPlan plan) : GamePlayLevel(std::move(plan)) {}
};
