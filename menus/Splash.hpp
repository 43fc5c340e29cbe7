// The publisher's splash. For now a plain screen of the family that stays; its logo, jingle,
// promotion download and hand-over to the main menu come with the splash itself.
#pragma once

#include "core/loadAd.hpp"

class Splash : public loadAd {
public:
    Splash();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<Splash> create();
    bool init() override;
};
