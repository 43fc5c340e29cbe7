// The first scene of every launch: puts the persistent settings back to their launch values,
// then hands over to the splash.
#pragma once

#include "core/loadAd.hpp"

class Policy : public loadAd {
public:
    Policy();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<Policy> create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
