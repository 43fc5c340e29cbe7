#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/base/Random.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/Touch.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

#include <string>

using namespace eng;

namespace {

constexpr int kLevelNumber = 4;
constexpr Vec2 kScreenMiddle{480, 320};
// The hint hand points at the oven from here.
constexpr Vec2 kOvenHint{869, 368};
constexpr float kGirlTurnSeconds = 6.6666f;

constexpr const char* kKnifeSound = "sounds/pizza/knife-sound.mp3";
constexpr const char* kSaltPouring = "sounds/pizza/salt-pouring.mp3";
constexpr const char* kCreamPour = "sounds/pizza/cream-pour.mp3";
constexpr const char* kFlourPour = "sounds/pizza/flourPur.mp3";
constexpr const char* kVegetablesCut = "sounds/pizza/speaking/vegetables-cutted.mp3";

}  // namespace

GamePlayScenePizza::GamePlayScenePizza() { setScreenName("GamePlayScenePizza"); }

GamePlayScenePizza::~GamePlayScenePizza() = default;

std::unique_ptr<Scene> GamePlayScenePizza::createScene() { return sceneWithLevel<GamePlayScenePizza>(); }

std::unique_ptr<GamePlayScenePizza> GamePlayScenePizza::create(PhysicsWorld* world) {
    return createLevel<GamePlayScenePizza>(world);
}

// --- set-up ---------------------------------------------------------------------------------

bool GamePlayScenePizza::init(PhysicsWorld* world) {
    if (!beginSetUp()) return false;
    setPhyWorld(world);
    addLevelListeners();
    addBlackStrip(*this);

    pendingExplosion_ = ParticleSystem::create("particles/explosion.plist");
    pendingTouchSparkle_ = ParticleSystem::create("particles/tinyExp.plist");
    explosion = pendingExplosion_.get();
    touchSparkle = pendingTouchSparkle_.get();
    pendingKitchen_ = SceneReader::createNode("pizzaMaking.csb");
    kitchenRoot = pendingKitchen_.get();
    if (kitchenRoot) pizzaSparkle = dynamic_cast<ParticleSystem*>(kitchenRoot->getChildByName("pizzaParticle"));
    if (pizzaSparkle) pizzaSparkle->stopSystem();

    homeButton = addSprite("home.png", {55, 550}, 1);
    addSoundButton(55, 480, this);
    nextButton = addSprite("next.png", {55, 410}, 1);
    cameraButton = addSprite("camera.png", {55, 280}, 1, false);
    photoFrame = addSprite("frame.png", {1, 1}, 4, false);

    loadKitchen();
    pendingHandPointer_ = Sprite::create("hand-XS.png");
    handPointer = pendingHandPointer_.get();
    return true;
}

void GamePlayScenePizza::loadKitchen() {
    if (!kitchenRoot) return;
    girl1 = kitchenRoot->getChildByName("girl1");
    girl2 = kitchenRoot->getChildByName("girl2");
    curtains = kitchenRoot->getChildByName("curtains");
    girl1Timeline = runTimeline(girl1, "pizza_girl1.csb");
    girl2Timeline = runTimeline(girl2, "pizza_girl2.csb");
    curtainsTimeline = runTimeline(curtains, "pizza_Curtains.csb");
    kitchenTimeline = runTimeline(kitchenRoot, "pizzaMaking.csb");

    knifeItem = kitchenRoot->getChildByName("knife");
    flourItem = kitchenRoot->getChildByName("flour");
    oilItem = kitchenRoot->getChildByName("oil");
    saltItem = kitchenRoot->getChildByName("salt");
    bowl1Item = kitchenRoot->getChildByName("bowl1");
    bowl2Item = kitchenRoot->getChildByName("bowl2");
    bowl3Item = kitchenRoot->getChildByName("bowl3");
    if (bowl2Item) spoonItem = bowl2Item->getChildByName("spoon");
    rollerItem = kitchenRoot->getChildByName("roller");
    ovenItem = kitchenRoot->getChildByName("oven");
}

