#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"

#include "engine/action/MoveActions.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListener.hpp"
#include "engine/input/Touch.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"

#include <initializer_list>

using namespace eng;

namespace {

using Level = GamePlaySceneDressUp;

// The bar is frozen at this frame by a category press and again by a choice, even if its "moveIn"
// animation is still running.
constexpr int kBarRestFrame = 55;
// Shared by the copy's move and by the wait before putOn, so the piece appears on the girl just as
// the copy arrives. Two separate values would leave a gap or cut the flight short.
constexpr float kFlightSeconds = 0.5f;
constexpr float kShowOffRestSeconds = 3.0f;
// In dressRoot's coordinates, as are the landings in the table, because the flying copies are its
// children. putOn sets a copy back here after landing, so every later flight of that copy starts
// from this point whichever slot was touched.
constexpr Vec2 kFlightStart{195, 365};  // the grid's second slot
// A new choice takes over the girl from the one before it.
constexpr int kShowOffTag = 3;

// A picture the girl wears for a choice, from the folder of its number.
struct Worn {
    // A pointer to a member, because the table is built before any level exists; putOn resolves it
    // on its own level with this->*. It stays null in the unused second entry of one-piece
    // categories.
    Sprite* Level::*sprite = nullptr;
    const char* folder = "";
    bool shown = true;  // the lower dress shows from the start
};

}  // namespace

struct Level::Category {
    const char* gridFolder;
    float gridScale;
    Sprite* Level::*flyingCopy;
    const char* flyingFolder;
    Vec2 landing;
    std::array<Worn, 2> worn;
    const char* voice;
    const char* effect;
    float showOffDelay;
    const char* joy;
    bool breathesOn;  // her idle loop comes back after the joy
};

const std::array<Level::Category, Level::kCategories>& Level::categories() {
    static const std::array<Category, kCategories> table{{
        {"dressUp/smallEarRings/", 0.9f, &Level::flyEarrings, "dressUp/earRings/", {459, 506},
         {{{&Level::wornEarrings, "dressUp/earRings/"}}}, "sounds/dressUp/speaking/2.mp3", "sounds/dressUp/2.mp3", 0.5f,
         "ani1", false},
        {"dressUp/smallDress/", 0.7f, &Level::flyDress, "dressUp/lowerDress/", {470, 344},
         {{{&Level::wornUpperDress, "dressUp/upperDress/"}, {&Level::wornLowerDress, "dressUp/lowerDress/", false}}},
         "sounds/dressUp/speaking/2.mp3", "sounds/dressUp/2.mp3", 0.5f, "ani2", true},
        {"dressUp/smallCatchers/", 0.8f, &Level::flyCatcher, "dressUp/catchers/", {453, 578},
         {{{&Level::wornCatcher, "dressUp/catchers/"}}}, "sounds/dressUp/speaking/1.mp3", "sounds/dressUp/1.mp3", 0.5f,
         "ani3", true},
        {"dressUp/smallNeckLess/", 0.8f, &Level::flyNecklace, "dressUp/neckLess/", {455, 453},
         {{{&Level::wornNecklace, "dressUp/neckLess/"}}}, "sounds/dressUp/speaking/4.mp3", "sounds/dressUp/4.mp3", 1.0f,
         "ani4", true},
        // The shoe pictures cross over: the right foot's picture goes on the viewer's left.
        {"dressUp/smallShoes/", 0.8f, &Level::flyShoes, "dressUp/shoesRight/", {448, 61},
         {{{&Level::wornLeftShoe, "dressUp/shoesRight/"}, {&Level::wornRightShoe, "dressUp/shoesLeft/"}}},
         "sounds/dressUp/speaking/3.mp3", "sounds/dressUp/3.mp3", 0.5f, "ani5", true},
    }};
    return table;
}

