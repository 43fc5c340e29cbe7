// Level 7, juice making. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneJuiceMaking : public PlaceholderLevel {
public:
    GamePlaySceneJuiceMaking();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneJuiceMaking> create(eng::PhysicsWorld* world);
};
