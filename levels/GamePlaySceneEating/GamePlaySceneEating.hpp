// Level 10, the party meal and dance. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneEating : public PlaceholderLevel {
public:
    GamePlaySceneEating();
    static std::unique_ptr<eng::Scene> createScene();
};
