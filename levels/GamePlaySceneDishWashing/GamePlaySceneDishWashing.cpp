/*
 * Drives the dish-washing level as a row of timed chains, each started by a tap or a finished rub.
 * Set-up finds the nodes, registers the tap steps and builds a rub for every dish and tool
 * pairing; the chains then arm one flag or rub at a time, so the order of play lies in what each
 * chain arms last. A rub's hooks start the next chain, a tap step calls the next method, and both
 * come back through toolComes. The shared busy flag is raised while a chain runs and falls once
 * its tool or tap is ready.
 */
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

#include "engine/action/FadeActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/base/Random.hpp"
#include "engine/editor/Timeline.hpp"

#include <cstdint>
#include <string>

using namespace eng;

namespace {

constexpr const char* kStartVoice = "sounds/dishwashingstart.mp3";
constexpr const char* kAddSoapVoice = "sounds/add-soapstr.mp3";
constexpr const char* kCleanCarefullyVoice = "sounds/clean-carefullystr.mp3";
constexpr const char* kPlaceVoice = "sounds/place-on-positionstr.mp3";
constexpr const char* kRubSound = "sounds/spongerunb.mp3";
constexpr const char* kWaterSound = "sounds/water-tab.mp3";
constexpr const char* kPlaceSound = "sounds/place-items.mp3";

constexpr int kRubSoundEvery = 40;  // counted moves
// Opacity steps run on the 0 to 255 scale. Foam climbing from 0 by 2 reaches kFoamed after 120
// steps, the sink's foam by 1 after 240.
constexpr int kFoamStep = 2;
constexpr int kDirtStep = -2;
constexpr int kDryingStep = -2;
constexpr int kSinkFoamStep = 1;
constexpr std::uint8_t kFoamed = 240;  // foam at least this thick: the rub is done
// Drops at 255 that lose 2 a step stand at 21 after 117 steps, which is not yet below the limit,
// and at 19 after 118, which ends the drying.
constexpr std::uint8_t kDryBelow = 21;
constexpr float kHomeSeconds = 0.3f;
// Longer than kHomeSeconds, so the tool has arrived before its next animation starts.
constexpr float kLetGoSeconds = 0.5f;
constexpr float kRinseSeconds = 3.0f;

LevelPlan dishWashingPlan() {
    return {.screenName = "GamePlaySceneDishWashing",
            .interstitial = LevelPlan::Interstitial::InLoadButton,
            .sceneFiles = {{"dishwashing.csb", 0}},
            .home = {{780, 550}, 1},
            .soundButton = {850, 550},
            .next = LevelPlan::Spot{{920, 550}, 1},
            .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
            .photoFrame = {{480, 320}, 20},
            .explosion = LevelPlan::Particles{"particles/endScene.plist", 5},
            .touchSparkle = LevelPlan::Particles{"particles/moveParticle.plist", 6},
            .trailStopsWhileCarrying = false,
            .handPointer = std::nullopt,
            .exitDialog = LevelPlan::ExitDialog{100}};
}

std::string numbered(const char* name, int number) { return name + std::to_string(number); }

// A missing node reads as 0, which the towel's test takes as dry and the foam tests take as not
// yet foamed.
std::uint8_t opacityOf(const Node* node) { return node ? node->getOpacity() : 0; }

void setOpacityOf(Node* node, std::uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

// Takes ownership of the action; without a node it is simply destroyed.
void fade(Node* node, std::unique_ptr<FiniteTimeAction> action) {
    if (node) node->runAction(std::move(action));
}

}  // namespace

GamePlaySceneDishWashing::GamePlaySceneDishWashing() : GamePlayLevel(dishWashingPlan()) {}

std::unique_ptr<Scene> GamePlaySceneDishWashing::createScene() { return sceneWithLevel<GamePlaySceneDishWashing>(); }

std::unique_ptr<GamePlaySceneDishWashing> GamePlaySceneDishWashing::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneDishWashing>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneDishWashing::setUpLevel() {
    mainNode = sceneRoot("dishwashing.csb");
    if (!mainNode) return;
    mainNode->setAnchorPoint({0.5f, 0.5f});
    mainNode->setPosition(480, 320);
    // The nodes must be found first: setSteps and setRubs copy the pointers they find here, so a
    // later lookup would not reach them.
    lookUpSink();
    setSteps();
    setRubs();
}

void GamePlaySceneDishWashing::lookUpSink() {
    tapArea = mainNode->getChildByName("dummynull");
    washingArea = mainNode->getChildByName("dummy");
    sinkBubble = mainNode->getChildByName("sinkbubble");
    crockeryBg = mainNode->getChildByName("CrockeryBg");
    soapBg = mainNode->getChildByName("soapBg");
    mainTimeline = attachTimeline(mainNode, "dishwashing.csb");
    crockeryTimeline = attachTimeline(crockeryBg, "dishwashingcrockery.csb");
    soapTimeline = attachTimeline(soapBg, "dishwashingSoap.csb");
    for (Timeline* timeline : {mainTimeline, crockeryTimeline, soapTimeline}) nodes::pauseAt(timeline, 0);
    for (int i = 0; i < kDishes; ++i) {
        Node* item = crockeryBg ? crockeryBg->getChildByName(numbered("item", i)) : nullptr;
        // A dish without its item keeps all four pointers null, its foam and drops included.
        if (!item) continue;
        dishes[i] = {item, item->getChildByName("bubble"), item->getChildByName("dust"),
                     item->getChildByName("waterDrop")};
    }
    // The tools hang below soapBg, so the homes given here are positions in its coordinates, as
    // MoveTo needs them.
    const auto tool = [this](const char* name) -> Node* { return soapBg ? soapBg->getChildByName(name) : nullptr; };
    soapHand = {tool("soaphand"), {893.95f, 62.57f}, "soapHandCome", "soapHandAni", "soapHandEmpty", "soapHandRemove"};
    towel = {tool("towal"), {497.45f, 147.8f}, "TowalCome", "TowalAni", "TowalEmpty", "TowalOut"};
    sponge = {tool("soap"), {391.35f, 140.62f}, "sponageCome", "sponageAni", "sponageEmpty", "Sponageremove"};
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneDishWashing::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    // dishComes(0) fits currentDish, which starts at 0. It dereferences soapRubs_[0] while the
    // chain is being built, so setRubs must have run by now.
    runChain(sound(kStartVoice), wait(3.0f), dishComes(0));
}

// --- the taps: rinse, put away, rinse the sink ----------------------------------------------

void GamePlaySceneDishWashing::setSteps() {
    // One step serves the rinse of all ten dishes, because currentDish is read at the tap and not
    // when the step is made. The last step shares tapArea with it; their two flags tell the rinses
    // apart.
    std::vector<TapStep> steps{{&rinseReady, tapArea, [this] { rinse(currentDish); }}};
    for (int i = 0; i < kDishes; ++i) steps.push_back({&dishPlaceable[i], dishes[i].item, [this, i] { putAway(i); }});
    steps.push_back({&drainReady, tapArea, [this] { rinseSink(); }});
    setTapSteps(std::move(steps));
}

// The waits add up to 1 + 3 + 1 + 2 = 7 s before then begins. The fades start with the 3 s wait
// and last as long, so they are through when the sound stops. busy stays raised at the end, and
// then has to lower it.
void GamePlaySceneDishWashing::runWater(std::function<void()> fades, Part then) {
    nodes::play(mainTimeline, "NullStart");
    busy = true;
    runChain(loopSound(kWaterSound), wait(1.0f), loop(mainTimeline, "NullwaterAni"), call(std::move(fades)),
             wait(kRinseSeconds), stopSounds(), play(mainTimeline, "NullEnd"), wait(1.0f), burst(explosion),
             wait(2.0f), std::move(then));
}

void GamePlaySceneDishWashing::rinse(int i) {
    runWater(
        [this, i] {
            // Foam and drops cross over in the same 3 s; the drops brought in here are what the
            // towel rub takes off again.
            fade(dishes[i].bubble, FadeOut::create(kRinseSeconds));
            fade(dishes[i].waterDrop, FadeIn::create(kRinseSeconds));
        },
        sequence(play(crockeryTimeline, numbered("itemOutinsink", i)), wait(1.5f),
                 toolComes(towel, kCleanCarefullyVoice, *towelRubs_[i])));
}

void GamePlaySceneDishWashing::putAway(int i) {
    nodes::play(crockeryTimeline, numbered("itemPlace", i));
    busy = true;
    // Only the chosen branch below is evaluated, so for i = 9 dishComes(10), which would reach
    // past the end of soapRubs_, is never built. For the other dishes currentDish moves on before
    // the soap is armed, so the next tap on tapArea rinses the new dish.
    const bool lastDish = i == kDishes - 1;
    // The random number is drawn when the call runs, and % 3 picks file 0, 1 or 2.
    runChain(sound(kPlaceSound), wait(1.5f), burst(explosion), call([this] {
                 playEffect("sounds/dishwashingexp/" + std::to_string(random48() % 3) + ".mp3", false);
             }),
             wait(2.0f),
             lastDish ? sequence(wait(1.0f), toolComes(sponge, kAddSoapVoice, *spongeRub_))
                      : sequence(call([this, i] { currentDish = i + 1; }), dishComes(i + 1)));
}

void GamePlaySceneDishWashing::rinseSink() {
    runWater([this] { fade(sinkBubble, FadeOut::create(kRinseSeconds)); },
             sequence(complete(), call([this] { busy = false; })));
}

GamePlayLevel::Part GamePlaySceneDishWashing::dishComes(int i) {
    return sequence(play(crockeryTimeline, numbered("itemcomeinsink", i)), wait(1.0f),
                    toolComes(soapHand, kAddSoapVoice, *soapRubs_[i]));
}

// The rub is armed before busy falls, so the tool is ready as soon as touches count again. This is
// where the busy raised by a rinse or a put-away ends.
GamePlayLevel::Part GamePlaySceneDishWashing::toolComes(const Tool& tool, const char* voice, RubToClean& rub) {
    return sequence(play(soapTimeline, tool.come), wait(1.0f), sound(voice), arm(rub, soapTimeline, tool.idle),
                    call([this] { busy = false; }));
}

// --- the rubs: soap, towel, sponge ----------------------------------------------------------

void GamePlaySceneDishWashing::setRubs() {
    using Over = RubToClean::Over;
    for (int i = 0; i < kDishes; ++i) {
        // The lambdas keep a reference to this element of dishes, a member array, so it stays
        // valid as long as the level does.
        const Dish& dish = dishes[i];
        soapRubs_[i].emplace(
            soapHand.node, soapHand.node, washingArea, Over::FingerInArea,
            std::vector<RubToClean::Fade>{{dish.bubble, kFoamStep}, {dish.dust, kDirtStep}},
            rubHooks(
                soapHand, [&dish] { return opacityOf(dish.bubble) >= kFoamed; },
                [&dish] {
                    // The rub ends at 240 or more, short of full foam, so the rest is set in one
                    // go; the dirt goes to 0 however much of it is left.
                    setOpacityOf(dish.bubble, 255);
                    setOpacityOf(dish.dust, 0);
                },
                [this] { return arm(rinseReady, mainTimeline, "Nullindication"); }));
        towelRubs_[i].emplace(towel.node, towel.node, dish.item, Over::FingerInArea,
                              std::vector<RubToClean::Fade>{{dish.waterDrop, kDryingStep}},
                              rubHooks(
                                  towel, [&dish] { return opacityOf(dish.waterDrop) < kDryBelow; },
                                  [&dish] { setOpacityOf(dish.waterDrop, 0); },
                                  [this, i] {
                                      // Each dish has its own flag, so only the item just dried
                                      // can be put away.
                                      return sequence(sound(kPlaceVoice),
                                                      arm(dishPlaceable[i], crockeryTimeline, numbered("itemAni", i)));
                                  }));
        addRub(*soapRubs_[i]);
        addRub(*towelRubs_[i]);
    }
    // Here the tool itself has to meet the foam, where the other rubs go by the finger. The same
    // node is both the area and what gets thicker.
    spongeRub_.emplace(sponge.node, sponge.node, sinkBubble, Over::ToolMeetsArea,
                       std::vector<RubToClean::Fade>{{sinkBubble, kSinkFoamStep}},
                       rubHooks(
                           sponge, [this] { return opacityOf(sinkBubble) >= kFoamed; },
                           [this] { setOpacityOf(sinkBubble, 255); },
                           [this] { return arm(drainReady, mainTimeline, "Nullindication"); }));
    addRub(*spongeRub_);
}

// The hooks keep a reference to tool, so it must be one of the level's members and not a
// temporary. then is a function because a Part is moved into the chain that runs it, so it is
// built when the rub is clean.
RubToClean::Hooks GamePlaySceneDishWashing::rubHooks(const Tool& tool, std::function<bool()> isClean,
                                                     std::function<void()> finish, std::function<Part()> then) {
    return {
        .pickedUp = [this, &tool] { nodes::play(soapTimeline, tool.pickedUp); },
        .counted =
            [this](int moves) {
                // Counts 40, 80, 120 and so on play the sound, so it does not start anew with
                // every move.
                if (moves % kRubSoundEvery == 0) playEffect(kRubSound, false);
            },
        .isClean = std::move(isClean),
        .cleaned =
            [this, &tool, finish = std::move(finish), then = std::move(then)] {
                stopAllEffect();
                finish();
                // Raised before the tool travels, so it can't be taken again on the way. The chain
                // lowers it after 0.5 + 1 s and only then arms what comes next.
                busy = true;
                sendHome(tool);
                runChain(wait(kLetGoSeconds), play(soapTimeline, tool.away), wait(1.0f), call([this] { busy = false; }),
                         then());
            },
        // The tool stays armed: after a moment it waits at home again, the progress kept.
        .released =
            [this, &tool] {
                busy = true;
                sendHome(tool);
                // Touches count again once the tool is home, and the idle loop replaces the
                // picked-up animation.
                runChain(wait(kLetGoSeconds), call([this] { busy = false; }), loop(soapTimeline, tool.idle));
            },
    };
}

void GamePlaySceneDishWashing::sendHome(const Tool& tool) {
    // Runs on the tool's own node beside the level's chain, which is why callers wait
    // kLetGoSeconds and not for the move itself.
    if (tool.node) tool.node->runAction(MoveTo::create(kHomeSeconds, tool.home));
}
