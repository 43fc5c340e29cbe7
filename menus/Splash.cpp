#include "menus/Splash.hpp"

#include "core/ScreenFactory.hpp"

Splash::Splash() { setScreenName("Splash"); }

std::unique_ptr<eng::Scene> Splash::createScene() { return sceneWith(create()); }

std::unique_ptr<Splash> Splash::create() { return createScreen<Splash>(); }

bool Splash::init() { return eng::Layer::init(); }
