#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"

#include "engine/editor/Timeline.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

constexpr const char* kMainFile = "cupcakeMaking.csb";
constexpr Vec2 kTrayHome{719.34f, 138.62f};
constexpr const char* kPutFruits = "sounds/put-fruits1.mp3";

LevelPlan cupcakePlan() {
    return {.screenName = "GamePlaySceneCupCakeMaking",
            .levelNumber = 6,
            .handPointerPosition = 6,
            .interstitial = LevelPlan::Interstitial::InLoadButton,
            .sceneFiles = {{kMainFile, 0}},
            .home = {{900, 550}, 1},
            .soundButton = {900, 480},
            .next = LevelPlan::Spot{{900, 410}, 1},
            .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
            .photoFrame = {{480, 320}, 20},
            .explosion = LevelPlan::Particles{"particles/endScene.plist", 5},
            .touchSparkle = LevelPlan::Particles{"particles/moveParticle.plist", 6},
            .trailStopsWhileCarrying = false,
            .handPointer = std::nullopt,
            .exitDialog = LevelPlan::ExitDialog{100, std::nullopt}};
}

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

Sprite* spriteIn(Node* parent, const std::string& name) {
    return parent ? dynamic_cast<Sprite*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

GamePlaySceneCupCakeMaking::GamePlaySceneCupCakeMaking() : GamePlayLevel(cupcakePlan()) {}

std::unique_ptr<Scene> GamePlaySceneCupCakeMaking::createScene() { return sceneWithLevel<GamePlaySceneCupCakeMaking>(); }

std::unique_ptr<GamePlaySceneCupCakeMaking> GamePlaySceneCupCakeMaking::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneCupCakeMaking>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpLevel() {
    mainRoot = sceneRoot(kMainFile);
    if (!mainRoot) return;
    lookUpKitchen();
    setSteps();
    setUpTray();
    setUpDecoration();
}

void GamePlaySceneCupCakeMaking::lookUpKitchen() {
    mainTimeline = attachTimeline(mainRoot, kMainFile);
    nodes::pauseAt(mainTimeline, 0);
    backBg = mainRoot->getChildByName("BackBg");
    backTimeline = attachTimeline(backBg, "cupcakemakingBack.csb");
    nodes::pauseAt(backTimeline, 0);
    nodes::play(backTimeline, "BackAni", true);
    for (int n = 0; n < 2; ++n) {
        const std::string name = std::to_string(n + 1);
        girls[n] = mainRoot->getChildByName("Girl" + name);
        girlTimelines[n] = attachTimeline(girls[n], ("cupcakemakingGirl" + name + ".csb").c_str());
        nodes::pauseAt(girlTimelines[n], 0);
        nodes::play(girlTimelines[n], "Breathing", true);
    }
    mixerRoot = mainRoot->getChildByName("juicerBg");
    mixerTimeline = attachTimeline(mixerRoot, "cupcakemakingjuicer.csb");
    nodes::pauseAt(mixerTimeline, 0);
    if (!mixerRoot) return;
    tray = mixerRoot->getChildByName("tray");
    fridgeDropArea = mixerRoot->getChildByName("dummytray");
    for (int i = 0; i < 4; ++i) mixerItems[i] = mixerRoot->getChildByName("item" + std::to_string(i));
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    runChain(sound("sounds/cupcakemakingstart.mp3"), loop(girlTimelines[0], "MainAni"),
             loop(girlTimelines[1], "MainAni"), wait(3.0f), mixer("itemComing"), wait(1.5f),
             sound("sounds/add-fruirsstr.mp3"), arm(itemEnabled[0], mixerTimeline, "itemAni0"));
}

// --- the mixer ------------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::beginStep(const char* animation) {
    busy = true;
    if (mixerTimeline) mixerTimeline->pause();
    nodes::play(mixerTimeline, animation);
}

GamePlayLevel::Part GamePlaySceneCupCakeMaking::unlock() {
    return call([this] { busy = false; });
}

