/*
 * Takes a finished level from its reward to the next scene. init registers the touch listener,
 * hides the menu it is given and loads the popup; showLevel plays the reward and at its end sets
 * buttonsActive, until which onTouchBegan turns touches away. Home and next store the finished
 * level under "HandPointerPosition", from which the level selection places its indicator, while
 * replay leaves the stored value alone. All three clear the event dispatcher before the next scene
 * is built.
 */
#include "menus/LevelUp.hpp"

#include "core/HitTest.hpp"
#include "core/ScreenFactory.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "core/LevelList.hpp"
#include "core/Routes.hpp"
#include "menus/GamePlaySceneSelection.hpp"

using namespace eng;

namespace {

// Must stay the same key that GamePlaySceneSelection reads, or its indicator no longer follows the
// finished levels.
constexpr const char* kHandPointerKey = "HandPointerPosition";

// Null when the child is missing or is not a particle system, so callers must test the result. The
// burst is stopped here so that the hearts do not start before showLevel resets them.
ParticleSystem* stoppedBurst(Node* root, const char* name) {
    auto* burst = dynamic_cast<ParticleSystem*>(root->getChildByName(name));
    if (burst) burst->stopSystem();
    return burst;
}

}  // namespace

std::unique_ptr<LevelUp> LevelUp::createLevelUp(Menu* menu, Node* layer, int level) {
    return create(menu, layer, level);
}

std::unique_ptr<LevelUp> LevelUp::create(Menu* menu, Node* layer, int level) {
    return createScreen<LevelUp>(menu, layer, level);
}

bool LevelUp::init(Menu* menu, Node* layer, int level) {
    if (!Layer::init()) return false;
    setScreenName("LevelUp");
    hostLayer = layer;
    levelNumber = level;

    auto listener = TouchListener::create();
    // With swallowing on, the result of onTouchBegan decides whether a touch also reaches the
    // listeners below.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    touchListener = static_cast<TouchListener*>(Engine::current()->events().addListener(std::move(listener), this));
    buttonsActive = false;

    auto root = SceneReader::createNode("levelUpMenu.csb");
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    // A popup whose file does not load still counts as created. popupRoot and the pointers below
    // it then stay null, so showLevel tests each one it uses.
    if (!root) return true;
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setScale(1.0f);
    popupRoot = addChild(std::move(root), 15);
    popupRoot->setGlobalZOrder(10);
    if (auto timeline = SceneReader::createTimeline("levelUpMenu.csb"))
        popupTimeline = popupRoot->runAction(std::move(timeline));
    lookUpNodes();
    return true;
}

void LevelUp::lookUpNodes() {
    homeButton = popupRoot->getChildByName("home");
    nextButton = popupRoot->getChildByName("next_btn");
    replayButton = popupRoot->getChildByName("replay");
    captureButton = popupRoot->getChildByName("capture");
    // Nothing answers the popup's camera: a button that does nothing would only puzzle the child.
    if (captureButton) captureButton->setVisible(false);
    // The text lies one level deeper than the buttons, inside "popup".
    if (Node* popup = popupRoot->getChildByName("popup"))
        rewardText = dynamic_cast<Sprite*>(popup->getChildByName("Text"));
    heartBurst1 = stoppedBurst(popupRoot, "heart0");
    heartBurst2 = stoppedBurst(popupRoot, "heart1");
    starBurst = stoppedBurst(popupRoot, "star");
}

void LevelUp::showLevel() {
    // The first heart bursts at 0.33 s, the second at 0.48 s together with the sound, and the
    // buttons wake at 1.48 s. The null tests sit inside the callbacks, so a missing node changes
    // nothing in this timing.
    runAction(sequence(CallFunc::create([this] {
                           if (popupTimeline) popupTimeline->play("ToyRewardGiven", false);
                       }),
                       DelayTime::create(0.33f), CallFunc::create([this] {
                           if (heartBurst1) heartBurst1->resetSystem();
                       }),
                       DelayTime::create(0.15f), CallFunc::create([this] {
                           playEffect("sounds/congradulation.mp3", false);
                           if (heartBurst2) heartBurst2->resetSystem();
                       }),
                       DelayTime::create(1.0f), CallFunc::create([this] {
                           if (popupTimeline) popupTimeline->play("TextAni", true);
                           buttonsActive = true;
                       })));
}

bool LevelUp::onTouchBegan(Touch& touch) {
    // With the flag off a dialog over the popup (the exit dialog) has the touches.
    if (!buttonsActive || !isSceneTouchEnable()) return false;
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    // Played before the hit tests, so a touch beside the buttons sounds as well.
    playEffect("sounds/selection.mp3", false);
    KeyValueStore& store = Engine::current()->store();
    EventDispatcher& events = Engine::current()->events();
    if (hits(homeButton, point)) {
        // Has to precede createScene, because GamePlaySceneSelection adds its touch and
        // acceleration listeners in init and would lose them to a later call.
        events.removeAllListeners();
        store.setInt(kHandPointerKey, levelNumber);
        musicBeforeTheLastLevel(store.getInt(kHandPointerKey));
        runScene(GamePlaySceneSelection::createScene());
    } else if (hits(replayButton, point)) {
        // Replay stores nothing: the music depends on the position stored earlier, and levelNumber
        // stands in only when there is none.
        musicBeforeTheLastLevel(store.getInt(kHandPointerKey, levelNumber));
        events.removeAllListeners();
        runSceneNumber(static_cast<unsigned>(levelNumber));
    } else if (hits(nextButton, point) && nextButton->isVisible()) {
        events.removeAllListeners();
        store.setInt(kHandPointerKey, levelNumber);
        musicBeforeTheLastLevel(store.getInt(kHandPointerKey));
        runSceneNumber(static_cast<unsigned>(levelNumber + 1));
    } else {
        // Touches beside the buttons are the level's.
        return false;
    }
    return true;
}

void LevelUp::musicBeforeTheLastLevel(int handPointerPosition) {
    // The position is a finished level, so adding 1 gives the level that follows. With ten levels,
    // position 9 asks about level 10 and starts the music; position 8 asks about level 9 and does
    // not.
    if (levelList::isLast(handPointerPosition + 1)) playbackGroundMusic("sounds/bg.mp3");
}

void LevelUp::runSceneNumber(unsigned level) {
    // The list is asked first, so routes::level is only called with a number that has an entry;
    // the scene it returns is tested as well before it is run.
    if (!levelList::level(static_cast<int>(level))) return;
    if (auto scene = routes::level(static_cast<int>(level))) runScene(std::move(scene));
}
