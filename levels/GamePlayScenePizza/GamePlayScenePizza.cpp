/*
 * Plays the pizza level as a line of tap steps, each of which makes the next one possible. Set-up
 * finds the nodes of the kitchen scene, attaches their timelines and registers the step table; the
 * entry chain then brings the girls and the knife in and arms the first cut. A tap on the armed
 * item starts an animation on the kitchen timeline and, beside it, a chain of waits, sounds and
 * rewards timed to fit. That chain ends by arming the next flag, so control passes from row to row
 * until the last one completes the level.
 */
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"

#include "engine/action/RepeatForever.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/particles/ParticleSystem.hpp"

using namespace eng;

namespace {

// The hint hand points at the oven from here.
constexpr Vec2 kOvenHint{869, 368};
constexpr float kGirlTurnSeconds = 6.6666f;

constexpr const char* kKnifeSound = "sounds/pizza/knife-sound.mp3";
constexpr const char* kSaltPouring = "sounds/pizza/salt-pouring.mp3";
constexpr const char* kCreamPour = "sounds/pizza/cream-pour.mp3";
constexpr const char* kFlourPour = "sounds/pizza/flourPur.mp3";
constexpr const char* kOvenButton = "sounds/pizza/button-machine.mp3";
constexpr const char* kVegetablesCut = "sounds/pizza/speaking/vegetables-cutted.mp3";

// Fields that are not named here keep the defaults that LevelPlan gives them.
LevelPlan pizzaPlan() {
    return {.screenName = "GamePlayScenePizza",
            .interstitial = LevelPlan::Interstitial::OnEntry,
            .sceneFiles = {{"pizzaMaking.csb", 0}},
            .home = {{55, 550}, 1},
            .soundButton = {55, 480},
            .next = LevelPlan::Spot{{55, 410}, 1},
            .camera = LevelPlan::Spot{{55, 280}, 1},
            .photoFrame = {{1, 1}, 4},
            .exitDialog = LevelPlan::ExitDialog{30, 10.0f}};
}

}  // namespace

GamePlayScenePizza::GamePlayScenePizza() : GamePlayLevel(pizzaPlan()) {}

std::unique_ptr<Scene> GamePlayScenePizza::createScene() { return sceneWithLevel<GamePlayScenePizza>(); }

std::unique_ptr<GamePlayScenePizza> GamePlayScenePizza::create(PhysicsWorld* world) {
    return createLevel<GamePlayScenePizza>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlayScenePizza::setUpLevel() {
    kitchenRoot = sceneRoot("pizzaMaking.csb");
    // Without the root there is nothing to look up, so no step is registered and the node members
    // stay null.
    if (!kitchenRoot) return;
    // The cast gives null when the child is absent or is no particle system.
    pizzaSparkle = dynamic_cast<ParticleSystem*>(kitchenRoot->getChildByName("pizzaParticle"));
    // The sparkle is held back here because it belongs to the last step, where sparkleWith sets it
    // off.
    nodes::stop(pizzaSparkle);
    // The lookup has to come before setSteps, which reads the item pointers while it builds its
    // table.
    lookUpKitchen();
    setSteps();
}

void GamePlayScenePizza::lookUpKitchen() {
    girl1 = kitchenRoot->getChildByName("girl1");
    girl2 = kitchenRoot->getChildByName("girl2");
    curtains = kitchenRoot->getChildByName("curtains");
    girl1Timeline = attachTimeline(girl1, "pizza_girl1.csb");
    girl2Timeline = attachTimeline(girl2, "pizza_girl2.csb");
    curtainsTimeline = attachTimeline(curtains, "pizza_Curtains.csb");
    // This timeline sits on the root and plays every step animation and hint pulse of the kitchen;
    // the girls and curtains have their own, so they move independently of the steps.
    kitchenTimeline = attachTimeline(kitchenRoot, "pizzaMaking.csb");

    knifeItem = kitchenRoot->getChildByName("knife");
    flourItem = kitchenRoot->getChildByName("flour");
    oilItem = kitchenRoot->getChildByName("oil");
    saltItem = kitchenRoot->getChildByName("salt");
    bowl1Item = kitchenRoot->getChildByName("bowl1");
    bowl2Item = kitchenRoot->getChildByName("bowl2");
    bowl3Item = kitchenRoot->getChildByName("bowl3");
    // The spoon hangs below the second bowl, not below the root, so it can only be found once that
    // bowl is; otherwise it stays null.
    if (bowl2Item) spoonItem = bowl2Item->getChildByName("spoon");
    rollerItem = kitchenRoot->getChildByName("roller");
    ovenItem = kitchenRoot->getChildByName("oven");
}

// --- entry ----------------------------------------------------------------------------------

void GamePlayScenePizza::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    // The waits add up to 1.5 + 1.2 + 1.0 = 3.7 seconds before the knife is armed. Until then no
    // flag is true, so a tap on the kitchen starts no step.
    runChain(wait(1.5f), call([this] {
                 playEffect("sounds/pizza/speaking/start.mp3", false);
                 girlAnimations2();
             }),
             loop(curtainsTimeline, "curtainsAni"), kitchen("girlsCome"), wait(1.2f), kitchen("knifeCome"), wait(1.0f),
             armWithPulse(cut1Ready, "knifeAni1"), burst(explosion), sound(kVegetablesCut));
}

