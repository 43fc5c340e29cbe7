// Level 5, chicken nuggets. For now the shared level set-up with its buttons, which the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneNuggets : public PlaceholderLevel {
public:
    GamePlaySceneNuggets();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneNuggets> create(eng::PhysicsWorld* world);
};
