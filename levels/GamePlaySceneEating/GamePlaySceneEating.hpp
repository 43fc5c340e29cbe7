// Level 10, the party meal and dance. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneEating : public PlaceholderLevel {
public:
    GamePlaySceneEating();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneEating> create(eng::PhysicsWorld* world);
};