Timeline* GamePlayScenePizza::runTimeline(Node* node, const char* file) {
    if (!node) return nullptr;
    auto timeline = SceneReader::createTimeline(file);
    return timeline ? node->runAction(std::move(timeline)) : nullptr;
}

// --- entry ----------------------------------------------------------------------------------

void GamePlayScenePizza::onEnter() {
    GamePlayLevel::onEnter();
    loadInterAd(this, nullptr);
    if (pendingKitchen_) addChild(std::move(pendingKitchen_), 0);
    for (auto [pending, zOrder] : {std::pair{&pendingExplosion_, 5}, std::pair{&pendingTouchSparkle_, 6}}) {
        if (!*pending) continue;
        (*pending)->setPosition(kScreenMiddle);
        add(std::move(*pending), zOrder)->stopSystem();
    }
    if (pendingHandPointer_) {
        shakeNodeEase(handPointer, 0, -5, 0.5f);
        handPointer->setVisible(false);
        add(std::move(pendingHandPointer_), 7);
    }
    addExitDialog(30, 10.0f);
}

void GamePlayScenePizza::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    runChain(wait(1.5f), call([this] {
                 playEffect("sounds/pizza/speaking/start.mp3", false);
                 girlAnimations2();
             }),
             call([this] {
                 if (curtainsTimeline) curtainsTimeline->play("curtainsAni", true);
             }),
             kitchen("girlsCome"), wait(1.2f), kitchen("knifeCome"), wait(1.0f), arm(cut1Ready, "knifeAni1"),
             call([this] {
                 if (explosion) explosion->resetSystem();
                 playEffect(kVegetablesCut, false);
             }));
}

void GamePlayScenePizza::girlAnimations2() {
    auto turn = [this](Timeline* acting, Timeline* resting) {
        return call([acting, resting] {
            if (acting) acting->play("ani1", false);
            if (resting) resting->play("breathing", true);
        });
    };
    runAction(RepeatForever::create(sequence(turn(girl1Timeline, girl2Timeline), wait(kGirlTurnSeconds),
                                             turn(girl2Timeline, girl1Timeline), wait(kGirlTurnSeconds))));
}

// --- touches --------------------------------------------------------------------------------

bool GamePlayScenePizza::onTouchBegan(Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    const Vec2 point = levelPoint(touch);
    if (hits(homeButton, point)) goHome(kLevelNumber);
    if (hits(nextButton, point)) goNextStoppingActions(&GamePlaySceneNuggets::createScene);
    if (touchSparkle) {
        touchSparkle->setPosition(point);
        touchSparkle->resetSystem();
    }
    if (cameraButton && cameraButton->isVisible() && hits(cameraButton, point)) capturePhoto();
    runStepTests(point, touch.getLocation());
    return true;
}

void GamePlayScenePizza::runStepTests(Vec2 point, Vec2 worldPoint) {
    if (cut1Ready && hits(knifeItem, point)) cut1();
    if (cut2Ready && hits(knifeItem, point)) cut2();
    if (cut3Ready && hits(knifeItem, point)) cut3();
    if (flourReady && hits(flourItem, point)) pourFlour();
    if (oilReady && hits(oilItem, point)) pourOil();
    if (saltReady && hits(saltItem, point)) pourSalt();
    if (bowl1Ready && hits(bowl1Item, point)) dropCheese();
    // The spoon sits in the bowl, so its box is in the bowl's space.
    if (spoonReady && bowl2Item && hits(spoonItem, bowl2Item->convertToNodeSpace(worldPoint))) mixDough();
    if (bowl2Ready && hits(bowl2Item, point)) putDough();
    if (rollerReady && hits(rollerItem, point)) rollDough();
    if (bowl3Ready && hits(bowl3Item, point)) topWithVegetables();
    if (ovenStartReady && hits(ovenItem, point)) startBaking();
    if (ovenTakeOutReady && hits(ovenItem, point)) takePizzaOut();
}

