/*
 * Leads the child through making nuggets, from washing the chicken to switching off the oven, as a
 * fixed row of single taps. Each tap handler plays an animation on the kitchen's timeline and
 * starts a chain whose end arms the flag of the next tap, so the order comes from the flags. The
 * hint for the next tap is either the hand, an animation of the item or a loop in the indication
 * scene, and the next handler has to clear it. The girl and the curtains run on timelines of their
 * own beside all this.
 */
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

#include "engine/action/RepeatForever.hpp"

using namespace eng;

namespace {

// Where the hint hand points: the water tap, the chicken in the tub, the oven's button.
constexpr Vec2 kTapHint{460, 460};
constexpr Vec2 kChickenInTubHint{475, 275};
// Used twice, for switching the oven on and for switching it off.
constexpr Vec2 kOvenButtonHint{373, 138};
// Spent twice in each round of girlAnimations2, which makes a round 13.3332 seconds long.
constexpr float kGirlTurnSeconds = 6.6666f;
// The time given to one turn of the tongs; three turns take about 10 seconds.
constexpr float kTongsSeconds = 3.3333f;

constexpr const char* kCompletion = "sounds/completion.mp3";
constexpr const char* kKnifeSound = "sounds/pizza/knife-sound.mp3";
// Heard for the flour as well as for both salts; the cream sound below serves the vinegar and the
// sauce.
constexpr const char* kSaltPouring = "sounds/pizza/salt-pouring.mp3";
constexpr const char* kCreamPour = "sounds/pizza/cream-pour.mp3";
constexpr const char* kOvenPress = "sounds/pizza/button-machine.mp3";

// setUpLevel asks for both scene files by the names given here, so the strings have to stay the
// same in both places.
LevelPlan nuggetsPlan() {
    return {.screenName = "GamePlaySceneNuggets",
            .interstitial = LevelPlan::Interstitial::OnEntry,
            .sceneFiles = {{"nuggetsMaking.csb", 0}, {"indication.csb", 1}},
            .home = {{55, 550}, 1},
            .soundButton = {125, 550},
            .next = LevelPlan::Spot{{195, 550}, 1},
            .camera = LevelPlan::Spot{{55, 280}, 1},
            .photoFrame = {{1, 1}, 4},
            .exitDialog = LevelPlan::ExitDialog{30, 10.0f}};
}

}  // namespace

GamePlaySceneNuggets::GamePlaySceneNuggets() : GamePlayLevel(nuggetsPlan()) {}

std::unique_ptr<Scene> GamePlaySceneNuggets::createScene() { return sceneWithLevel<GamePlaySceneNuggets>(); }

std::unique_ptr<GamePlaySceneNuggets> GamePlaySceneNuggets::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneNuggets>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneNuggets::setUpLevel() {
    kitchenRoot = sceneRoot("nuggetsMaking.csb");
    if (kitchenRoot) lookUpKitchen();
    indicationNode = sceneRoot("indication.csb");
    indicationTimeline = attachTimeline(indicationNode, "indication.csb");
    // Comes last because the steps take the item pointers as they are now. It runs even without a
    // kitchen, and the items are then null.
    setSteps();
}

void GamePlaySceneNuggets::lookUpKitchen() {
    girl2 = kitchenRoot->getChildByName("girl2");
    // A timeline of her own lets the girl keep moving while the kitchen's timeline goes from one
    // step's animation to the next. The curtains have theirs for the same reason.
    girl2Timeline = attachTimeline(girl2, "party_girl2.csb");
    kitchenTimeline = attachTimeline(kitchenRoot, "nuggetsMaking.csb");
    curtains = kitchenRoot->getChildByName("curtains");
    curtainsTimeline = attachTimeline(curtains, "pizza_Curtains.csb");

    chickenItem = kitchenRoot->getChildByName("chicken");
    // The water tap is called "tabDummy" in the scene; the lookup goes by that spelling.
    tapItem = kitchenRoot->getChildByName("tabDummy");
    knifeItem = kitchenRoot->getChildByName("knife");
    flourItem = kitchenRoot->getChildByName("flour");
    salt1Item = kitchenRoot->getChildByName("salt1");
    salt2Item = kitchenRoot->getChildByName("salt2");
    vinegarItem = kitchenRoot->getChildByName("vinegar");
    sauceItem = kitchenRoot->getChildByName("sauce");
    fridgeItem = kitchenRoot->getChildByName("fridgeDummy");
    bowlItem = kitchenRoot->getChildByName("bowl");
    ovenButton = kitchenRoot->getChildByName("ovenBtn");
    chimtaItem = kitchenRoot->getChildByName("chimta");
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneNuggets::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    // The waits before the chicken is armed add up to 4.5 seconds. No hand is shown for this first
    // tap: the looping "indication10" is the hint.
    runChain(wait(1.5f), call([this] {
                 playEffect("sounds/nuggets/speaking/start.mp3", false);
                 girlAnimations2();
             }),
             loop(curtainsTimeline, "curtainsAni"), play(kitchenTimeline, "girlsCome"), wait(2.0f),
             play(kitchenTimeline, "washingBgCome"), wait(1.0f), loop(indicationTimeline, "indication10"),
             arm(chickenToTubReady));
}