// The endless loop is run as an action of its own and not as a part of a chain, because a chain
// that contained it would never reach its next part.
void GamePlayScenePizza::girlAnimations2() {
    auto turn = [](Timeline* acting, Timeline* resting) {
        return sequence(play(acting, "ani1"), loop(resting, "breathing"));
    };
    // Both halves use the same helper with the girls swapped, so whoever acted in one half goes
    // back to breathing in the other.
    runAction(RepeatForever::create(sequence(turn(girl1Timeline, girl2Timeline), wait(kGirlTurnSeconds),
                                             turn(girl2Timeline, girl1Timeline), wait(kGirlTurnSeconds))));
}

// --- steps ----------------------------------------------------------------------------------

void GamePlayScenePizza::start(const char* animation) { nodes::play(kitchenTimeline, animation); }

// Each row holds a flag, the item to tap, what the tap starts and, for the oven, a press sound.
// Rows may share an item: the knife has three and the oven two, and the flag that is true decides
// which one answers. The animation names are lookup keys, so odd spellings such as "biwlAni3" or
// "utVegetables" must stay as the scene has them.
void GamePlayScenePizza::setSteps() {
    setTapSteps({
        {&cut1Ready, knifeItem, [this] {
             start("cut1");
             // The waits are matched to the animation started just above. Counting waits alone,
             // the knife sound runs from 1.0 to 3.5 seconds, the reward comes at 4.0, the onion at
             // 4.8, and the second cut is armed at 5.8. A changed animation length means changing
             // these numbers too. The looped sound needs its stopSounds, as in the other rows that
             // use loopSound.
             runChain(wait(1.0f), loopSound(kKnifeSound), wait(2.5f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.8f), kitchen("onionCome"), wait(1.0f), armWithPulse(cut2Ready, "knifeAni2"));
         }},
        {&cut2Ready, knifeItem, [this] {
             start("cut2");
             // The sound starts sooner than in the first cut, after a third of a second, and still
             // lasts 2.5 seconds.
             runChain(wait(0.33333f), loopSound(kKnifeSound), wait(2.5f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.8f), kitchen("potatoCome"), wait(1.0f),
                      armWithPulse(cut3Ready, "knifeAni3"));
         }},
        {&cut3Ready, knifeItem, [this] {
             start("cut3");
             // After the last cut two animations follow, a second apart: "cuttingDone" and then
             // "itemsCome", which has to play before the flour can be armed.
             runChain(wait(1.0f), loopSound(kKnifeSound), wait(2.5f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(1.0f), kitchen("cuttingDone"), wait(1.0f), kitchen("itemsCome"),
                      wait(1.0f), armWithPulse(flourReady, "floorAni"), sound("sounds/pizza/speaking/add-flour.mp3"));
         }},
        {&flourReady, flourItem, [this] {
             start("floorMve");
             runChain(wait(0.666f), loopSound(kSaltPouring), wait(2.1666f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.9f), armWithPulse(oilReady, "oilAni"),
                      sound("sounds/pizza/speaking/put-oil.mp3"));
         }},
        {&oilReady, oilItem, [this] {
             start("oilMove");
             runChain(wait(0.666f), loopSound(kCreamPour), wait(2.16666f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.9f), armWithPulse(saltReady, "saltAni"));
         }},
        {&saltReady, saltItem, [this] {
             start("saltMove");
             runChain(wait(0.5f), loopSound(kSaltPouring), wait(2.5f), stopSounds(), wait(0.3333f), reward(),
                      wait(0.9f), armWithPulse(bowl1Ready, "bowlAni1"));
         }},
        {&bowl1Ready, bowl1Item, [this] {
             // The hint hand is taken away before the animation starts, so that it does not point
             // at an item already in use.
             hideHandNow();
             start("cheeseDrop");
             runChain(wait(0.666f), sound(kCreamPour), wait(1.0f), reward(), wait(1.3f), kitchen("itemsGo"),
                      wait(1.2f), armWithPulse(spoonReady, "spoonAni"),
                      sound("sounds/pizza/speaking/mix-ingrediabts.mp3"));
         }},
        {&spoonReady, spoonItem, [this] {
             start("spoonMove");
             // Here the sound is played once and not looped, so no stopSounds is needed.
             runChain(sound(kCreamPour), wait(3.83333f), reward(), wait(1.0f), armWithPulse(bowl2Ready, "bowlAni2"));
         }},
        {&bowl2Ready, bowl2Item, [this] {
             hideHandNow();
             start("putFour");
             runChain(wait(0.666f), sound(kFlourPour), wait(1.0f), reward(), wait(1.3f), kitchen("rollerCome"),
                      wait(1.2f), armWithPulse(rollerReady, "rollerAni"),
                      sound("sounds/pizza/speaking/make-pizza-shape.mp3"));
         }},
        {&rollerReady, rollerItem, [this] {
             hideHandNow();
             start("rollerMove");
             // Two screens change before the next tap, so the third bowl is armed only after
             // 3.3333 + 0.8 + 1.0 + 1.0 = about 6.1 seconds of waits.
             runChain(sound("sounds/pizza/speaking/make-it-round.mp3"), wait(3.3333f), reward(), wait(0.8f),
                      kitchen("knifeScreencome"), wait(1.0f), kitchen("bowlCome3"), wait(1.0f),
                      armWithPulse(bowl3Ready, "biwlAni3"), sound(kVegetablesCut));
         }},
        {&bowl3Ready, bowl3Item, [this] {
             hideHandNow();
             start("utVegetables");
             // The oven steps have no pulse animation. The hand is shown at kOvenHint instead, and
             // the flag is armed by itself.
             runChain(wait(0.666f), sound(kFlourPour), wait(1.0f), reward(), wait(1.0f), kitchen("ovenCome"),
                      wait(3.5f), showHand(kOvenHint), arm(ovenStartReady));
         }},
        {&ovenStartReady, ovenItem,
         [this] {
             hideHandNow();
             start("ovenOn");
             // The same oven is armed again under a second flag, after about 6.2 seconds of waits,
             // so a tap during the baking cannot take the pizza out early.
             runChain(wait(0.1666f), burst(explosion), sound("sounds/pizza/Microwave Sounds.mp3"), randomExpression(),
                      wait(6.0f), showHand(kOvenHint), arm(ovenTakeOutReady));
         },
         kOvenButton},
        {&ovenTakeOutReady, ovenItem,
         [this] {
             hideHandNow();
             start("pizaBaked");
             // This row arms no further flag; complete() ends the level after 1.5 + 1.0 + 2.5 = 5
             // seconds of waits, which leaves time for both sparkles and the voice.
             runChain(wait(1.5f), sparkleWith("sounds/completion.mp3"), randomExpression(), wait(1.0f),
                      burst(explosion), sound("sounds/pizza/speaking/yummy-pizza-done.mp3"),
                      sparkleWith("sounds/star-particles-2.mp3"), wait(2.5f), complete());
         },
         kOvenButton},
    });
}

// Only builds the part; the particles and the sound start when the chain reaches it.
GamePlayLevel::Part GamePlayScenePizza::sparkleWith(const char* path) {
    return sequence(burst(pizzaSparkle), sound(path));
}
