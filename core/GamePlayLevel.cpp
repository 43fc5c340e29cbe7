/*
 * Plays one level screen from a plan of data: it builds the nodes, hands out the touches and
 * leaves for the next scene. Set-up has two stages: init creates everything but keeps the scene
 * files, particle systems and hand pointer in pending members, and onEnter moves those into the
 * scene graph. A touch that begins is tried on the screen's buttons first, then on the level's own
 * buttons, tap steps, pieces to carry and the decoration grid; moves and lifts go to every piece.
 * On the way out, sounds and input listeners are cleared before the next scene is built.
 */
#include "core/GamePlayLevel.hpp"

#include "core/LevelList.hpp"
#include "core/Routes.hpp"
#include "core/ScreenListeners.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/Touch.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <algorithm>

using namespace eng;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr float kEdgeBorderWidth = 3.0f;
constexpr Vec2 kScreenMiddle{480, 320};

}  // namespace

// The name is read from plan_ because the parameter has already been moved from.
GamePlayLevel::GamePlayLevel(LevelPlan plan) : plan_(std::move(plan)) { setScreenName(plan_.screenName); }

GamePlayLevel::~GamePlayLevel() = default;

// --- set-up -----------------------------------------------------------------------------------

bool GamePlayLevel::init(PhysicsWorld* world) {
    // This must come before the first node is created, since it empties the texture cache.
    if (!beginSetUp()) return false;
    setPhyWorld(world);
    addLevelListeners();
    addBlackStrip(*this);
    if (plan_.interstitial == LevelPlan::Interstitial::InSetUp) loadInterAd(this, nullptr);
    // The plain pointers set below work from here on, while the pending members keep ownership
    // until addPlannedNodes. They are null when the plan names no file.
    if (plan_.explosion) pendingExplosion_ = ParticleSystem::create(plan_.explosion->file);
    if (plan_.touchSparkle) pendingTouchSparkle_ = ParticleSystem::create(plan_.touchSparkle->file);
    explosion = pendingExplosion_.get();
    touchSparkle = pendingTouchSparkle_.get();
    for (const LevelPlan::SceneFile& file : plan_.sceneFiles) {
        auto root = SceneReader::createNode(file.file);
        // A root that could not be read is still recorded, as null, so that sceneRoots_ keeps the
        // same indexes as plan_.sceneFiles; sceneRoot depends on that.
        sceneRoots_.push_back(root.get());
        if (root) pendingScenes_.emplace_back(std::move(root), file.zOrder);
    }
    // The buttons and scene roots exist before setUpLevel so that it can use them; the hand
    // pointer is created only after it.
    LoadButton();
    setUpLevel();
    if (plan_.handPointer) {
        pendingHandPointer_ = Sprite::create("hand-XS.png");
        handPointer = pendingHandPointer_.get();
    }
    return true;
}

bool GamePlayLevel::beginSetUp() {
    if (!Layer::init()) return false;
    Engine::current()->textures().removeAllTextures();
    return true;
}

// The edge box is placed by its middle: a visible area of 960 × 640 from origin 0, 0 puts the node
// at 480, 320.
void GamePlayLevel::setPhyWorld(PhysicsWorld* world) {
    physicsWorld = world;
    const Size visible = Director::current()->getVisibleSize();
    const Vec2 origin = Director::current()->getVisibleOrigin();
    auto edge = Node::create();
    edge->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    edge->setPhysicsBody(PhysicsBody::createEdgeBox(visible, kDefaultPhysicsMaterial, kEdgeBorderWidth));
    addChild(std::move(edge), 0);
}

void GamePlayLevel::addLevelListeners() {
    auto contact = ContactListener::create();
    contact->onContactBegin = [this](PhysicsContact& c) { return onContactBegin(c); };
    contact->onContactPreSolve = [this](PhysicsContact& c) { return onContactPreSolve(c); };
    contact->onContactPostSolve = [this](PhysicsContact& c) { onContactPostSolve(c); };
    Engine::current()->events().addListener(std::move(contact), this);
    addAccelerationListener(*this);
    addTouchListener(*this);
}

void GamePlayLevel::LoadButton() {
    homeButton = addSprite("home.png", plan_.home.position, plan_.home.zOrder);
    addSoundButton(plan_.soundButton, this);
    // The last level of the list has nothing to go on to, whatever its plan says.
    if (plan_.next && levelList::level(levelNumber() + 1))
        nextButton = addSprite("next.png", plan_.next->position, plan_.next->zOrder);
    // The camera button and photo frame start hidden. onLevelTouch ignores a hidden camera button,
    // so it must be shown before a tap can take a photo.
    if (plan_.camera) cameraButton = addSprite("camera.png", plan_.camera->position, plan_.camera->zOrder, false);
    photoFrame = addSprite("frame.png", plan_.photoFrame.position, plan_.photoFrame.zOrder, false);
    if (plan_.interstitial == LevelPlan::Interstitial::InLoadButton) loadInterAd(this, nullptr);
}

