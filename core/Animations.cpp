#include "core/Animations.hpp"

#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"

namespace {
constexpr float kSceneFadeSeconds = 0.5f;
}

Animations::Animations() { enableSceneTouch(); }

Animations::~Animations() = default;

void Animations::enableSceneTouch() { eng::Engine::current()->store().setBool("touchState", true); }

void Animations::disableSceneTouch() { eng::Engine::current()->store().setBool("touchState", false); }

bool Animations::isSceneTouchEnable() { return eng::Engine::current()->store().getBool("touchState", true); }

void Animations::runScene(std::unique_ptr<eng::Scene> scene) {
    eng::Director::current()->replaceSceneWithFade(std::move(scene), kSceneFadeSeconds);
}

void Animations::runWithInterScene(std::unique_ptr<eng::Scene> scene) { runScene(std::move(scene)); }
