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

#include "engine/render/TextureCache.hpp"

using namespace eng;

namespace {

constexpr float kSnapshotFadeSeconds = 0.8f;
constexpr Vec2 kScreenMiddle{480, 320};

}  // namespace

void GamePlayLevel::capturePhoto() { takePhoto({.outOfPicture = {nextButton, homeButton, cameraButton, touchSparkle}}); }

void GamePlayLevel::takePhoto(const Photo& photo) {
    if (photo.touchOffMeanwhile) disableSceneTouch();
    if (cameraButton) {
        cameraButton->stopAllActions();
        cameraButton->setScale(1.0f);
    }
    for (Node* node : photo.outOfPicture) nodes::show(node, false);
    hideSoundBtn();
    if (photo.frameShows) nodes::show(photoFrame, true);
    // The picture shows the whole design area, not the banner's squeeze.
    setScaleY(1.0f);
    for (const char* sound : photo.sounds) playEffect(sound, false);
    if (photo.emptiesTextureCache) Engine::current()->textures().removeAllTextures();
    if (photo.delaySeconds > 0.0f)
        runChain(wait(photo.delaySeconds), call([this] { requestPhoto(); }));
    else
        requestPhoto();
}

void GamePlayLevel::putBackAfterPhoto(std::initializer_list<Node*> shown) {
    enableSceneTouch();
    if (cameraButton) cameraButton->stopAllActions();
    for (Node* node : shown) nodes::show(node, true);
    nodes::show(photoFrame, false);
    showSoundBtn();
    setSceneScale(this);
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

void GamePlayLevel::onScreenShot(bool succeeded, const std::string& path) {
    if (!succeeded) {
        // Touch comes back; the buttons stay away, so the child sees that no photo was taken.
        enableSceneTouch();
        setSceneScale(this);
        return;
    }
    putBackAfterPhoto({cameraButton, nextButton, homeButton, touchSparkle});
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
    if (cameraButton) {
        nodes::show(cameraButton, false);
        nodes::show(cameraButton->getParent(), false);
    }
    Director::current()->replaceSceneWithFade(routes::snapshot(), kSnapshotFadeSeconds);
}
