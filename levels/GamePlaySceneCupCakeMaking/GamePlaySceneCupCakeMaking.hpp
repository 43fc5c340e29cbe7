// Level 6, cupcake making. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneCupCakeMaking : public PlaceholderLevel {
public:
    GamePlaySceneCupCakeMaking();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneCupCakeMaking> create(eng::PhysicsWorld* world);
};
