// Level 4, pizza. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlayScenePizza : public PlaceholderLevel {
public:
    GamePlayScenePizza();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlayScenePizza> create(eng::PhysicsWorld* world);
};
