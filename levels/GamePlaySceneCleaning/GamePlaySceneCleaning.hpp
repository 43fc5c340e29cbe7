// Level 8, cleaning the room. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneCleaning : public PlaceholderLevel {
public:
    GamePlaySceneCleaning();
    static std::unique_ptr<eng::Scene> createScene();
};
