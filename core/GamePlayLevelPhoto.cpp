// The photo of a level: the buttons go, the frame shows, the screen is captured and previewed.
#include "core/GamePlayLevel.hpp"

#include "core/PhotoFile.hpp"
#include "core/Routes.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Spawn.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Sprite.hpp"

#include <initializer_list>

using namespace eng;

namespace {

constexpr float kSnapshotFadeSeconds = 0.8f;
constexpr Vec2 kScreenMiddle{480, 320};

// Null entries are skipped, so one list serves levels that lack some of the buttons.
void setNodesVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes)
        if (node) node->setVisible(visible);
}

}  // namespace

// Clears the controls out of the picture before asking for it; onScreenShot brings them back once
// the capture has answered.
void GamePlayLevel::capturePhoto() {
    // A running action on the camera is stopped first, or it could overwrite the scale set below.
    if (cameraButton) cameraButton->stopAllActions();
    setNodesVisible({nextButton, homeButton, cameraButton}, false);
    hideSoundBtn();
    setNodesVisible({touchSparkle}, false);
    setNodesVisible({photoFrame}, true);
    // The capture is taken at vertical scale 1; onScreenShot calls setSceneScale afterwards.
    setScaleY(1.0f);
    if (cameraButton) cameraButton->setScale(1.0f);
    playEffect("sounds/camera.mp3", false);
    requestPhoto();
}

void GamePlayLevel::requestPhoto() {
    // The level may be gone by the time the picture is written.
    const NodeHandle self(this);
    // The handle is tested before the captured level pointer is used. onScreenShot is virtual, so
    // a level with its own answer receives the result here.
    Engine::current()->captureScreen(
        [this, self](bool succeeded, const std::string& path) {
            if (self) onScreenShot(succeeded, path);
        },
        kGalleryImageName);
}

// Touch and scale are put back before the result is looked at, so a failed capture gets them too.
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
    // The sizes are divisors below, so an empty picture ends here.
    if (pictureSize.width <= 0.0f || pictureSize.height <= 0.0f) return;
    picture->setPosition(kScreenMiddle);
    picture->setScreenName("photoPreview");
    Sprite* preview = add(std::move(picture), 5);
    const Size window = Director::current()->getWinSize();
    // Each axis is scaled by itself: a 1920 by 1280 picture in a 960 by 640 window gets 960 / 1920
    // * 0.5 = 0.25 on both. A picture of other proportions is stretched to fit.
    preview->setScale(window.width / pictureSize.width * 0.5f, window.height / pictureSize.height * 0.5f);
    // Screen pixels per design point: the preview ends at the same size on every screen.
    const View* view = Director::current()->getOpenGLView();
    // With a view scale of 2 the final scale is 0.15 / 2 = 0.075; without a view the divisor is 1.
    const float pixelsPerPoint = view ? view->scaleY() : 1.0f;
    // The picture rests for 1 second, then moves and shrinks together. The move ends after 0.5
    // seconds but the spawn lasts as long as its longer part, 1 second, so the drop from z-order 5
    // to 0 comes 2.2 seconds after the start.
    preview->runAction(sequence(
        DelayTime::create(1.0f),
        spawn(Ease::create(MoveTo::create(0.5f, {480.0f, -130.0f}), easing::cubicIn),
              ScaleTo::create(1.0f, 0.15f / pixelsPerPoint)),
        DelayTime::create(0.2f), CallFunc::create([preview] { preview->setLocalZOrder(0); })));
}

void GamePlayLevel::openSnapshot() {
    // The parent is hidden along with the camera; should it be null, the helper skips it.
    if (cameraButton) setNodesVisible({cameraButton, cameraButton->getParent()}, false);
    Director::current()->replaceSceneWithFade(routes::snapshot(), kSnapshotFadeSeconds);
}