void GamePlayScenePizza::onTouchMoved(Touch& touch) {
    if (touchSparkle) touchSparkle->setPosition(levelPoint(touch));
}

void GamePlayScenePizza::onTouchEnded(Touch&) {
    if (touchSparkle) touchSparkle->stopSystem();
}

// --- steps ----------------------------------------------------------------------------------

void GamePlayScenePizza::beginStep(bool& ready, const char* startAnimation, Hand hand, const char* pressSound) {
    playEffect(pressSound, false);
    ready = false;
    if (hand == Hand::Hidden && handPointer) handPointer->setVisible(false);
    if (kitchenTimeline) kitchenTimeline->play(startAnimation, false);
}

void GamePlayScenePizza::cut1() {
    beginStep(cut1Ready, "cut1");
    runChain(wait(1.0f), sound(kKnifeSound, true), wait(2.5f), stopSounds(), wait(0.5f), reward(),
             randomExpression(), wait(0.8f), kitchen("onionCome"), wait(1.0f), arm(cut2Ready, "knifeAni2"));
}

void GamePlayScenePizza::cut2() {
    beginStep(cut2Ready, "cut2");
    runChain(wait(0.33333f), sound(kKnifeSound, true), wait(2.5f), stopSounds(), wait(0.5f), reward(),
             randomExpression(), wait(0.8f), kitchen("potatoCome"), wait(1.0f), arm(cut3Ready, "knifeAni3"));
}

void GamePlayScenePizza::cut3() {
    beginStep(cut3Ready, "cut3");
    runChain(wait(1.0f), sound(kKnifeSound, true), wait(2.5f), stopSounds(), wait(0.5f), reward(),
             randomExpression(), wait(1.0f), kitchen("cuttingDone"), wait(1.0f), kitchen("itemsCome"), wait(1.0f),
             arm(flourReady, "floorAni"), sound("sounds/pizza/speaking/add-flour.mp3"));
}

void GamePlayScenePizza::pourFlour() {
    beginStep(flourReady, "floorMve");
    runChain(wait(0.666f), sound(kSaltPouring, true), wait(2.1666f), stopSounds(), wait(0.5f), reward(),
             randomExpression(), wait(0.9f), arm(oilReady, "oilAni"), sound("sounds/pizza/speaking/put-oil.mp3"));
}

void GamePlayScenePizza::pourOil() {
    beginStep(oilReady, "oilMove");
    runChain(wait(0.666f), sound(kCreamPour, true), wait(2.16666f), stopSounds(), wait(0.5f), reward(),
             randomExpression(), wait(0.9f), arm(saltReady, "saltAni"));
}

void GamePlayScenePizza::pourSalt() {
    beginStep(saltReady, "saltMove");
    runChain(wait(0.5f), sound(kSaltPouring, true), wait(2.5f), stopSounds(), wait(0.3333f), reward(), wait(0.9f),
             arm(bowl1Ready, "bowlAni1"));
}

void GamePlayScenePizza::dropCheese() {
    beginStep(bowl1Ready, "cheeseDrop", Hand::Hidden);
    runChain(wait(0.666f), sound(kCreamPour), wait(1.0f), reward(), wait(1.3f), kitchen("itemsGo"), wait(1.2f),
             arm(spoonReady, "spoonAni"), sound("sounds/pizza/speaking/mix-ingrediabts.mp3"));
}

void GamePlayScenePizza::mixDough() {
    beginStep(spoonReady, "spoonMove");
    runChain(sound(kCreamPour), wait(3.83333f), reward(), wait(1.0f), arm(bowl2Ready, "bowlAni2"));
}

void GamePlayScenePizza::putDough() {
    beginStep(bowl2Ready, "putFour", Hand::Hidden);
    runChain(wait(0.666f), sound(kFlourPour), wait(1.0f), reward(), wait(1.3f), kitchen("rollerCome"), wait(1.2f),
             arm(rollerReady, "rollerAni"), sound("sounds/pizza/speaking/make-pizza-shape.mp3"));
}

