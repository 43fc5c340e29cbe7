// Level 6, cupcake making. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneCupCakeMaking : public PlaceholderLevel {
public:
    GamePlaySceneCupCakeMaking();
    static std::unique_ptr<eng::Scene> createScene();
};
