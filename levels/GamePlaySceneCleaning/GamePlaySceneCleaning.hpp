// Level 8, cleaning the room. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneCleaning : public PlaceholderLevel {
public:
    GamePlaySceneCleaning();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneCleaning> create(eng::PhysicsWorld* world);
};
