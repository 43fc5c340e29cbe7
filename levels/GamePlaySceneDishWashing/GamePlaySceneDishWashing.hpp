// Level 9, washing the dishes. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneDishWashing : public PlaceholderLevel {
public:
    GamePlaySceneDishWashing();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneDishWashing> create(eng::PhysicsWorld* world);
};
