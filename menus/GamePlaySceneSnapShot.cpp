/*
 * Stretches a saved picture over the window and puts two pulsing buttons above it. init builds it
 * all, with the photo at the back, the button menu at z-order 5 and the exit dialog at 30. Both
 * buttons call eventHandler, which tells them apart by comparing the sender with homeItem and
 * replayItem, so both pointers must be set before a tap arrives.
 */
#include "menus/GamePlaySceneSnapShot.hpp"

#include "core/LevelList.hpp"
#include "core/PhotoFile.hpp"
#include "core/ScreenFactory.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "core/Routes.hpp"
#include "menus/MainMenu.hpp"
#include "promo/exitMenu.hpp"

using namespace eng;

GamePlaySceneSnapShot::GamePlaySceneSnapShot() { setScreenName("GamePlaySceneSnapShot"); }

GamePlaySceneSnapShot::~GamePlaySceneSnapShot() = default;

std::unique_ptr<Scene> GamePlaySceneSnapShot::createScene() { return sceneWith(create()); }

std::unique_ptr<GamePlaySceneSnapShot> GamePlaySceneSnapShot::create() {
    return createScreen<GamePlaySceneSnapShot>();
}

bool GamePlaySceneSnapShot::init() {
    if (!Layer::init()) return false;
    buttonMenu = add(Menu::create(), 5);
    buttonMenu->setPosition(0.0f, 0.0f);
    homeItem = addPulsingItem("home.png", {900.0f, 220.0f});
    replayItem = addPulsingItem("replay.png", {900.0f, 150.0f});

    auto picture = Sprite::create(galleryImagePath());
    const Size pictureSize = picture->getContentSize();
    // With the anchor in the lower left corner, scaling leaves that corner at the origin and the
    // picture grows up and to the right over the window.
    picture->setAnchorPoint({0.0f, 0.0f});
    picture->setPosition(0.0f, 0.0f);
    // The picture holds the screen's pixels; the design area is smaller or larger than that.
    const Size window = Director::current()->getWinSize();
    // Guards the division against a picture without size. Each axis gets its own factor: 1920 x
    // 1440 pixels in a 960 x 640 window give 0.5 and about 0.44, so the window is filled even when
    // the proportions differ.
    if (pictureSize.width > 0.0f && pictureSize.height > 0.0f)
        picture->setScale(window.width / pictureSize.width, window.height / pictureSize.height);
    photo = add(std::move(picture), 0);
    // Comes after the photo is in place, so that its texture counts as used and is kept.
    Engine::current()->textures().removeUnusedTextures();

    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10.0f);
        exitDialog = add(std::move(dialog), 30);
    }
    return true;
}

MenuItemImage* GamePlaySceneSnapShot::addPulsingItem(const char* picture, Vec2 position) {
    auto item = MenuItemImage::create(picture, picture, [this](MenuItem* sender) { eventHandler(sender); });
    item->setPosition(position);
    auto* added = static_cast<MenuItemImage*>(buttonMenu->addItem(std::move(item)));
    scaleUpDown(added, 0.3f, 1.1f, 1.0f);
    return added;
}

void GamePlaySceneSnapShot::eventHandler(MenuItem* sender) {
    // Silences what is playing before the selection sound starts; in the reverse order that sound
    // would be stopped too.
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    if (sender == homeItem) {
        homeItem->setEnabled(false);
        // Listeners go before the next scene is created, so that none which that scene registers
        // while being built are removed.
        Engine::current()->events().removeAllListeners();
        runScene(MainMenu::createScene());
    } else if (sender == replayItem) {
        replayItem->setEnabled(false);
        Engine::current()->events().removeAllListeners();
        // The photo was taken at the end of the last level, which replay plays again.
        runScene(routes::level(levelList::count()));
    }
}
