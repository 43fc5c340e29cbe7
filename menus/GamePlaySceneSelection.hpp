// The level-selection map. For now a plain screen of the family that play and home lead to.
#pragma once

#include "core/loadAd.hpp"

class GamePlaySceneSelection : public loadAd {
public:
    GamePlaySceneSelection();
    static std::unique_ptr<eng::Scene> createScene();
};
