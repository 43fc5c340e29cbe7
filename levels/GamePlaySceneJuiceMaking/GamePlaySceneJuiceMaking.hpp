// Level 7, juice making. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlaySceneJuiceMaking : public PlaceholderLevel {
public:
    GamePlaySceneJuiceMaking();
    static std::unique_ptr<eng::Scene> createScene();
};
