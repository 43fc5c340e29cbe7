/*
 * Opens the snapshot scene over a photo file and checks its layout, its two buttons and the
 * picture it shows. The plain fixture reads node state and the trace, while the drawn one reads
 * back real pixels. A photo has to be written or captured before the scene is opened, and scene
 * changes need some frames before the new scene can be checked.
 */
#include "MenuScreens.hpp"
#include "core/PhotoFile.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/GamePlaySceneSnapShot.hpp"
#include "promo/exitMenu.hpp"
#include "support/DrawnScreen.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using eng::Color4B;
using eng::Vec2;

// Twice the 960 design width but only 1.6875 times the 640 height, so pixels and design points
// must be converted, not mixed.
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
const char* kSceneEvent = R"("ev":"scene")";

// The snapshot scene on a 1920 × 1080 screen, over a photo of that screen's size.
class SnapShot : public ::testing::Test {
protected:
    // The view is set before a test opens the scene, so the scene is laid out for this screen
    // size.
    SnapShot() {
        test.engine().director().setOpenGLView(
            std::make_unique<eng::View>("snapshot", eng::Size{kScreenWidth, kScreenHeight}));
    }
    void writePhoto(Color4B c) {
        ASSERT_TRUE(testing_support::writePictureOf(c, kScreenWidth, kScreenHeight, galleryImagePath()));
    }
    // A tap on the centre of the node, in this screen's pixels.
    void tap(const eng::Node& node) {
        const Vec2 pixel = test.engine().director().getOpenGLView()->designToScreen(menus_test::MenuEngine::centreOf(node));
        // Began and Ended each get a frame of their own, so the engine sees a press and then a
        // release.
        for (auto phase : {eng::Engine::TouchPhase::Began, eng::Engine::TouchPhase::Ended}) {
            test.engine().queueTouch(phase, 0, pixel);
            test.frame();
        }
    }
    // The layer is looked up before the scene is moved into the director. The returned pointer
    // owns nothing and is good only while that scene lives, so tests don't use it after a scene
    // change.
    GamePlaySceneSnapShot* open() {
        auto scene = GamePlaySceneSnapShot::createScene();
        snapshot = dynamic_cast<GamePlaySceneSnapShot*>(scene->getChildren().front());
        test.engine().director().replaceScene(std::move(scene));
        test.frame();
        return snapshot;
    }

    // Declared before the engine, so it is there when the engine starts and is destroyed after it.
    testing_support::TraceRecorder trace;
    menus_test::MenuEngine test;
    GamePlaySceneSnapShot* snapshot = nullptr;
};

