/*
 * Overwrites a fixed set of stored values while it is being built, so nothing an earlier run left
 * under those keys reaches the later scenes. It then waits 0.4 s after its transition and replaces
 * itself with the splash.
 */
#include "menus/Policy.hpp"

#include "core/InterstitialSettings.hpp"
#include "core/ScreenFactory.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "menus/Splash.hpp"

Policy::Policy() { setScreenName("Policy"); }

std::unique_ptr<eng::Scene> Policy::createScene() { return sceneWith(create()); }

std::unique_ptr<Policy> Policy::create() { return createScreen<Policy>(); }

bool Policy::init() {
    if (!eng::Layer::init()) return false;
    eng::Engine& engine = *eng::Engine::current();
    engine.textures().removeAllTextures();
    eng::KeyValueStore& store = engine.store();
    store.setBool("scaleY", false);
    store.setInt("adData", 0);
    store.setBool("soundState", true);
    store.setBool("effectState", true);
    store.setBool("firstStart", true);
    store.setBool("touchState", true);
    store.setBool("bannerAllowed", false);
    // Each entry brings its own key and launch value, so another number only has to join this
    // list.
    for (const InterstitialNumber& number : {kUseCase, kLoadSeconds, kShowSeconds})
        store.setInt(number.key, number.launchValue);
    return true;
}

void Policy::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    // The splash is built inside the callback, so its own set-up starts after the wait.
    runAction(eng::sequence(eng::DelayTime::create(0.4f),
                            eng::CallFunc::create([this] { runScene(Splash::createScene()); })));
}
