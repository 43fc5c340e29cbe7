/*
 * Builds a scene with one layer that shows five pictures in an endless eased dance and a particle
 * trail that follows the finger. Setting up the layer starts the dancers, adds the trail in a
 * stopped state and registers a touch listener. From then on the listener's callbacks drive the
 * trail: a touch restarts it, a move carries it along, and an end or a cancel stops it.
 */
#include "app/DemoScene.hpp"

#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/RotateActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"

std::unique_ptr<eng::Scene> DemoScene::createScene() {
    auto scene = eng::Scene::create();
    auto layer = std::make_unique<DemoScene>();
    // If set-up fails the layer is dropped and the caller still gets a scene, but an empty one.
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

bool DemoScene::init() {
    setScreenName("DemoScene");
    auto background = eng::Sprite::create("Adloading/bg.png");
    background->setAnchorPoint({0, 0});
    addChild(std::move(background), -1);

    const char* pictures[] = {"home.png", "next.png", "replay.png", "camera.png", "soundOn.png"};
    // The pictures stand at x = 160, 320, 480, 640 and 800, with delays from 0 to 0.6 seconds.
    for (int i = 0; i < 5; ++i)
        addDancer(pictures[i], {160.0f + 160.0f * i, 320.0f}, 0.15f * i);

    if (auto trail = eng::ParticleSystem::create("particles/moveParticle.plist")) {
        // Nothing is emitted until the first touch.
        trail->stopSystem();
        trail_ = add(std::move(trail), 10);
    }
    auto listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch& t) { return touchBegan(t); };
    listener->onTouchMoved = [this](eng::Touch& t) { touchMoved(t); };
    listener->onTouchEnded = [this](eng::Touch& t) { touchEnded(t); };
    // A cancelled touch ends the trail too; otherwise it would go on emitting with no finger down.
    listener->onTouchCancelled = [this](eng::Touch& t) { touchEnded(t); };
    eng::EventDispatcher::current()->addListener(std::move(listener), this);
    return true;
}

// Each picture hops, squashes and turns for ever, a little after the one before it.
void DemoScene::addDancer(const std::string& picture, eng::Vec2 home, float delay) {
    using namespace eng;
    auto sprite = Sprite::create(picture);
    sprite->setPosition(home);
    // The two waits add up to 0.6 seconds, so each round lasts 2.65 seconds for every picture and
    // the stagger never drifts. A delay above 0.6 would make the last wait negative. The moves
    // cancel out and the scale returns to 1, so a round ends where it began.
    auto hop = sequence(DelayTime::create(delay),
                        Ease::create(MoveBy::create(0.45f, {0, 90}), easing::sineOut),
                        Ease::create(MoveBy::create(0.6f, {0, -90}), easing::bounceOut),
                        Ease::create(ScaleTo::create(0.2f, 1.25f, 0.8f), easing::cubicInOut),
                        Ease::create(ScaleTo::create(0.3f, 1.0f), easing::backInOut),
                        Ease::create(RotateBy::create(0.5f, 360), easing::exponentialInOut),
                        DelayTime::create(0.6f - delay));
    sprite->runAction(RepeatForever::create(std::move(hop)));
    addChild(std::move(sprite), 1);
}

bool DemoScene::touchBegan(eng::Touch& touch) {
    if (trail_) {
        trail_->setPosition(touch.getLocation());
        trail_->resetSystem();
    }
    return true;
}

void DemoScene::touchMoved(eng::Touch& touch) {
    if (trail_) trail_->setPosition(touch.getLocation());
}

void DemoScene::touchEnded(eng::Touch&) {
    if (trail_) trail_->stopSystem();
}
