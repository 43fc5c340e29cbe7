// Until the game's launch scene exists: a small demo of the engine (eased sprites, a finger trail).
#pragma once

#include "engine/scene/Scene.hpp"

namespace eng {
class ParticleSystem;
class Touch;
}

class DemoScene : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;

private:
    void addDancer(const std::string& picture, eng::Vec2 home, float delay);
    bool touchBegan(eng::Touch& touch);
    void touchMoved(eng::Touch& touch);
    void touchEnded(eng::Touch& touch);

    eng::ParticleSystem* trail_ = nullptr;  // a child
};
