/*
 * Takes the child from cutting fruit through the blender to a glass that is chosen and then
 * decorated. Each stage ends in a chain that arms the next: the knife, the blender's items, the
 * glass's done button, the decoration grid. The methods that start a chain on a tap raise busy
 * first, and unlock() or cutEnded lowers it again. The glass on the counter and the flying one are
 * both kept as back, juice and front, so one routine can dress either.
 */
#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"

#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/scene/Sprite.hpp"

#include <string>

using namespace eng;

namespace {

constexpr const char* kMainFile = "juicemaking.csb";
constexpr const char* kExpressions = "sounds/juiceMakingExp/";
// Times both the flight and the wait after it in chooseGlass; the two have to agree for the flying
// glass to vanish just as it lands.
constexpr float kGlassFlightSeconds = 0.5f;
// The glass, its juice and its front.
constexpr std::array<const char*, 3> kGlassParts = {"back", "juice", "front"};

// The six item places form one column at x 103.91, running from y 426.89 down to 60.92 in steps of
// about 73.2.
const DecorationTable kJuiceDecoration = {
    .categoryDirs = {"juiceMaking/Appleditem1/", "juiceMaking/Appleditem2/", "juiceMaking/Appleditem3/",
                     "juiceMaking/Appleditem4/"},
    .itemPlaces = {{{103.91f, 426.89f}, {103.91f, 353.69f}, {103.91f, 280.5f}, {103.91f, 207.31f},
                    {103.91f, 134.11f}, {103.91f, 60.92f}}},
    .tapSound = {kExpressions, 4},
    .landingSound = {"sounds/deocrApply/", 6},
    .flightTrail = "particles/moveParticle.plist",
    .flightTrailAt = {510, 50},
};

// A sprite and the two children a glass is made of.
std::array<Sprite*, 3> glassIn(Node* glass) {
    // The order has to match kGlassParts, because dress pairs the two by index. The cast leaves
    // the first entry null if the node is missing or is no sprite.
    auto* back = dynamic_cast<Sprite*>(glass);
    return {back, nodes::spriteIn(glass, "juice"), nodes::spriteIn(glass, "front")};
}

// Glass g's three pictures on a glass.
void dress(const std::array<Sprite*, 3>& glass, int g) {
    // Glass 2, part 1 loads "glass/2/juice.png". Parts that were not found are skipped.
    for (std::size_t part = 0; part < glass.size(); ++part)
        if (glass[part]) glass[part]->setTexture("glass/" + std::to_string(g) + "/" + kGlassParts[part] + ".png");
}

// Where a node's position lies in another node's space.
Vec2 placeIn(const Node* space, const Node* node) {
    // A position is given in the parent's space, so it is the parent that converts it to world
    // space; asking the node itself would count its own offset twice. The node must have a parent.
    return space->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace

GamePlaySceneJuiceMaking::GamePlaySceneJuiceMaking()
    : KitchenLevel(kitchenPlan("GamePlaySceneJuiceMaking", kMainFile)) {}

std::unique_ptr<Scene> GamePlaySceneJuiceMaking::createScene() { return sceneWithLevel<GamePlaySceneJuiceMaking>(); }

std::unique_ptr<GamePlaySceneJuiceMaking> GamePlaySceneJuiceMaking::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneJuiceMaking>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneJuiceMaking::setUpLevel() {
    mainRoot = sceneRoot(kMainFile);
    if (!mainRoot) return;
    // The order matters: lookUpBar finds juicerRoot, lookUpGlasses needs it to fill glassBack,
    // setUpDecoration looks for its targets on that glass, and setSteps reads the nodes found
    // before it.
    lookUpBar();
    lookUpGlasses();
    setUpDecoration();
    setSteps();
}

void GamePlaySceneJuiceMaking::lookUpBar() {
    mainTimeline = attachPaused(mainRoot, kMainFile);
    lookUpWallAndGirls(mainRoot, "juicemakingBack.csb", "juicemakingGirl");
    cuttingRoot = mainRoot->getChildByName("cuttingBg");
    cuttingTimeline = attachPaused(cuttingRoot, "juicemakingCuttingfruit.csb");
    if (cuttingRoot) knife = cuttingRoot->getChildByName("knief");
    juicerRoot = mainRoot->getChildByName("juicerBg");
    juicerTimeline = attachPaused(juicerRoot, "juiceMakingjuicer.csb");
    if (!juicerRoot) return;
    for (int i = 0; i < 4; ++i) juicerItems[i] = juicerRoot->getChildByName("item" + std::to_string(i));
    // Hands the blender to the base class before setSteps asks it for machineSteps.
    setMachine(juicerTimeline, juicerItems);
}

void GamePlaySceneJuiceMaking::lookUpGlasses() {
    // The counter's glass hangs under juicerRoot and the flying one under mainRoot, so their
    // positions can't be compared without placeIn.
    if (juicerRoot) glassBack = glassIn(juicerRoot->getChildByName("glassBack"));
    glassMove = glassIn(mainRoot->getChildByName("glassmove"));
    glassGrid = mainRoot->getChildByName("glassgrid");
    glassDoneButton = mainRoot->getChildByName("donebtn");
    if (!glassGrid) return;
    for (int g = 0; g < 4; ++g) glassButtons[g] = glassGrid->getChildByName("btn" + std::to_string(g));
}

void GamePlaySceneJuiceMaking::setUpDecoration() {
    // Three of the decoration targets are looked up on the glass itself, the fourth on juicerRoot.
    Node* glass = glassBack[0];
    DecorationGrid::Nodes found{.grid = mainRoot->getChildByName("grid"),
                                .doneButton = mainRoot->getChildByName("decodonebtn"),
                                .targets = {nodes::spriteIn(glass, "dressUpitem0"),
                                            nodes::spriteIn(glass, "dressUpitem1"),
                                            nodes::spriteIn(glass, "dressUpitem2"),
                                            nodes::spriteIn(juicerRoot, "dressUpitem3")}};
    for (int i = 0; i < DecorationGrid::kCategories; ++i)
        found.categoryButtons[i] = mainRoot->getChildByName("debtn" + std::to_string(i));
    // The grid can be built only once its nodes are known, which is why the member is optional. It
    // must be filled before the line below dereferences it.
    decoration.emplace(DecorationGrid::Stage{*this, *this, explosion}, kJuiceDecoration, found,
                       [this] { decorationDone(mainTimeline); });
    addDecoration(*decoration);
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneJuiceMaking::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    // The waits before the knife is armed add up to 4.5 seconds, time for the first fruit to come
    // in and the instruction to start.
    runChain(sound("sounds/juicemakingstart.mp3"), girlsMainLoop(), wait(3.0f), play(cuttingTimeline, "itemCome0"),
             wait(1.5f), sound("sounds/cutingfruitsstr.mp3"), arm(knifeReady, cuttingTimeline, "kniefAni0"));
}

// --- steps ----------------------------------------------------------------------------------

void GamePlaySceneJuiceMaking::setSteps() {
    std::vector<TapStep> steps{{&knifeReady, knife, [this] { cut(); }, nullptr}};
    // The callback is what follows the blender's own steps. Each looping sound in it is ended by
    // stopSounds after its 3.5 seconds, and unlock() stands last so that touches are taken again
    // only when the glass grid is in place.
    for (TapStep& step : machineSteps([this] {
             runChain(loopSound("sounds/granderrun.mp3"), wait(3.5f), stopSounds(), wait(1.0f), machine("glassCome"),
                      wait(1.0f), machine("juiceDropinGlass"), wait(0.5f), loopSound("sounds/milkpouring.mp3"),
                      wait(3.5f), stopSounds(), wait(1.5f), burst(explosion), randomSound(kExpressions, 4),
                      wait(2.0f), play(mainTimeline, "glassseleGridCome"), wait(1.5f),
                      arm(glassDoneReady, mainTimeline, "DonebtnAni"), unlock());
         }))
        steps.push_back(std::move(step));
    // The blender's chain raises this flag, but the button itself is shown by glassChosen, once a
    // glass has landed.
    steps.push_back({&glassDoneReady, glassDoneButton, [this] { glassDone(); }, nullptr, true});
    // The glasses have no flag: one may be chosen again and again.
    for (int g = 0; g < 4; ++g) steps.push_back({nullptr, glassButtons[g], [this, g] { chooseGlass(g); }, nullptr});
    setTapSteps(std::move(steps));
}

// --- cutting --------------------------------------------------------------------------------

void GamePlaySceneJuiceMaking::cut() {
    // Held until cutEnded lowers it, or until the end of the chain cutEnded starts after the third
    // fruit.
    busy = true;
    if (cuttingTimeline) cuttingTimeline->pause();
    // Counts from 0: on the second tap cutCount is 1, so "KniefCutting1" plays here and
    // "fruitout1" after the cheer.
    nodes::play(cuttingTimeline, "KniefCutting" + std::to_string(cutCount));
    runChain(wait(0.5f), loopSound("sounds/cutter-sound.mp3"), wait(3.3333f), stopSounds(), wait(1.0f),
             burst(explosion), randomSound(kExpressions, 4), wait(2.0f),
             play(cuttingTimeline, "fruitout" + std::to_string(cutCount)), wait(1.5f), call([this] { cutEnded(); }));
}

void GamePlaySceneJuiceMaking::cutEnded() {
    // The value is still that of the cut just made, so 2 means the third fruit is done. The lock
    // stays on through this chain, and the first blender item is armed just before it is released.
    if (cutCount == 2) {
        runChain(wait(1.0f), machine("itemComing"), wait(1.5f), arm(itemEnabled[0], juicerTimeline, "itemAni0"),
                 unlock());
        return;
    }
    busy = false;
    // After the first cut this goes from 0 to 1, "kniefAni1" plays and the knife can be tapped for
    // the second fruit.
    ++cutCount;
    nodes::play(cuttingTimeline, "kniefAni" + std::to_string(cutCount));
    knifeReady = true;
}

// --- the glass ------------------------------------------------------------------------------

void GamePlaySceneJuiceMaking::chooseGlass(int glass) {
    Sprite* moving = glassMove[0];
    // Tested before busy is raised; leaving after that would keep the lock on with no chain to
    // release it.
    if (!moving || !glassBack[0]) return;
    busy = true;
    selectedGlass = glass;
    // The glass starts where the finger went down: from the level's space to world space, then
    // into the space of the glass's parent.
    moving->setPosition(moving->getParent()->convertToNodeSpace(convertToWorldSpace(touchDownPoint())));
    // Dressed before it is shown, so the pictures of an earlier choice don't flash up.
    dress(glassMove, glass);
    moving->setVisible(true);
    // The target is worked out in mainRoot's space because the moving glass is a child of
    // mainRoot.
    moving->runAction(Ease::create(MoveTo::create(kGlassFlightSeconds, placeIn(mainRoot, glassBack[0])),
                                   easing::sineInOut));
    runChain(wait(kGlassFlightSeconds), call([this] { glassChosen(); }), randomSound(kExpressions, 4), unlock());
}

// The flying glass goes and the counter's glass takes on its pictures in the same call, so the
// change isn't seen. A later choice simply overwrites the pictures.
void GamePlaySceneJuiceMaking::glassChosen() {
    nodes::show(glassMove[0], false);
    dress(glassBack, selectedGlass);
    nodes::show(glassDoneButton, true);
}

void GamePlaySceneJuiceMaking::glassDone() {
    busy = true;
    nodes::show(glassDoneButton, false);
    nodes::play(mainTimeline, "glassseleGridRemove");
    // The waits of 1.5, 2.0 and 1.5 seconds let one grid leave and the other arrive. The
    // decoration is armed before the lock is released, so it is ready for the first touch.
    runChain(wait(1.5f), burst(explosion), wait(2.0f), play(mainTimeline, "decogridCome"), wait(1.5f),
             arm(*decoration), unlock());
}
