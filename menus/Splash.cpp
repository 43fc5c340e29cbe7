/*
 * Shows the logo while the promotion links are requested, then moves on to the main menu. init
 * builds the screen, starts the request and sets a five-second clock, while
 * onEnterTransitionDidFinish times the animation, burst and jingle separately. When the clock
 * ends, loadNextScene waits one second more and changes the scene. sceneRequested keeps a second
 * change from being scheduled.
 */
#include "menus/Splash.hpp"

#include "core/GameLog.hpp"
#include "core/ScreenFactory.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "menus/MainMenu.hpp"
#include "promo/Promotion.hpp"
#include "promo/PromotionKeys.hpp"

using namespace eng;

Splash::Splash() { setScreenName("Splash"); }

std::unique_ptr<Scene> Splash::createScene() { return sceneWith(create()); }

std::unique_ptr<Splash> Splash::create() { return createScreen<Splash>(); }

bool Splash::init() {
    if (!Layer::init()) return false;
    Engine::current()->textures().removeAllTextures();
    // The reset comes before callForLinks, so it cannot wipe anything that the new request brings.
    promo::resetPromotionKeys(Engine::current()->store());

    if (auto burst = ParticleSystem::create("particles/onPodium.plist")) {
        burst->setPosition(480, 270);
        podiumBurst = add(std::move(burst), 6);
        podiumBurst->stopSystem();
    }
    auto root = SceneReader::createNode(kSceneFile);
    auto timeline = SceneReader::createTimeline(kSceneFile);
    if (root) {
        root->setPosition(480, 320);
        root->setAnchorPoint({0.5f, 0.5f});
        splashRoot = addChild(std::move(root), 0);
        if (timeline) {
            // Holds the logo on its first frame until onEnterTransitionDidFinish plays it, so none
            // of the animation is lost during the transition.
            timeline->gotoFrameAndPause(0);
            splashTimeline = splashRoot->runAction(std::move(timeline));
        }
    }
    Promotion::instance()->callForLinks();

    // Whatever of the promotion has not arrived after five seconds is cut off.
    Node* clock = splashRoot ? splashRoot : this;
    // The clock falls back to the layer itself, so the splash still ends when its scene file did
    // not load.
    clock->runAction(sequence(DelayTime::create(5.0f), CallFunc::create([this] {
                                  // If the change is already under way, the HTTP client is left
                                  // running.
                                  if (sceneRequested) return;
                                  HttpClient::shared().shutdown();
                                  loadNextScene();
                              })));
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    // The logo starts at once; the burst and the jingle follow together one second later.
    runAction(sequence(CallFunc::create([this] {
                           if (splashTimeline) splashTimeline->play("timeLineSN", false);
                       }),
                       DelayTime::create(1.0f), CallFunc::create([this] {
                           if (podiumBurst) podiumBurst->resetSystem();
                           playEffect("allPubSounds/orlaby.mp3", false);
                       }),
                       DelayTime::create(1.66f)));
}

void Splash::loadNextScene() {
    if (sceneRequested) return;
    GAME_LOG("load next scene crash");
    // Set before the delay rather than after it, so that a call during the one-second wait returns
    // at the test above.
    sceneRequested = true;
    runAction(sequence(DelayTime::create(1.0f), CallFunc::create([this] {
                           // Listeners are cleared before the main menu is created, so that none
                           // it registers while being built are lost.
                           Engine::current()->events().removeAllListeners();
                           runScene(MainMenu::createScene());
                       })));
}
