// The publisher's splash: the animated logo with its jingle and confetti, the start of the
// promotion download, and after six seconds the main menu.
#pragma once

#include "core/loadAd.hpp"

namespace eng {
class ParticleSystem;
class Timeline;
}

class Splash : public loadAd {
public:
    static constexpr const char* kSceneFile = "splashLandOrlaby.csb";

    Splash();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<Splash> create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Schedules the change to the main menu; calls after the first do nothing.
    void loadNextScene();

    eng::Node* splashRoot = nullptr;            // a child
    eng::Timeline* splashTimeline = nullptr;    // an action of splashRoot
    eng::ParticleSystem* podiumBurst = nullptr;  // a child
    bool sceneRequested = false;
};