Sprite* GamePlayLevel::addSprite(const std::string& file, Vec2 position, int zOrder, bool visible) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setVisible(visible);
    return add(std::move(sprite), zOrder);
}

void GamePlayLevel::addExitDialog(int zOrder, std::optional<float> globalZOrder) {
    exitDialog = routes::addExitDialog(*this, zOrder, globalZOrder);
}

// Compares the text of the file names, not their addresses. Null means either that the plan has no
// such file or that its root could not be read.
Node* GamePlayLevel::sceneRoot(const char* file) const {
    for (std::size_t i = 0; i < plan_.sceneFiles.size(); ++i)
        if (std::string_view(plan_.sceneFiles[i].file) == file) return sceneRoots_[i];
    return nullptr;
}

// A null node skips reading the file; the result is then null, as it is when no timeline can be
// made.
Timeline* GamePlayLevel::attachTimeline(Node* node, const char* file) {
    auto timeline = node ? SceneReader::createTimeline(file) : nullptr;
    return timeline ? node->runAction(std::move(timeline)) : nullptr;
}

// --- entry ------------------------------------------------------------------------------------

void GamePlayLevel::onEnter() {
    loadAd::onEnter();
    if (plan_.interstitial == LevelPlan::Interstitial::OnEntry) loadInterAd(this, nullptr);
    addPlannedNodes();
    if (plan_.exitDialog) addExitDialog(plan_.exitDialog->zOrder, plan_.exitDialog->globalZOrder);
}

// Ownership passes to the graph here, while the plain pointers taken in init still point to the
// same nodes. A second call finds nothing pending and adds nothing again.
void GamePlayLevel::addPlannedNodes() {
    for (auto& [root, zOrder] : pendingScenes_) addChild(std::move(root), zOrder);
    pendingScenes_.clear();
    // Each pending member goes in by address so that the loop can move from the member itself.
    for (auto [pending, particles] : {std::pair{&pendingExplosion_, plan_.explosion},
                                      std::pair{&pendingTouchSparkle_, plan_.touchSparkle}}) {
        // A pending system exists only if init found its plan entry, so past this test particles
        // can be dereferenced.
        if (!*pending) continue;
        (*pending)->setPosition(kScreenMiddle);
        // Both systems wait stopped; the touch sparkle starts with resetSystem in onLevelTouch.
        add(std::move(*pending), particles->zOrder)->stopSystem();
    }
    if (pendingHandPointer_) {
        shakeNodeEase(handPointer, 0, -5, 0.5f);
        handPointer->setVisible(false);
        add(std::move(pendingHandPointer_), plan_.handPointer->zOrder);
    }
}

// --- touches ----------------------------------------------------------------------------------

