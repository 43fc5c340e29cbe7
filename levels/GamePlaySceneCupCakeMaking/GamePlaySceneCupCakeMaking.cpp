/*
 * Runs a cupcake level in three stages: a mixer worked by taps, a tray dragged into the fridge,
 * and a decoration grid. Set-up finds the nodes and builds all three, and each stage's closing
 * chain arms the next. The mixer and the tray play on the mixer's timeline, the decoration on the
 * main one. The busy flag is raised while a missed tray returns and while the fridge sequence
 * runs, and each of those paths has to clear it again.
 */
#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

#include "engine/editor/Timeline.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

// Used for the level's plan, the root lookup and the timeline, so the three can't drift apart.
constexpr const char* kMainFile = "cupcakeMaking.csb";
// Where a missed tray slides back to.
constexpr Vec2 kTrayHome{719.34f, 138.62f};

// Six item places in one column: x stays at 98.89 and y drops by about 74.67 each time, from
// 428.96 to 55.62. The overlay's 2 goes with targets[2] in setUpDecoration, the cupcake sprite
// itself. The landing sounds use the same folder and count, 4, as the random sound in the mixer's
// chain, so the two change together.
const DecorationTable kCupcakeDecoration = {
    .categoryDirs = {"cupcakeMaking/Appleditem1/", "cupcakeMaking/Appleditem2/", "cupcakeMaking/Appleditem3/",
                     "cupcakeMaking/Appleditem4/"},
    .itemPlaces = {{{98.89f, 428.96f}, {98.89f, 354.29f}, {98.89f, 279.62f}, {98.89f, 204.96f}, {98.89f, 130.29f},
                    {98.89f, 55.62f}}},
    .itemScale = 1.95f,
    .tapSound = {"sounds/cupdecoapply/", 3},
    .landingSound = {"sounds/CupcakeDecorationExp/", 4},
    .flightTrail = "particles/dressExp.plist",
    .flightTrailAt = {510, 50},
    // The case's front goes over the frosting, so it changes with the case.
    .overlay = DecorationTable::Overlay{2, "cupcakeMaking/front"},
};

}  // namespace

GamePlaySceneCupCakeMaking::GamePlaySceneCupCakeMaking()
    : KitchenLevel(kitchenPlan("GamePlaySceneCupCakeMaking", kMainFile)) {}

std::unique_ptr<Scene> GamePlaySceneCupCakeMaking::createScene() {
    return sceneWithLevel<GamePlaySceneCupCakeMaking>();
}

std::unique_ptr<GamePlaySceneCupCakeMaking> GamePlaySceneCupCakeMaking::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneCupCakeMaking>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpLevel() {
    mainRoot = sceneRoot(kMainFile);
    // Without the main scene nothing is built, and the tray's drag and the decoration stay empty.
    if (!mainRoot) return;
    // Must come first: the steps, the tray and the decoration all take nodes found here.
    lookUpKitchen();
    setSteps();
    setUpTray();
    setUpDecoration();
}

void GamePlaySceneCupCakeMaking::lookUpKitchen() {
    mainTimeline = attachPaused(mainRoot, kMainFile);
    lookUpWallAndGirls(mainRoot, "cupcakemakingBack.csb", "cupcakemakingGirl");
    // The mixer is a subtree with its own timeline; the tray, its drop area and the four items are
    // looked up under it, not under the main root.
    mixerRoot = mainRoot->getChildByName("juicerBg");
    mixerTimeline = attachPaused(mixerRoot, "cupcakemakingjuicer.csb");
    // The lookups below go through this root, so they are skipped when it is missing.
    if (!mixerRoot) return;
    tray = mixerRoot->getChildByName("tray");
    fridgeDropArea = mixerRoot->getChildByName("dummytray");
    // These names count from 0, so mixerItems[0] is "item0", in step with itemEnabled[0] and
    // "itemAni0".
    for (int i = 0; i < 4; ++i) mixerItems[i] = mixerRoot->getChildByName("item" + std::to_string(i));
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    // The first item can be tapped after waits of 3.0 and 1.5 s, the second of which gives the
    // items time to come in.
    runChain(sound("sounds/cupcakemakingstart.mp3"), girlsMainLoop(), wait(3.0f), play(mixerTimeline, "itemComing"),
             wait(1.5f), sound("sounds/add-fruirsstr.mp3"), arm(itemEnabled[0], mixerTimeline, "itemAni0"));
}

