// The layer every screen builds on: the scene touch flag, scene switches and effect helpers.
#pragma once

#include "core/Music.hpp"
#include "core/loadBanner.hpp"

#include <memory>

class Animations : public loadBanner {
public:
    Animations();
    ~Animations() override;

    void enableSceneTouch();
    void disableSceneTouch();
    bool isSceneTouchEnable();

    // Both replace the running scene through a 0.5 s black fade.
    void runScene(std::unique_ptr<eng::Scene> scene);
    void runWithInterScene(std::unique_ptr<eng::Scene> scene);

    // Used only by playRandomExpression.
    Music helperSound;
};
