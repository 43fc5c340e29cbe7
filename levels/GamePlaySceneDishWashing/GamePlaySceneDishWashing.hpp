// Level 9, washing the dishes. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneDishWashing : public PlaceholderLevel {
public:
    GamePlaySceneDishWashing();
    static std::unique_ptr<eng::Scene> createScene();
};