void GamePlayScenePizza::rollDough() {
    beginStep(rollerReady, "rollerMove", Hand::Hidden);
    runChain(sound("sounds/pizza/speaking/make-it-round.mp3"), wait(3.3333f), reward(), wait(0.8f),
             kitchen("knifeScreencome"), wait(1.0f), kitchen("bowlCome3"), wait(1.0f), arm(bowl3Ready, "biwlAni3"),
             sound(kVegetablesCut));
}

void GamePlayScenePizza::topWithVegetables() {
    beginStep(bowl3Ready, "utVegetables", Hand::Hidden);
    runChain(wait(0.666f), sound(kFlourPour), wait(1.0f), reward(), wait(1.0f), kitchen("ovenCome"), wait(3.5f),
             showHandAtOven(ovenStartReady));
}

void GamePlayScenePizza::startBaking() {
    beginStep(ovenStartReady, "ovenOn", Hand::Hidden, "sounds/pizza/button-machine.mp3");
    runChain(wait(0.1666f), call([this] {
                 if (explosion) explosion->resetSystem();
                 playEffect("sounds/pizza/Microwave Sounds.mp3", false);
             }),
             randomExpression(), wait(6.0f), showHandAtOven(ovenTakeOutReady));
}

void GamePlayScenePizza::takePizzaOut() {
    beginStep(ovenTakeOutReady, "pizaBaked", Hand::Hidden, "sounds/pizza/button-machine.mp3");
    auto sparkleWith = [this](const char* path) {
        return call([this, path] {
            if (pizzaSparkle) pizzaSparkle->resetSystem();
            playEffect(path, false);
        });
    };
    runChain(wait(1.5f), sparkleWith("sounds/completion.mp3"), randomExpression(), wait(1.0f), call([this] {
                 if (explosion) explosion->resetSystem();
                 playEffect("sounds/pizza/speaking/yummy-pizza-done.mp3", false);
             }),
             sparkleWith("sounds/star-particles-2.mp3"), wait(2.5f), call([this] { levelComplete(kLevelNumber); }));
}

// --- chain pieces ---------------------------------------------------------------------------

template <class... Parts>
void GamePlayScenePizza::runChain(Parts... parts) {
    runAction(sequence(std::move(parts)...));
}

GamePlayScenePizza::Part GamePlayScenePizza::wait(float seconds) { return DelayTime::create(seconds); }

GamePlayScenePizza::Part GamePlayScenePizza::call(std::function<void()> callback) {
    return CallFunc::create(std::move(callback));
}

GamePlayScenePizza::Part GamePlayScenePizza::sound(const char* path, bool loop) {
    return call([this, path, loop] { playEffect(path, loop); });
}

GamePlayScenePizza::Part GamePlayScenePizza::stopSounds() {
    return call([this] { stopAllEffect(); });
}

GamePlayScenePizza::Part GamePlayScenePizza::kitchen(const char* animation) {
    return call([this, animation] {
        if (kitchenTimeline) kitchenTimeline->play(animation, false);
    });
}

GamePlayScenePizza::Part GamePlayScenePizza::reward() {
    return call([this] {
        if (explosion) explosion->resetSystem();
        playEffect("sounds/completion.mp3", false);
    });
}

GamePlayScenePizza::Part GamePlayScenePizza::randomExpression() {
    return call([this] { playEffect("sounds/expressions/" + std::to_string(random48() % 9) + ".mp3", false); });
}

GamePlayScenePizza::Part GamePlayScenePizza::arm(bool& ready, const char* pulse) {
    return call([this, &ready, pulse] {
        if (kitchenTimeline) kitchenTimeline->play(pulse, true);
        ready = true;
    });
}

GamePlayScenePizza::Part GamePlayScenePizza::showHandAtOven(bool& ready) {
    return call([this, &ready] {
        if (handPointer) {
            handPointer->setPosition(kOvenHint);
            handPointer->setVisible(true);
        }
        ready = true;
    });
}
