// Level 1, party preparation at home. For now an empty level scene that the flow already reaches.
#pragma once

#include "levels/PlaceholderLevel.hpp"

class GamePlayScene1 : public PlaceholderLevel {
public:
    GamePlayScene1();
    static std::unique_ptr<eng::Scene> createScene();
};
