// Level 3, dress-up. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneDressUp : public PlaceholderLevel {
public:
    GamePlaySceneDressUp();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneDressUp> create(eng::PhysicsWorld* world);
};
