// Level 2, shopping. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneShopping : public PlaceholderLevel {
public:
    GamePlaySceneShopping();
    static std::unique_ptr<eng::Scene> createScene();
};