TEST_F(SnapShot, ThePhotoCoversTheDesignAreaUnderTwoPulsingButtons) {
    writePhoto({30, 200, 60, 255});
    open();
    ASSERT_NE(snapshot->photo, nullptr);
    // The 1920 × 1080 photo is stretched to the full design area, not fitted with its own
    // proportions.
    EXPECT_EQ(snapshot->photo->getBoundingBox(), eng::Rect(0, 0, 960, 640));
    EXPECT_EQ(snapshot->photo->getLocalZOrder(), 0);
    EXPECT_EQ(snapshot->buttonMenu->getLocalZOrder(), 5);
    EXPECT_EQ(snapshot->buttonMenu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(snapshot->homeItem->getPosition(), Vec2(900, 220));
    EXPECT_EQ(snapshot->replayItem->getPosition(), Vec2(900, 150));
    ASSERT_NE(snapshot->exitDialog, nullptr);
    EXPECT_EQ(snapshot->exitDialog->getLocalZOrder(), 30);
    EXPECT_EQ(snapshot->exitDialog->getGlobalZOrder(), 10.0f);
    // Wait 0.3 s, grow to 1.1 over 0.3 s, wait, shrink back: larger in the middle of the cycle.
    test.frames(18);
    // 18 frames are 0.6 s, the end of the growth to 1.1; another 18 reach 1.2 s, where the scale
    // is back at 1.
    EXPECT_GT(snapshot->homeItem->getScale(), 1.05f);
    EXPECT_GT(snapshot->replayItem->getScale(), 1.05f);
    test.frames(18);
    EXPECT_NEAR(snapshot->homeItem->getScale(), 1.0f, 0.01f);
}

TEST_F(SnapShot, WithoutAPhotoTheButtonsStillWork) {
    open();
    // This test writes no photo, yet the node must exist.
    ASSERT_NE(snapshot->photo, nullptr);
    snapshot->eventHandler(snapshot->replayItem);
    test.frames(20);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneEating");
}

// The home flag picks the button to press, and scene is the trace name of the scene it must lead
// to.
struct PressCase {
    const char* name;
    bool home;
    const char* scene;
};

class SnapShotButton : public SnapShot, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SnapShotButton, PressedTwiceStartsOneSceneChange) {
    open();
    eng::MenuItemImage* item = GetParam().home ? snapshot->homeItem : snapshot->replayItem;
    test.frames(91);
    // Removes the scene line of opening, so that the count of one below is the button's own.
    trace.clear();
    // The witness is an extra input listener; that it no longer hears anything at the end shows
    // that the press removed the listeners.
    test.addWitness();
    item->activate();
    EXPECT_FALSE(item->isEnabled());
    // The item is disabled by now, so neither this call nor the real tap after it may start a
    // second change or sound.
    item->activate();
    tap(*item);
    test.frames(20);
    EXPECT_EQ(trace.matching({kSceneEvent}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"effect","path":"sounds/selection.mp3")"}).size(), 1u);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_FALSE(test.witnessHears()) << "every input listener goes";
}

INSTANTIATE_TEST_SUITE_P(Buttons, SnapShotButton,
                         ::testing::Values(PressCase{"Home", true, "MainMenu"},
                                           PressCase{"Replay", false, "GamePlaySceneEating"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The other tests call the item or the handler directly; here a touch has to find the button by
// its position.
TEST_F(SnapShot, ATapOnAButtonGoesThroughTheMenu) {
    open();
    test.frames(5);
    tap(*snapshot->homeItem);
    test.frames(20);
    EXPECT_EQ(test.runningScene()->traceName(), "MainMenu");
}

// The order of the bases matters: DrawnScreen is constructed before the engine inside SnapShot and
// destroyed after it.
class DrawnSnapShot : private testing_support::DrawnScreen, public SnapShot {
protected:
    DrawnSnapShot() : DrawnScreen(kScreenWidth, kScreenHeight) {}
    void SetUp() override { drawWith(test.engine()); }
    Color4B middlePixel() {
        // Reads the whole screen and picks the pixel at 960, 540.
        const auto pixels = test.engine().renderer()->readPixels(kScreenWidth, kScreenHeight);
        return testing_support::pixelAt(pixels, kScreenWidth, kScreenWidth / 2, kScreenHeight / 2);
    }
};

TEST_F(DrawnSnapShot, ShowsThePictureJustTakenEvenWithAnOlderOneCached) {
    writePhoto({230, 30, 30, 255});
    // Puts the red picture into the texture cache under the gallery path, so a scene that simply
    // asked the cache for that path would show the old one.
    const auto older = test.engine().textures().addImage(galleryImagePath());
    ASSERT_NE(older, nullptr);
    bool taken = false;
    // A green screen, captured over the older picture as a level's photo is.
    const unsigned char greenPixel[4] = {30, 200, 60, 255};
    // One green pixel, anchored at the bottom left and scaled to 960 × 640, covers the whole
    // design area.
    auto green = eng::Sprite::createWithTexture(eng::Texture::fromPixels(1, 1, greenPixel));
    green->setAnchorPoint({0, 0});
    green->setScale(960, 640);
    test.scene().addChild(std::move(green));
    // The callback writes to a local variable, so the frames that bring the answer must run before
    // this test returns.
    test.engine().captureScreen([&](bool ok, const std::string&) { taken = ok; }, kGalleryImageName);
    test.frames(1 + eng::Engine::kCaptureAnswerFrames);
    ASSERT_TRUE(taken);
    open();
    test.frame();
    const Color4B shown = middlePixel();
    // The red picture would fail clearly: its red is 200 away from the expected 30 and its green
    // 170 from 200.
    EXPECT_LT(std::abs(shown.r - 30), 8);
    EXPECT_LT(std::abs(shown.g - 200), 8);
    EXPECT_NE(snapshot->photo->getTexture(), older);
}

}  // namespace
