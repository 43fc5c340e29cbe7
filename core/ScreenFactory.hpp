// Screens are made in two steps: the object with every field zeroed, then its set-up; a
// failed set-up gives no screen.
#pragma once

#include "engine/scene/Scene.hpp"

#include <memory>
#include <utility>

template <class Screen, class... Args>
std::unique_ptr<Screen> createScreen(Args&&... args) {
    auto screen = std::make_unique<Screen>();
    if (!screen->init(std::forward<Args>(args)...)) return nullptr;
    return screen;
}

// A plain scene holding the screen, or an empty scene when the set-up failed.
template <class Screen>
std::unique_ptr<eng::Scene> sceneWith(std::unique_ptr<Screen> screen) {
    auto scene = eng::Scene::create();
    if (screen) scene->addChild(std::move(screen));
    return scene;
}