void GamePlaySceneCupCakeMaking::setSteps() {
    setTapSteps({
        {&itemEnabled[0], mixerItems[0],
         [this] {
             beginStep("itemDrop0");
             runChain(wait(1.0f), sound(kPutFruits), wait(2.5f), mixer("milkcoming"), wait(1.0f), burst(explosion),
                      wait(2.0f), sound("sounds/add-milkstr.mp3"), arm(itemEnabled[1], mixerTimeline, "itemAni1"),
                      unlock());
         },
         nullptr},
        {&itemEnabled[1], mixerItems[1], [this] { pour(1); }, nullptr},
        {&itemEnabled[2], mixerItems[2], [this] { pour(2); }, nullptr},
        {&itemEnabled[3], mixerItems[3],
         [this] {
             if (mixerTimeline) mixerTimeline->pause();
             nodes::play(mixerTimeline, "JuicerRun");
             busy = true;
             runChain(loopSound("sounds/granderrun.mp3"), wait(3.5f), stopSounds(), wait(1.0f), mixer("glassCome"),
                      sound("sounds/put-in-bowlstr.mp3"), wait(1.0f), mixer("juiceDropinGlass"), wait(0.5f),
                      loopSound("sounds/pouring-liquid.mp3"), wait(7.0f), stopSounds(), wait(1.5f), burst(explosion),
                      randomSound("sounds/CupcakeDecorationExp/", 4), wait(2.0f), mixer("fridageCome"), wait(2.0f),
                      sound("sounds/put-it-in-fridge.mp3"), arm(*trayDrag, mixerTimeline, "trayAni"), unlock());
         },
         nullptr},
    });
}

// The milk and the sugar share one chain; what it pours and how it ends depend on pourItem
// when each callback runs.
void GamePlaySceneCupCakeMaking::pour(int item) {
    beginStep(("itemDrop" + std::to_string(item)).c_str());
    pourItem = item;
    runChain(wait(0.5f), call([this] {
                 playEffect(pourItem == 2 ? "sounds/sugerpouring.mp3" : "sounds/milkpouring.mp3", true);
             }),
             wait(3.5f), stopSounds(), wait(1.5f), call([this] { pourEnded(); }));
}

void GamePlaySceneCupCakeMaking::pourEnded() {
    if (pourItem == 2) {
        runChain(burst(explosion), wait(2.0f), mixer("Removeitem"), wait(2.0f),
                 arm(itemEnabled[3], mixerTimeline, "itemAni3"), unlock());
        return;
    }
    runChain(sound("sounds/2spoonsugerstar.mp3"), arm(itemEnabled[2], mixerTimeline, "itemAni2"), unlock());
}

// --- the tin into the fridge ----------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpTray() {
    trayDrag.emplace(*this, tray, fridgeDropArea, kTrayHome,
                     DragToTarget::Hooks{.pickedUp =
                                             [this] {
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
    trayDrag->setPressSound(nullptr);
    addDrag(*trayDrag);
}

void GamePlaySceneCupCakeMaking::trayInFridge() {
    busy = true;
    nodes::play(mixerTimeline, "TrayDropinfridage");
    playEffect(kPutFruits, false);
    runChain(wait(2.0f), mixer("TrayClockRun"), wait(0.5f), loopSound("sounds/clock-tick.mp3"), wait(5.5f),
             stopSounds(), wait(1.5f), mixer("TrayBack"), wait(1.5f), burst(explosion), wait(2.0f),
             play(mainTimeline, "decogridCome"), wait(1.5f), arm(*decoration, mainTimeline, "deocButtonAni"),
             unlock());
}

// --- decoration -----------------------------------------------------------------------------

void GamePlaySceneCupCakeMaking::setUpDecoration() {
    Sprite* cupcake = spriteIn(mainRoot, "Dressupitem2");
    DecorationGrid::Nodes found{.grid = mainRoot->getChildByName("grid"),
                                .doneButton = mainRoot->getChildByName("decodonebtn"),
                                .targets = {spriteIn(cupcake, "Dressupitem0"), spriteIn(cupcake, "Dressupitem1"),
                                            cupcake, spriteIn(cupcake, "Dressupitem3")},
                                .overlay = spriteIn(cupcake, "front")};
    for (int i = 0; i < DecorationGrid::kCategories; ++i)
        found.categoryButtons[i] = mainRoot->getChildByName("debtn" + std::to_string(i));
    decoration.emplace(DecorationGrid::Stage{*this, *this, explosion}, kCupcakeDecoration, found,
                       [this] { decorationDone(); });
    addDecoration(*decoration);
}

void GamePlaySceneCupCakeMaking::decorationDone() {
    busy = true;
    nodes::play(mainTimeline, "Removedecogrid");
    runChain(wait(1.5f), burst(explosion), wait(2.0f), unlock(), complete());
}
