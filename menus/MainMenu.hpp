// The main menu. For now a plain screen of the family; its buttons, girls and panel come with
// the menu itself.
#pragma once

#include "core/loadAd.hpp"

class MainMenu : public loadAd {
public:
    MainMenu();
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<MainMenu> create();
    bool init() override;
};