void GamePlaySceneNuggets::girlAnimations2() {
    // Runs as an action of its own beside the tap chains: breathing from 0 seconds, "ani1" from
    // 6.6666, and a new round at 13.3332.
    runAction(RepeatForever::create(sequence(loop(girl2Timeline, "breathing"), wait(kGirlTurnSeconds),
                                             play(girl2Timeline, "ani1"), wait(kGirlTurnSeconds))));
}

// --- steps ----------------------------------------------------------------------------------

void GamePlaySceneNuggets::setSteps() {
    // chickenItem and ovenButton each appear in two steps. Only the flag tells the steps apart, so
    // a chain must arm exactly the one that comes next.
    setTapSteps({
        {&chickenToTubReady, chickenItem, [this] {
             // Ends the "indication10" loop started on entry; otherwise it would go on pointing at
             // a chicken that has moved.
             nodes::pauseAt(indicationTimeline, 0);
             nodes::play(kitchenTimeline, "chickenMoveToTub");
             runChain(wait(1.0f), sound(kCompletion), wait(0.1f), showHand(kTapHint), arm(tapReady),
                      sound("sounds/nuggets/speaking/wash-meat.mp3"));
         }},
        {&tapReady, tapItem, [this] {
             hideHandNow();
             nodes::play(kitchenTimeline, "tabOn");
             // The looping water lasts until stopSounds, so the wait between them sets its length,
             // 7.66667 seconds. The knife and the pouring steps below use the same pattern.
             runChain(loopSound("sounds/water-tab.mp3"), wait(7.66667f), stopSounds(), reward(), randomExpression(),
                      wait(0.9f), showHand(kChickenInTubHint), arm(chickenToPlateReady));
         }},
        {&chickenToPlateReady, chickenItem, [this] {
             hideHandNow();
             nodes::play(kitchenTimeline, "chickenMoveToPlate");
             // The washing scene leaves 2.1 seconds after the tap, and the knife is armed 1.5
             // seconds later, when the board is free.
             runChain(wait(2.0f), sound(kCompletion), wait(0.1f), play(kitchenTimeline, "washingBgGo"), wait(1.5f),
                      arm(knifeReady, kitchenTimeline, "knifeAni"),
                      sound("sounds/nuggets/speaking/cut-it-properly.mp3"));
         }},
        {&knifeReady, knifeItem, [this] {
             // Plays on the same timeline as the hint "knifeAni" and so takes its place. That is
             // why steps hinted by an item's animation have no hand to hide.
             nodes::play(kitchenTimeline, "cut");
             runChain(wait(0.1f), loopSound(kKnifeSound), wait(2.0f), stopSounds(), wait(0.6666f), reward(),
                      randomExpression(), wait(1.0f), play(kitchenTimeline, "ingriedentsCome1"), wait(2.0f),
                      arm(flourReady, kitchenTimeline, "flourAni"));
         }},
        {&flourReady, flourItem, [this] {
             nodes::play(kitchenTimeline, "flourMove");
             // The first wait lets the flour reach the bowl before it is heard: the sound starts
             // at 0.666 seconds and ends at 2.8326.
             runChain(wait(0.666f), loopSound(kSaltPouring), wait(2.1666f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.9f), arm(salt1Ready, kitchenTimeline, "saltAni1"));
         }},
        {&salt1Ready, salt1Item, [this] {
             nodes::play(kitchenTimeline, "saltMove1");
             // The pouring is heard from 0.5 to 3 seconds, and the reward follows 0.3333 seconds
             // after it.
             runChain(wait(0.5f), loopSound(kSaltPouring), wait(2.5f), stopSounds(), wait(0.3333f), reward(),
                      randomExpression(), wait(0.9f), arm(salt2Ready, kitchenTimeline, "saltAni2"));
         }},
        {&salt2Ready, salt2Item, [this] {
             nodes::play(kitchenTimeline, "saltMove2");
             // The second salt also brings in the next group of ingredients, and the vinegar is
             // armed a second later. Animation names are looked up as written, "inegarAni"
             // included.
             runChain(wait(0.5f), loopSound(kSaltPouring), wait(2.5f), stopSounds(), wait(0.3333f), reward(),
                      wait(1.0f), play(kitchenTimeline, "ingriedentsCome2"), wait(1.0f),
                      arm(vinegarReady, kitchenTimeline, "inegarAni"));
         }},
        {&vinegarReady, vinegarItem, [this] {
             nodes::play(kitchenTimeline, "vinegarMove");
             // The same timing as the flour within a fraction of a millisecond, with the sauce
             // armed at the end.
             runChain(wait(0.666f), loopSound(kCreamPour), wait(2.16666f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(0.9f), arm(sauceReady, kitchenTimeline, "sauceAni"));
         }},
        {&sauceReady, sauceItem, [this] {
             nodes::play(kitchenTimeline, "sauceMove");
             // The last ingredient brings in the fridge. The hand waits 1.5 seconds for it to
             // arrive and is given the node here instead of a fixed point.
             runChain(wait(0.666f), loopSound(kCreamPour), wait(2.16666f), stopSounds(), wait(0.5f), reward(),
                      randomExpression(), wait(1.0f), play(kitchenTimeline, "fridgeCome"), wait(1.5f),
                      showHand(fridgeItem), arm(fridgeReady));
         }},
        {&fridgeReady, fridgeItem, [this] {
             hideHandNow();
             nodes::play(kitchenTimeline, "opendoor");
             // The bowl is hinted at by a loop in the indication scene, which the bowl's handler
             // has to stop.
             runChain(wait(1.0f), loop(indicationTimeline, "indication11"), arm(bowlReady));
         }},
        {&bowlReady, bowlItem, [this] {
             hideHandNow();
             nodes::pauseAt(indicationTimeline, 0);
             nodes::play(kitchenTimeline, "bowlMoveToFridge");
             // One piece of furniture leaves before the next comes: the fridge starts to go after
             // 2.4 seconds, the oven comes at 3.6, and its button is armed at 5.1.
             runChain(wait(1.2f), sound("sounds/nuggets/put-items.mp3"), reward(), wait(1.2f),
                      play(kitchenTimeline, "fridgeMoveOiut"), wait(1.2f), play(kitchenTimeline, "oevnCome"),
                      wait(1.5f), showHand(kOvenButtonHint), arm(ovenOnReady),
                      sound("sounds/nuggets/speaking/fry-it.mp3"));
         }},
        {&ovenOnReady, ovenButton,
         [this] {
             hideHandNow();
             nodes::play(kitchenTimeline, "ovenOn");
             // The frying loop has no stopSounds in this chain on purpose: it goes on under the
             // work with the tongs until the oven is switched off.
             runChain(wait(3.2f), loopSound("sounds/nuggets/fry-sound.mp3"), showHand(chimtaItem), arm(chimtaReady));
         },
         kOvenPress},
        // One tap, and the tongs turn the nuggets three times.
        {&chimtaReady, chimtaItem, [this] {
             hideHandNow();
             nodes::play(kitchenTimeline, "chimptaWorking");
             // The first turn is started above and the other two here. Each waits for the full
             // 3.3333 seconds of the one before, since playing the animation again earlier would
             // cut it short.
             runChain(wait(kTongsSeconds), play(kitchenTimeline, "chimptaWorking"), wait(kTongsSeconds),
                      play(kitchenTimeline, "chimptaWorking"), wait(kTongsSeconds), randomExpression(), wait(0.5f),
                      showHand(kOvenButtonHint), arm(ovenOffReady));
         }},
        // The frying stops with every other sound before the button is heard.
        {&ovenOffReady, ovenButton,
         [this] {
             // Has to come before the button's sound, or it would silence that as well. For this
             // reason the step passes nullptr as its sound and plays kOvenPress itself, unlike the
             // step that switches the oven on.
             stopAllEffect();
             playEffect(kOvenPress, false);
             hideHandNow();
             nodes::play(kitchenTimeline, "ovenOff");
             // complete() stands last, after waits of 5 seconds in all, so the closing words and
             // the reward have their time before the level ends.
             runChain(sound("sounds/nuggets/speaking/all-nuggets-done.mp3"), wait(2.5f), reward(), randomExpression(),
                      wait(2.5f), complete());
         },
         nullptr},
    });
}
