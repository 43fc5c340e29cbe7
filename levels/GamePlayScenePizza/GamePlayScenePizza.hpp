// Level 4, pizza. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlayScenePizza : public PlaceholderLevel {
public:
    GamePlayScenePizza();
    static std::unique_ptr<eng::Scene> createScene();
};
