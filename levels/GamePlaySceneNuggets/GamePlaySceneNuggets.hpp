// Level 5, chicken nuggets. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneNuggets : public PlaceholderLevel {
public:
    GamePlaySceneNuggets();
    static std::unique_ptr<eng::Scene> createScene();
};
