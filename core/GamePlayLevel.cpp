#include "core/GamePlayLevel.hpp"

#include "core/PhotoFile.hpp"
#include "core/ScreenListeners.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/Spawn.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/GamePlaySceneSnapShot.hpp"
#include "menus/LevelUp.hpp"
#include "promo/exitMenu.hpp"

#include <initializer_list>

using namespace eng;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr float kEdgeBorderWidth = 3.0f;
constexpr float kSnapshotFadeSeconds = 0.8f;

void setNodesVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes)
        if (node) node->setVisible(visible);
}

}  // namespace

GamePlayLevel::~GamePlayLevel() = default;

void GamePlayLevel::setPhyWorld(PhysicsWorld* world) {
    physicsWorld = world;
    const Size visible = Director::current()->getVisibleSize();
    const Vec2 origin = Director::current()->getVisibleOrigin();
    auto edge = Node::create();
    edge->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    edge->setPhysicsBody(PhysicsBody::createEdgeBox(visible, kDefaultPhysicsMaterial, kEdgeBorderWidth));
    addChild(std::move(edge), 0);
}

void GamePlayLevel::onTouchMoved(Touch&) {}

void GamePlayLevel::onTouchEnded(Touch&) {}

void GamePlayLevel::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

bool GamePlayLevel::onContactBegin(PhysicsContact&) { return false; }

bool GamePlayLevel::onContactPreSolve(PhysicsContact&) { return false; }

void GamePlayLevel::onContactPostSolve(PhysicsContact&) {}

void GamePlayLevel::onAcceleration(const Acceleration&) {}

bool GamePlayLevel::beginSetUp() {
    if (!Layer::init()) return false;
    Engine::current()->textures().removeAllTextures();
    return true;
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

Sprite* GamePlayLevel::addSprite(const std::string& file, Vec2 position, int zOrder, bool visible) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setVisible(visible);
    return add(std::move(sprite), zOrder);
}

void GamePlayLevel::addExitDialog(int zOrder, std::optional<float> globalZOrder) {
    auto dialog = exitMenu::createExitMenu(nullptr, this);
    if (!dialog) return;
    if (globalZOrder) dialog->setGlobalZOrder(*globalZOrder);
    exitDialog = add(std::move(dialog), zOrder);
}

Vec2 GamePlayLevel::levelPoint(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

void GamePlayLevel::goHome(int handPointerPosition) {
    leave(&GamePlaySceneSelection::createScene, handPointerPosition);
}

void GamePlayLevel::goNext(SceneFactory level) {
    stopAllEffect();
    disableSceneTouch();
    playEffect(kSelectionSound, false);
    removeAllInputListeners();
    runWithInterScene(level());
}

void GamePlayLevel::goNextStoppingActions(SceneFactory level) { leave(level, std::nullopt); }

void GamePlayLevel::leave(SceneFactory next, std::optional<int> handPointerPosition) {
    disableSceneTouch();
    stopAllActions();
    stopAllEffect();
    playEffect(kSelectionSound, false);
    if (handPointerPosition) storeHandPointerPosition(*handPointerPosition);
    removeAllInputListeners();
    runWithInterScene(next());
}

void GamePlayLevel::storeHandPointerPosition(int position) {
    Engine::current()->store().setInt("HandPointerPosition", position);
}

void GamePlayLevel::removeAllInputListeners() { Engine::current()->events().removeAllListeners(); }

void GamePlayLevel::levelComplete(int levelNumber) {
    if (homeButton) homeButton->setScale(0.0f);
    if (nextButton) nextButton->setScale(0.0f);
    hideSoundBtn();
    if (auto popup = LevelUp::createLevelUp(nullptr, this, levelNumber)) add(std::move(popup), 20)->showLevel();
}

void GamePlayLevel::capturePhoto() {
    if (cameraButton) cameraButton->stopAllActions();
    setNodesVisible({nextButton, homeButton, cameraButton}, false);
    hideSoundBtn();
    setNodesVisible({touchSparkle}, false);
    setNodesVisible({photoFrame}, true);
    setScaleY(1.0f);
    if (cameraButton) cameraButton->setScale(1.0f);
    playEffect("sounds/camera.mp3", false);
    requestPhoto();
}

void GamePlayLevel::requestPhoto() {
    // The level may be gone by the time the picture is written.
    const NodeHandle self(this);
    Engine::current()->captureScreen(
        [this, self](bool succeeded, const std::string& path) {
            if (self) onScreenShot(succeeded, path);
        },
        kGalleryImageName);
}

void GamePlayLevel::onScreenShot(bool succeeded, const std::string& path) {
    enableSceneTouch();
    if (cameraButton) cameraButton->stopAllActions();
    setSceneScale(this);
    if (!succeeded) return;
    setNodesVisible({cameraButton}, true);
    showSoundBtn();
    setNodesVisible({nextButton, homeButton, touchSparkle}, true);
    setNodesVisible({photoFrame}, false);
    showPhotoPreview(path);
}

void GamePlayLevel::showPhotoPreview(const std::string& path) {
    auto picture = Sprite::create(path);
    const Size pictureSize = picture->getContentSize();
    if (pictureSize.width <= 0.0f || pictureSize.height <= 0.0f) return;
    picture->setPosition(480.0f, 320.0f);
    Sprite* preview = add(std::move(picture), 5);
    const Size window = Director::current()->getWinSize();
    preview->setScale(window.width / pictureSize.width * 0.5f, window.height / pictureSize.height * 0.5f);
    // Screen pixels per design point: the preview ends at the same size on every screen.
    const View* view = Director::current()->getOpenGLView();
    const float pixelsPerPoint = view ? view->scaleY() : 1.0f;
    preview->runAction(sequence(
        DelayTime::create(1.0f),
        spawn(Ease::create(MoveTo::create(0.5f, {480.0f, -130.0f}), easing::cubicIn),
              ScaleTo::create(1.0f, 0.15f / pixelsPerPoint)),
        DelayTime::create(0.2f), CallFunc::create([preview] { preview->setLocalZOrder(0); })));
}

void GamePlayLevel::openSnapshot() {
    if (cameraButton) setNodesVisible({cameraButton, cameraButton->getParent()}, false);
    Director::current()->replaceSceneWithFade(GamePlaySceneSnapShot::createScene(), kSnapshotFadeSeconds);
}