namespace {

// Picture numbers start at 1: numbered("dressUp/shoesLeft/", 3) gives "dressUp/shoesLeft/3.png".
std::string numbered(const char* folder, int n) { return folder + std::to_string(n) + ".png"; }

// The node at the end of a path of child names, null as soon as one is missing.
Node* childAt(Node* node, std::initializer_list<const char*> names) {
    for (const char* name : names) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

// Null as well when the node is there but is no Sprite, so callers have a single case to test.
Sprite* spriteAt(Node* node, std::initializer_list<const char*> names) {
    return dynamic_cast<Sprite*>(childAt(node, names));
}

bool shows(const Node* node) { return node && node->isVisible(); }

void showAll(std::initializer_list<Node*> list, bool visible) {
    for (Node* node : list) nodes::show(node, visible);
}

// The buttons lie one above the room, which comes on screen after them.
LevelPlan dressUpPlan() {
    return {.screenName = "GamePlaySceneDressUp",
            .interstitial = LevelPlan::Interstitial::OnEntry,
            .sceneFiles = {{"dressUp.csb", 1}},
            .home = {{700, 55}, 2},
            .soundButton = {770, 55},
            .next = LevelPlan::Spot{{910, 55}, 2},
            .nextLeaves = LevelPlan::NextLeaves::KeepingActions,
            .camera = LevelPlan::Spot{{840, 55}, 2},
            .photoFrame = {{480, 320}, 5},
            .explosion = std::nullopt,
            .handPointer = std::nullopt,
            .exitDialog = std::nullopt};
}

}  // namespace

GamePlaySceneDressUp::GamePlaySceneDressUp() : GamePlayLevel(dressUpPlan()) {}

std::unique_ptr<Scene> GamePlaySceneDressUp::createScene() { return sceneWithLevel<GamePlaySceneDressUp>(); }

std::unique_ptr<GamePlaySceneDressUp> GamePlaySceneDressUp::create(PhysicsWorld* world) {
    return createLevel<GamePlaySceneDressUp>(world);
}

// --- set-up ---------------------------------------------------------------------------------

void GamePlaySceneDressUp::setUpLevel() {
    setSceneScale(this);
    playbackGroundMusic("sounds/bg.mp3");
    // Free play: the camera is always there and takes a photo once a choice armed it.
    nodes::show(cameraButton, true);
    listenForBackKey();
    dressRoot = sceneRoot("dressUp.csb");
    if (!dressRoot) return;
    dressTimeline = attachTimeline(dressRoot, "dressUp.csb");
    shineStar = dynamic_cast<ParticleSystem*>(dressRoot->getChildByName("shineStar"));
    nodes::stop(shineStar);
    lookUpGirl();
    lookUpRoom();
    buildGridPictures();
    setChoices();
}

// The pieces hang below the girl's bones, so they follow her animations without further code. A
// bone missing from a path leaves that one piece null, and putOn passes over it.
void GamePlaySceneDressUp::lookUpGirl() {
    girl = dressRoot->getChildByName("girl");
    girlTimeline = attachTimeline(girl, "girl2forDressUp.csb");
    wornEarrings = spriteAt(girl, {"MainBone", "BodyBone", "faceBone", "earringBone", "earings"});
    wornUpperDress = spriteAt(girl, {"MainBone", "BodyBone", "upperDressBone", "upperDress"});
    wornLowerDress = spriteAt(girl, {"MainBone", "DressDownBone", "dressdown"});
    wornCatcher = spriteAt(girl, {"MainBone", "BodyBone", "faceBone", "HairBone", "hairCatcher"});
    wornNecklace = spriteAt(girl, {"MainBone", "BodyBone", "neckLess"});
    wornLeftShoe = spriteAt(girl, {"MainBone", "leftlegBone1", "leftlegBone2", "leftshoes"});
    wornRightShoe = spriteAt(girl, {"MainBone", "RightlegBone1", "RightlegBone2", "Rightshoes"});
}

void GamePlaySceneDressUp::lookUpRoom() {
    flyEarrings = spriteAt(dressRoot, {"selecEarRings"});
    flyDress = spriteAt(dressRoot, {"selecDress"});
    flyCatcher = spriteAt(dressRoot, {"selecCatcher"});
    flyNecklace = spriteAt(dressRoot, {"selecNeckLess"});
    flyShoes = spriteAt(dressRoot, {"selecShoes"});
    categoryBar = dressRoot->getChildByName("dressUpBtns");
    categoryBarTimeline = attachTimeline(categoryBar, "dressUpGirlBtns.csb");
    for (int i = 0; i < kCategories; ++i)
        categoryButtons[i] = categoryBar ? categoryBar->getChildByName("btn" + std::to_string(i)) : nullptr;
    itemsGrid = dressRoot->getChildByName("itemsGrid");
    upArrow = dressRoot->getChildByName("up");
    downArrow = dressRoot->getChildByName("down");
}

void GamePlaySceneDressUp::buildGridPictures() {
    for (int n = 1; n <= kPictures; ++n)
        for (int c = 0; c < kCategories; ++c) {
            const Category& kind = categories()[c];
            Sprite* picture = addSprite(numbered(kind.gridFolder, n), gridSlots[(n - 1) % kPageSize], 2, false);
            picture->setScale(kind.gridScale);
            gridPictures[c][n - 1] = picture;
        }
}

// The choices of free play, in the order a touch tries them: the category buttons (refused while a
// piece flies), the arrows and the grid's pictures while they show.
void GamePlaySceneDressUp::setChoices() {
    std::vector<TapStep> choices;
    for (int i = 0; i < kCategories; ++i)
        choices.push_back({.target = categoryButtons[i],
                           .start = [this, i] { openCategory(i); },
                           .when = [this, i] { return !choiceInFlight && categoryEnabled[i]; }});
    choices.push_back({.target = upArrow, .start = [this] { turnPage(true); }, .whileShown = true});
    choices.push_back({.target = downArrow, .start = [this] { turnPage(false); }, .whileShown = true});
    for (int c = 0; c < kCategories; ++c)
        for (int n = 1; n <= kPictures; ++n)
            choices.push_back(
                {.target = gridPictures[c][n - 1], .start = [this, c, n] { choose(c, n); }, .whileShown = true});
    setTapSteps(std::move(choices));
}

// There is no exit dialog here. The back key closes an open grid and does nothing else, so a
// stray press never throws the dressed girl away; home and next are on screen to leave.
void GamePlaySceneDressUp::listenForBackKey() {
    auto listener = KeyboardListener::create();
    listener->onKeyReleased = [this](KeyCode key) {
        if (key == KeyCode::Back) onBackKey();
    };
    Engine::current()->events().addListener(std::move(listener), this);
}

void GamePlaySceneDressUp::onBackKey() {
    // Touches are off while a photo is being taken, and the key must keep to that too, or it would
    // change the scene during the capture.
    if (isSceneTouchEnable()) gridFunOut();
}

// --- entry ----------------------------------------------------------------------------------

void GamePlaySceneDressUp::onEnter() {
    playbackGroundMusic("bg.mp3");
    GamePlayLevel::onEnter();
    showAll({itemsGrid, upArrow, downArrow}, false);
    for (const Category& kind : categories()) nodes::show(this->*kind.flyingCopy, false);
}

void GamePlaySceneDressUp::onEnterTransitionDidFinish() {
    GamePlayLevel::onEnterTransitionDidFinish();
    stopAllEffect();
    playEffect("sounds/makeup/speaking/start.mp3", false);
    nodes::play(girlTimeline, "breathing", true);
    nodes::play(categoryBarTimeline, "moveIn");
    // Set only here, so the category buttons do not react before the transition into the level has
    // ended.
    categoryEnabled.fill(true);
}

// --- the grid -------------------------------------------------------------------------------

void GamePlaySceneDressUp::gridFun() {
    showAll({itemsGrid, upArrow, downArrow}, true);
    // All pictures are hidden first, since the last call may have shown another category or page.
    // On page 1 the slots then show indexes 4 to 7, which are pictures 5 to 8.
    for (auto& pictures : gridPictures)
        for (Sprite* picture : pictures) nodes::show(picture, false);
    for (int slot = 0; slot < kPageSize; ++slot) nodes::show(gridPictures[category][page * kPageSize + slot], true);
}

void GamePlaySceneDressUp::gridFunOut() {
    showAll({itemsGrid, upArrow, downArrow}, false);
    for (auto& pictures : gridPictures)
        for (Sprite* picture : pictures) nodes::show(picture, false);
}

// --- touches --------------------------------------------------------------------------------

// Free play's own order: the armed camera alone (the touch stays unclaimed), or the choices and
// then the finger's sparkle, which an arrow keeps where it was.
bool GamePlaySceneDressUp::onLevelTouch(Touch& touch, Vec2 point) {
    if (cameraArmed && hits(cameraButton, point)) {
        takePhoto();
        return false;
    }
    const Vec2 worldPoint = touch.getLocation();
    const auto onArrow = [worldPoint](const Node* arrow) { return shows(arrow) && hitsWorldPoint(arrow, worldPoint); };
    const bool turnsPage = onArrow(upArrow) || onArrow(downArrow);
    runTapSteps(touch);
    if (!turnsPage && touchSparkle) {
        touchSparkle->setPosition(point);
        touchSparkle->resetSystem();
    }
    return true;
}

void GamePlaySceneDressUp::openCategory(int i) {
    nodes::pauseAt(categoryBarTimeline, kBarRestFrame);
    category = i;
    // The page stays as it was.
    gridFun();
}

// Both arrows go to the other page.
void GamePlaySceneDressUp::turnPage(bool up) {
    page = up ? (page + 1) % 2 : (page == 0 ? 1 : page - 1);
    gridFun();
}

// --- a choice -------------------------------------------------------------------------------

void GamePlaySceneDressUp::choose(int c, int n) {
    const Category& kind = categories()[c];
    gridFunOut();
    choiceInFlight = true;
    Sprite* copy = this->*kind.flyingCopy;
    if (copy) {
        copy->setTexture(numbered(kind.flyingFolder, n));
        copy->setVisible(true);
        copy->runAction(MoveTo::create(kFlightSeconds, kind.landing));
    }
    if (cameraButton) {
        cameraButton->stopAllActions();
        cameraButton->setScale(1.0f);
        scaleUpDown(cameraButton, 0.3f, 1.1f, 1.0f);
    }
    cameraArmed = true;
    nodes::pauseAt(categoryBarTimeline, kBarRestFrame);
    // The landing runs on the level, so leaving mid-flight stops it with the level.
    runChain(wait(kFlightSeconds), call([this, c, n] { putOn(c, n); }));
    showOff(c);
}

void GamePlaySceneDressUp::putOn(int c, int n) {
    const Category& kind = categories()[c];
    nodes::restart(shineStar);
    playEffect(kind.voice, false);
    playEffect(kind.effect, false);
    for (const Worn& worn : kind.worn) {
        Sprite* sprite = worn.sprite ? this->*worn.sprite : nullptr;
        if (!sprite) continue;
        sprite->setTexture(numbered(worn.folder, n));
        if (worn.shown) sprite->setVisible(true);
    }
    choiceInFlight = false;
    if (Sprite* copy = this->*kind.flyingCopy) {
        copy->stopAllActions();
        copy->setVisible(false);
        copy->setPosition(kFlightStart);
    }
}

// She shows the piece off, then breathes again (after earrings only once).
void GamePlaySceneDressUp::showOff(int c) {
    const Category& kind = categories()[c];
    stopActionByTag(kShowOffTag);
    auto chain = sequence(wait(kind.showOffDelay), play(girlTimeline, kind.joy), wait(kShowOffRestSeconds),
                          play(girlTimeline, "breathing", kind.breathesOn));
    chain->setTag(kShowOffTag);
    runAction(std::move(chain));
}

// --- the photo ------------------------------------------------------------------------------

void GamePlaySceneDressUp::takePhoto() {
    cameraArmed = false;
    nodes::stop(shineStar);
    GamePlayLevel::takePhoto({.outOfPicture = {homeButton, nextButton, cameraButton, categoryBar},
                              .sounds = {"sounds/camera.mp3", "sounds/completion.mp3"},
                              .touchOffMeanwhile = true,
                              .emptiesTextureCache = true});
}

void GamePlaySceneDressUp::onScreenShot(bool succeeded, const std::string& path) {
    // The whole grid closes, so no arrows stay without it.
    gridFunOut();
    putBackAfterPhoto({nextButton, homeButton, cameraButton, categoryBar, touchSparkle});
    if (succeeded) showPhotoPreview(path);
}
