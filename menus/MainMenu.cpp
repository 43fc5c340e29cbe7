/*
 * Builds the title scene in two stages and then runs it. During init the nodes, timelines and
 * particles are loaded into owning pending members, with raw pointers kept beside them; onEnter
 * moves them into the scene graph, and from then on the raw pointers are how the other methods
 * reach them. Once the transition has finished, a timed sequence starts the welcome sound and the
 * looping animations. Touches drive the heart trail and the two buttons, and play ends the screen
 * by removing the listeners before the next scene is built.
 */
#include "menus/MainMenu.hpp"

#include "core/HitTest.hpp"
#include "core/NativeBridge.hpp"
#include "core/ScreenFactory.hpp"
#include "core/ScreenListeners.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "promo/mainAd.hpp"

#include <string>

using namespace eng;

namespace {

constexpr const char* kPublisherApps = "market://search?q=pub:Orlaby";
// The edge box reaches this far above the visible area.
constexpr float kEdgeHeadroom = 200.0f;

}  // namespace

MainMenu::MainMenu() { setScreenName("MainMenu"); }

MainMenu::~MainMenu() = default;

std::unique_ptr<Scene> MainMenu::createScene() {
    // The scene needs a physics world for the edge body that addEdgeBody attaches.
    auto scene = Scene::createWithPhysics();
    if (auto menu = create()) scene->addChild(std::move(menu));
    return scene;
}

std::unique_ptr<MainMenu> MainMenu::create() { return createScreen<MainMenu>(); }

bool MainMenu::init() {
    if (!Layer::init()) return false;
    // The cache is emptied before the loads below, so that the textures they bring in stay cached.
    Engine::current()->textures().removeAllTextures();
    Engine::current()->store().setBool("bannerAllowed", true);
    adShowing = false;
    addEdgeBody();
    installListeners();
    pendingHeartTrail_ = ParticleSystem::create("particles/playHeart.plist");
    heartTrail = pendingHeartTrail_.get();
    loadMenuFile();
    return true;
}

void MainMenu::addEdgeBody() {
    const Size visible = Director::current()->getVisibleSize();
    // The holder sits at the centre of the raised box, which keeps the lower edge at the bottom of
    // the screen. A visible area of 960 by 640 gives a box of 960 by 840 centred on (480, 420), so
    // its edges lie at y 0 and y 840.
    const Size box{visible.width, visible.height + kEdgeHeadroom};
    auto holder = Node::create();
    holder->setPosition(box.width / 2, box.height / 2);
    holder->setPhysicsBody(PhysicsBody::createEdgeBox(box, kDefaultPhysicsMaterial, 3.0f));
    // Read before the move below, which leaves holder empty.
    edgeBody = holder->getPhysicsBody();
    addChild(std::move(holder));
}

void MainMenu::installListeners() {
    addAccelerationListener(*this);
    addTouchListener(*this);
}

void MainMenu::loadMenuFile() {
    pendingRoot_ = SceneReader::createNode("main.csb");
    pendingMenuTimeline_ = SceneReader::createTimeline("main.csb");
    pendingTitleTimeline_ = SceneReader::createTimeline("title.csb");
    // These pointers stay valid when onEnter moves the owners away, because the objects themselves
    // do not move. Without a root the buttons, the title and the girls all stay null.
    menuRoot = pendingRoot_.get();
    menuTimeline = pendingMenuTimeline_.get();
    titleTimeline = pendingTitleTimeline_.get();
    if (!menuRoot) return;
    playButton = menuRoot->getChildByName("play");
    moreButton = menuRoot->getChildByName("more");
    titleNode = menuRoot->getChildByName("title");
    loadGirl(0);
    loadGirl(1);
}

void MainMenu::loadGirl(int index) {
    // Nodes count from 0 and files from 1: index 0 joins the node "Girl0" to "MainGirl1.csb",
    // index 1 joins "Girl1" to "MainGirl2.csb".
    Node* girl = menuRoot->getChildByName("Girl" + std::to_string(index));
    girls[index] = girl;
    if (!girl) return;
    const std::string file = "MainGirl" + std::to_string(index + 1) + ".csb";
    // Pauses the timeline at its first frame before handing it to the girl, and returns a pointer
    // that does not own it; a missing timeline gives null.
    auto held = [&](std::unique_ptr<Timeline> timeline) -> Timeline* {
        if (!timeline) return nullptr;
        timeline->gotoFrameAndPause(0);
        return girl->runAction(std::move(timeline));
    };
    // The file is read twice because each timeline keeps its own position: the first loops
    // "Breathing" until "MainAni" takes over, while the second stays paused.
    girlTimelines[index] = held(SceneReader::createTimeline(file));
    girlPoseTimelines[index] = held(SceneReader::createTimeline(file));
    if (girlTimelines[index]) girlTimelines[index]->play("Breathing", true);
}

