// Level 1, party preparation at home. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlayScene1 : public PlaceholderLevel {
public:
    GamePlayScene1();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScene1> create(eng::PhysicsWorld* world);
};
