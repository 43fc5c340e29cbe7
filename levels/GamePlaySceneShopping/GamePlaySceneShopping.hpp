// Level 2, shopping. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneShopping : public PlaceholderLevel {
public:
    GamePlaySceneShopping();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneShopping> create(eng::PhysicsWorld* world);
};