void MainMenu::onEnter() {
    loadAd::onEnter();
    playbackGroundMusic("sounds/bg.mp3");
    addSoundButton(53.46f, 555.0f, this);
    // Moving the trail out empties the pending member, so a later onEnter skips this block. The
    // trail is stopped at once and waits for the first touch to reset it.
    if (pendingHeartTrail_) {
        pendingHeartTrail_->setPosition(480, 320);
        add(std::move(pendingHeartTrail_), 6)->stopSystem();
    }
    if (pendingRoot_) {
        addChild(std::move(pendingRoot_), 0);
        // If there is no title node, its timeline stays in the pending member, so titleTimeline
        // still points to a live object.
        if (pendingMenuTimeline_) menuRoot->runAction(std::move(pendingMenuTimeline_));
        if (pendingTitleTimeline_ && titleNode) titleNode->runAction(std::move(pendingTitleTimeline_));
    }
    KeyValueStore& store = Engine::current()->store();
    store.setInt("HandPointerPosition", 0);
    store.setBool("bannerAllowed", true);
    auto panel = mainAd::createmainAd(nullptr, this);
    // Cleared after the panel is created, so the value left in the store is false whatever the
    // creation wrote; onTouchBegan reads it again at each touch.
    store.setBool("isAdShowing", false);
    store.setBool("isOnMain", true);
    // The main menu never shows a banner.
    NativeBridge::instance().sendMessage("hideAd");
    setScaleY(1.0f);
    if (panel) promoPanel = add(std::move(panel), 30);
}

void MainMenu::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    // Counted from the end of the transition, the welcome sounds at 1.0 s, "title_in" starts at
    // 1.5 s and the loops start at 2.0 s.
    runAction(sequence(DelayTime::create(1.0f), CallFunc::create([this] { playEffect("sounds/welcome.mp3", false); }),
                       DelayTime::create(0.5f), CallFunc::create([this] {
                           if (menuTimeline) menuTimeline->play("title_in", false);
                       }),
                       DelayTime::create(0.5f), CallFunc::create([this] {
                           if (menuTimeline) menuTimeline->play("ani1", true);
                           if (titleTimeline) titleTimeline->play("titleAni", true);
                           for (Timeline* girl : girlTimelines)
                               if (girl) girl->play("MainAni", true);
                       })));
}

bool MainMenu::onTouchBegan(Touch& touch) {
    adShowing = Engine::current()->store().getBool("isAdShowing", false);
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!isSceneTouchEnable() || adShowing) return false;
    // The trail restarts before the buttons are tested, so a tap on a button shows hearts too.
    if (heartTrail) {
        heartTrail->setPosition(point);
        heartTrail->resetSystem();
    }
    if (hits(moreButton, point)) openPublisherApps();
    if (hits(playButton, point)) {
        goToLevelSelection();
        return false;
    }
    return true;
}

void MainMenu::onTouchMoved(Touch& touch) {
    if (heartTrail) heartTrail->setPosition(convertToNodeSpace(touch.getLocation()));
}

void MainMenu::onTouchEnded(Touch&) {
    if (heartTrail) heartTrail->stopSystem();
}

void MainMenu::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void MainMenu::onAcceleration(const Acceleration&) {}

void MainMenu::openPublisherApps() {
    // Stopping the effects must come first, or it would cut off the selection sound as well.
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    Engine::current()->urls().open(kPublisherApps);
}

void MainMenu::goToLevelSelection() {
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    // Removing the listeners and switching touches off before the change keeps a second tap from
    // starting another one. The removal also has to precede createScene, so that it cannot take
    // away listeners the new scene installs while it is built.
    Engine::current()->events().removeAllListeners();
    disableSceneTouch();
    runScene(GamePlaySceneSelection::createScene());
}
