// The photo of the last level over the whole screen, with home (main menu) and replay (that level).
#pragma once

#include "core/loadAd.hpp"

#include <memory>

namespace eng {
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}
class exitMenu;

class GamePlaySceneSnapShot : public loadAd {
public:
    GamePlaySceneSnapShot();
    ~GamePlaySceneSnapShot() override;
    static std::unique_ptr<eng::Scene> createScene();
    static std::unique_ptr<GamePlaySceneSnapShot> create();
    bool init() override;

    // Both buttons' callback; a pressed button is disabled at once.
    void eventHandler(eng::MenuItem* sender);

    exitMenu* exitDialog = nullptr;          // the rest are children, or descendants of buttonMenu
    eng::MenuItemImage* homeItem = nullptr;
    eng::MenuItemImage* replayItem = nullptr;
    eng::Menu* buttonMenu = nullptr;
    eng::Sprite* photo = nullptr;

private:
    eng::MenuItemImage* addPulsingItem(const char* picture, eng::Vec2 position);
};
