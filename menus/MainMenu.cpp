#include "menus/MainMenu.hpp"

#include "core/ScreenFactory.hpp"

MainMenu::MainMenu() { setScreenName("MainMenu"); }

std::unique_ptr<eng::Scene> MainMenu::createScene() { return sceneWith(create()); }

std::unique_ptr<MainMenu> MainMenu::create() { return createScreen<MainMenu>(); }

bool MainMenu::init() { return eng::Layer::init(); }
