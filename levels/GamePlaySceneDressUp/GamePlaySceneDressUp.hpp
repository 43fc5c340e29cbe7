// Level 3, dress-up. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneDressUp : public PlaceholderLevel {
public:
    GamePlaySceneDressUp();
    static std::unique_ptr<eng::Scene> createScene();
};
