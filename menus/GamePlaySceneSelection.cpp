/*
 * Builds the level map in two steps: init loads everything and keeps the parts that go on screen
 * in the pending pointers, and onEnter moves them into the layer. The plain pointers are taken
 * before those moves and still point at the same objects afterwards. onTouchBegan settles a touch
 * at once, first against home and then against the level buttons. Both ways out clear the event
 * dispatcher before the next scene is built.
 */
#include "menus/GamePlaySceneSelection.hpp"

#include "core/HitTest.hpp"
#include "core/BlackStrip.hpp"
#include "core/ScreenFactory.hpp"
#include "core/ScreenListeners.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "core/LevelList.hpp"
#include "core/Routes.hpp"
#include "menus/MainMenu.hpp"
#include "promo/exitMenu.hpp"

#include <algorithm>
#include <string>

using namespace eng;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";

}  // namespace

GamePlaySceneSelection::GamePlaySceneSelection() { setScreenName("GamePlaySceneSelection"); }

GamePlaySceneSelection::~GamePlaySceneSelection() = default;

std::unique_ptr<Scene> GamePlaySceneSelection::createScene() { return sceneWith(create()); }

std::unique_ptr<GamePlaySceneSelection> GamePlaySceneSelection::create() {
    return createScreen<GamePlaySceneSelection>();
}

bool GamePlaySceneSelection::init() {
    if (!Layer::init()) return false;
    // Runs before this screen makes any sprite or particle system, so that what it loads below is
    // not dropped again.
    Engine::current()->textures().removeAllTextures();
    addAccelerationListener(*this);
    addTouchListener(*this);

    addBlackStrip(*this);

    pendingBurst_ = ParticleSystem::create("particles/click_1.plist");
    clickBurst = pendingBurst_.get();
    loadMap();
    pendingHome_ = Sprite::create("home.png");
    homeButton = pendingHome_.get();
    placeIndicator();
    return true;
}

void GamePlaySceneSelection::loadMap() {
    pendingRoot_ = SceneReader::createNode("selection.csb");
    selectionRoot = pendingRoot_.get();
    // Without the map buttonBar, clouds and the indicator stay null and levelButtons stays empty,
    // so only home can still be tapped.
    if (!selectionRoot) return;
    if (auto timeline = SceneReader::createTimeline("selection.csb"))
        selectionTimeline = selectionRoot->runAction(std::move(timeline));
    buttonBar = selectionRoot->getChildByName("btns");
    if (buttonBar) {
        if (auto timeline = SceneReader::createTimeline("selectionBtns.csb"))
            buttonBarTimeline = buttonBar->runAction(std::move(timeline));
        // Adds one entry per level, in list order, whatever the lookup returns. onTouchBegan uses
        // the same index for levelButtons and levelList::all(), so a skipped entry would make
        // later buttons open the wrong level.
        for (const LevelEntry& level : levelList::all())
            levelButtons.push_back(buttonBar->getChildByName(std::to_string(level.number)));
    }
    clouds = selectionRoot->getChildByName("clouds");
    if (clouds) {
        if (auto timeline = SceneReader::createTimeline("selection_clouds.csb")) {
            cloudsTimeline = clouds->runAction(std::move(timeline));
            cloudsTimeline->play("ani1", true);
        }
    }
}

void GamePlaySceneSelection::placeIndicator() {
    // Beside the button of the level after the one "HandPointerPosition" names.
    for (const LevelEntry& level : levelList::all()) indicatorPositions.push_back(level.mapSpot);
    indicator = selectionRoot ? selectionRoot->getChildByName("IndiPart") : nullptr;
    // The test for an empty list also protects the clamp below, whose upper bound would otherwise
    // be -1, under its lower bound 0.
    if (!indicator || indicatorPositions.empty()) return;
    // Only the levels' own positions are ever written; anything else stands at the nearest end.
    const int position = Engine::current()->store().getInt("HandPointerPosition", 0);
    // The stored number counts levels from 1 and the vector from 0, so the number of a finished
    // level is already the index of the next. With ten levels, 3 gives index 3, the fourth level's
    // spot; 10 is clamped to 9 and stays on the last level.
    const int k = std::clamp(position, 0, static_cast<int>(indicatorPositions.size()) - 1);
    indicator->setPosition(indicatorPositions[k]);
}

void GamePlaySceneSelection::onEnter() {
    loadAd::onEnter();
    // The move empties pendingHome_, so a later onEnter skips this block; the same holds for the
    // burst and the map root.
    if (pendingHome_) {
        pendingHome_->setPosition(736.0f, 50.0f);
        addChild(std::move(pendingHome_), 1);
    }
    addSoundButton(805.94f, 50.0f, this);
    if (pendingBurst_) {
        pendingBurst_->setPosition(480.0f, 320.0f);
        // The burst joins the screen stopped and waits for onTouchBegan to move it and call
        // resetSystem.
        add(std::move(pendingBurst_), 6)->stopSystem();
    }
    if (pendingRoot_) addChild(std::move(pendingRoot_), 0);
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10.0f);
        exitDialog = add(std::move(dialog), 30);
    }
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    if (buttonBarTimeline) buttonBarTimeline->play("btnsAni", true);
}

bool GamePlaySceneSelection::onTouchBegan(Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const Vec2 screenPoint = touch.getLocation();
    // The burst and home are children of this layer, so they are placed and tested in its own
    // space.
    const Vec2 point = convertToNodeSpace(screenPoint);
    if (clickBurst) {
        clickBurst->setPosition(point);
        clickBurst->resetSystem();
    }
    // Tested before the levels, so home wins where it overlaps a level button.
    if (hits(homeButton, point)) {
        goToMainMenu();
        return true;
    }
    if (!buttonBar) return true;
    // Level buttons are children of buttonBar, whose timeline may move it, so the original screen
    // point is converted again into the bar's space.
    const Vec2 barPoint = buttonBar->convertToNodeSpace(screenPoint);
    // Buttons that overlap open the lower level.
    for (std::size_t k = 0; k < levelButtons.size(); ++k) {
        if (hits(levelButtons[k], barPoint)) {
            openLevel(levelList::all()[k].number);
            break;
        }
    }
    return true;
}

void GamePlaySceneSelection::onTouchMoved(Touch&) {}

void GamePlaySceneSelection::onTouchEnded(Touch&) {}

void GamePlaySceneSelection::onTouchCancelled(Touch&) {}

void GamePlaySceneSelection::onAcceleration(const Acceleration&) {}

void GamePlaySceneSelection::goToMainMenu() {
    // Must come before createScene: a screen that registers its listeners while it is being built,
    // as this one does in init, would otherwise lose them.
    Engine::current()->events().removeAllListeners();
    stopAllActions();
    // Stopping the effects comes first; the other way round it would cut off the selection sound.
    stopAllEffect();
    playEffect(kSelectionSound, false);
    runScene(MainMenu::createScene());
}

void GamePlaySceneSelection::openLevel(int levelNumber) {
    playEffect(kSelectionSound, false);
    // Cleared before routes::level builds the level, for the same reason as in goToMainMenu.
    Engine::current()->events().removeAllListeners();
    runScene(routes::level(levelNumber));
}