Vec2 GamePlayLevel::levelPoint(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

bool GamePlayLevel::onTouchBegan(Touch& touch) {
    // A refused touch leaves touchDownPoint_ at the last accepted one.
    if (!isSceneTouchEnable() || busy) return false;
    const Vec2 point = levelPoint(touch);
    touchDownPoint_ = point;
    // A hidden button is not there for the child, so it cannot be hit either.
    if (homeButton && homeButton->isVisible() && hits(homeButton, point)) goHome(homePosition());
    if (nextButton && nextButton->isVisible() && hits(nextButton, point)) goNextOfPlan();
    return onLevelTouch(touch, point);
}

bool GamePlayLevel::onLevelTouch(Touch& touch, Vec2 point) {
    if (touchSparkle) {
        touchSparkle->setPosition(point);
        touchSparkle->resetSystem();
    }
    if (cameraButton && cameraButton->isVisible() && hits(cameraButton, point)) capturePhoto();
    // A touch taken here goes no further, so it cannot also run a tap step or lift a piece
    // underneath.
    if (onOwnButtons(point)) return true;
    runTapSteps(touch);
    if (pickUpPiece(touch.getLocation())) return true;
    // A category button of the grid leaves the touch unclaimed.
    return !decoration_ || decoration_->touch(touch.getLocation(), point);
}

void GamePlayLevel::runTapSteps(const Touch& touch) {
    tapSteps_.touch(touch.getLocation(), [this](const char* path) { playEffect(path, false); });
}

// The first match wins, drags before rubs and each in list order, so one touch lifts at most one
// piece even where several overlap.
bool GamePlayLevel::pickUpPiece(Vec2 worldPoint) {
    for (DragToTarget* drag : drags_)
        if (drag->canPickUp(worldPoint)) {
            if (drag->pressSound()) playEffect(drag->pressSound(), false);
            drag->pickUp();
            return true;
        }
    for (RubToClean* rub : rubs_)
        if (rub->canPickUp(worldPoint)) {
            playEffect(kSelectionSound, false);
            rub->pickUp();
            return true;
        }
    return false;
}

void GamePlayLevel::onTouchMoved(Touch& touch) {
    if (touchSparkle) touchSparkle->setPosition(levelPoint(touch));
    for (DragToTarget* drag : drags_) drag->move(touch.getLocation());
    for (RubToClean* rub : rubs_) rub->move(touch.getLocation());
    // The finger's trail stays off while it carries something, where the level says so.
    if (plan_.trailStopsWhileCarrying && isCarrying()) nodes::stop(touchSparkle);
}

bool GamePlayLevel::isCarrying() const {
    return std::any_of(drags_.begin(), drags_.end(), [](const DragToTarget* d) { return d->isHeld(); }) ||
           std::any_of(rubs_.begin(), rubs_.end(), [](const RubToClean* r) { return r->isHeld(); });
}

void GamePlayLevel::onTouchEnded(Touch&) {
    nodes::stop(touchSparkle);
    for (DragToTarget* drag : drags_) drag->release();
    for (RubToClean* rub : rubs_) rub->release();
}

// A cancelled touch counts as a lift, so a carried piece is let go.
void GamePlayLevel::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

bool GamePlayLevel::onContactBegin(PhysicsContact&) { return false; }

bool GamePlayLevel::onContactPreSolve(PhysicsContact&) { return false; }

void GamePlayLevel::onContactPostSolve(PhysicsContact&) {}

void GamePlayLevel::onAcceleration(const Acceleration&) {}

// --- leaving ----------------------------------------------------------------------------------

void GamePlayLevel::goHome(int handPointerPosition) {
    if (plan_.homeStores == LevelPlan::HomeStores::AfterSelectionSound) {
        leave(&routes::levelSelection, handPointerPosition);
        return;
    }
    storeHandPointerPosition(handPointerPosition);
    leave(&routes::levelSelection, std::nullopt);
}

void GamePlayLevel::goNextOfPlan() {
    const int nextLevel = levelNumber() + 1;
    // The lambda only builds the scene when called, after the clean-up; from level 4 it asks for
    // level 5. The number is captured by value because the factory is passed on.
    SceneFactory next = [nextLevel] { return routes::level(nextLevel); };
    if (plan_.nextLeaves == LevelPlan::NextLeaves::StoppingActions)
        goNextStoppingActions(next);
    else
        goNext(next);
}

// Unlike leave, this lets the layer's running actions go on.
void GamePlayLevel::goNext(SceneFactory level) {
    onLeaving();
    stopAllEffect();
    disableSceneTouch();
    // Played after stopAllEffect, which would otherwise cut it off.
    playEffect(kSelectionSound, false);
    // The listeners go before level() runs: a GamePlayLevel adds its own in init, and clearing
    // later would remove those too.
    removeAllInputListeners();
    runWithInterScene(level());
}

void GamePlayLevel::goNextStoppingActions(SceneFactory level) { leave(level, std::nullopt); }

void GamePlayLevel::leave(const SceneFactory& next, std::optional<int> handPointerPosition, TouchOnLeaving touch) {
    onLeaving();
    if (touch == TouchOnLeaving::Off) disableSceneTouch();
    stopAllActions();
    stopAllEffect();
    playEffect(kSelectionSound, false);
    // Tests whether a position was given, not its value: 0 is a real position, the one
    // homePosition gives for the last level.
    if (handPointerPosition) storeHandPointerPosition(*handPointerPosition);
    removeAllInputListeners();
    runWithInterScene(next());
}

int GamePlayLevel::levelNumber() const { return levelList::numberOf(plan_.screenName); }

int GamePlayLevel::homePosition() const { return levelList::isLast(levelNumber()) ? 0 : levelNumber(); }

void GamePlayLevel::storeHandPointerPosition(int position) {
    Engine::current()->store().setInt("HandPointerPosition", position);
}

void GamePlayLevel::removeAllInputListeners() { Engine::current()->events().removeAllListeners(); }

// The buttons shrink to nothing but isVisible does not change, so bringing them back takes a new
// scale, not setVisible. The parameter hides the method of the same name: the caller's number is
// the one passed on.
void GamePlayLevel::levelComplete(int levelNumber) {
    if (homeButton) homeButton->setScale(0.0f);
    if (nextButton) nextButton->setScale(0.0f);
    hideSoundBtn();
    routes::openLevelComplete(*this, levelNumber);
}