// --- the mixer ------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setSteps() {
    // The machine gets its timeline and items before the steps are made from it.
    setMachine(mixerTimeline, mixerItems);
    // The lambda is what follows the machine's own steps. Its waits add up to 18.5 s, and each
    // looped sound has its own stopSounds() before the next begins. It looks into trayDrag when it
    // runs, so setUpTray may come after this. The tray is armed before unlock() ends the chain.
    setTapSteps(machineSteps([this] {
        runChain(loopSound("sounds/granderrun.mp3"), wait(3.5f), stopSounds(), wait(1.0f), machine("glassCome"),
                 sound("sounds/put-in-bowlstr.mp3"), wait(1.0f), machine("juiceDropinGlass"), wait(0.5f),
                 loopSound("sounds/pouring-liquid.mp3"), wait(7.0f), stopSounds(), wait(1.5f), burst(explosion),
                 randomSound("sounds/CupcakeDecorationExp/", 4), wait(2.0f), machine("fridageCome"), wait(2.0f),
                 sound("sounds/put-it-in-fridge.mp3"), arm(*trayDrag, mixerTimeline, "trayAni"), unlock());
    }));
}

// --- the tin into the fridge ----------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpTray() {
    // A miss raises busy and hintAgain clears it; without the second hook the flag would stay up
    // after the first miss.
    trayDrag.emplace(*this, tray, fridgeDropArea, kTrayHome,
                     DragToTarget::Hooks{.pickedUp =
                                             [this] {
                                                 // The running pulse is paused before the held-tray
                                                 // animation takes over the same timeline.
                                                 if (mixerTimeline) mixerTimeline->pause();
                                                 nodes::play(mixerTimeline, "TryaEmpty");
                                             },
                                         .dropped = [this] { trayInFridge(); },
                                         // Let go elsewhere, it slides home and can be taken again after a while.
                                         .missed = [this] { busy = true; },
                                         .hintAgain =
                                             [this] {
                                                 nodes::play(mixerTimeline, "trayAni", true);
                                                 busy = false;
                                             }},
                     DragTiming{.returnSeconds = 0.3f, .hintAgainSeconds = 0.5f});
    // The tray's drag is given no press sound.
    trayDrag->setPressSound(nullptr);
    addDrag(*trayDrag);
}

void GamePlaySceneCupCakeMaking::trayInFridge() {
    // Raised at once, before the chain starts; the chain's closing unlock() is its counterpart.
    busy = true;
    nodes::play(mixerTimeline, "TrayDropinfridage");
    playEffect("sounds/put-fruits1.mp3", false);
    // The waits come to 14.5 s, 5.5 of them under the ticking clock, before the grid is armed. The
    // last two animations move from the mixer's timeline to the main one.
    runChain(wait(2.0f), machine("TrayClockRun"), wait(0.5f), loopSound("sounds/clock-tick.mp3"), wait(5.5f),
             stopSounds(), wait(1.5f), machine("TrayBack"), wait(1.5f), burst(explosion), wait(2.0f),
             play(mainTimeline, "decogridCome"), wait(1.5f), arm(*decoration, mainTimeline, "deocButtonAni"),
             unlock());
}

// --- decoration -----------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpDecoration() {
    // This sprite is both the third target and the parent of the other three and of the front, so
    // they are all looked up under it.
    Sprite* cupcake = nodes::spriteIn(mainRoot, "Dressupitem2");
    DecorationGrid::Nodes found{.grid = mainRoot->getChildByName("grid"),
                                .doneButton = mainRoot->getChildByName("decodonebtn"),
                                .targets = {nodes::spriteIn(cupcake, "Dressupitem0"),
                                            nodes::spriteIn(cupcake, "Dressupitem1"),
                                            cupcake, nodes::spriteIn(cupcake, "Dressupitem3")},
                                .overlay = nodes::spriteIn(cupcake, "front")};
    // The buttons "debtn0" onwards share their index with the targets and the table's folders, and
    // must be filled in before the grid is built from found.
    for (int i = 0; i < DecorationGrid::kCategories; ++i)
        found.categoryButtons[i] = mainRoot->getChildByName("debtn" + std::to_string(i));
    // When the decoration is finished, the callback hands the main timeline to decorationDone,
    // which takes the level on from there.
    decoration.emplace(DecorationGrid::Stage{*this, *this, explosion}, kCupcakeDecoration, found,
                       [this] { decorationDone(mainTimeline); });
    addDecoration(*decoration);
}
