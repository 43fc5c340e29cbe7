/*
 * Follows a level's photo from the hidden buttons to the preview that flies off, or to the
 * snapshot scene. Photo has no renderer, so its tests write a picture themselves and hand the path
 * to onScreenShot, as a finished capture would. DrawnPhoto adds an offscreen renderer, lets
 * capturePhoto run its whole course and looks at real pixels. Both ways share the one file at
 * galleryImagePath(), so a later picture overwrites an earlier one.
 */
#include "app/GameRoutes.hpp"
#include "core/GamePlayLevel.hpp"
#include "core/PhotoFile.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/BareLevelPlan.hpp"
#include "support/DrawnScreen.hpp"
#include "support/TestEngine.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using eng::Color4B;
using eng::Vec2;

// The design area is 960 × 640, so this screen is scaled by 2 across but 1920 × 1080 gives only
// 1.6875 (1080 / 640) in height. The unequal factors show up in the preview's expected scales.
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr Color4B kBlue{40, 90, 220, 255}, kGreen{30, 200, 60, 255}, kRed{230, 30, 30, 255};
constexpr Color4B kFramePink{255, 143, 199, 255};

// A camera level: a plain coloured room behind its buttons, the frame and the touch sparkle.
class CameraLevel : public GamePlayLevel {
public:
    CameraLevel() : GamePlayLevel(testing_support::bareLevelPlan()) {}
    static std::unique_ptr<eng::Scene> createScene() { return sceneWithLevel<CameraLevel>(); }
    static std::unique_ptr<CameraLevel> create(eng::PhysicsWorld* world) { return createLevel<CameraLevel>(world); }

    bool init(eng::PhysicsWorld* world) override {
        if (!beginSetUp()) return false;
        setPhyWorld(world);
        addLevelListeners();
        room = add(eng::Sprite::create(), -1);
        paintRoom(kBlue);
        homeButton = addSprite("home.png", {55, 550}, 1);
        addSoundButton(55, 480, this);
        nextButton = addSprite("next.png", {55, 410}, 1);
        cameraButton = addSprite("camera.png", {55, 280}, 1);
        // Order 4 puts the frame above the buttons at 1 and below a preview at 5.
        photoFrame = addSprite("frame.png", {0, 0}, 4, false);
        photoFrame->setAnchorPoint({0, 0});
        // The endless pulse gives the capture something to stop; a test checks that no action is
        // left and the scale is back at 1.
        scaleUpDown(cameraButton, 0.3f, 1.1f, 1.0f);
        return true;
    }
    bool onTouchBegan(eng::Touch&) override { return false; }
    // One pixel stretched over the whole design area from its bottom left corner. Repainting
    // between captures lets a test tell by colour which picture it is looking at.
    void paintRoom(Color4B c) {
        const unsigned char rgba[4] = {c.r, c.g, c.b, c.a};
        room->setTexture(eng::Texture::fromPixels(1, 1, rgba));
        room->setAnchorPoint({0, 0});
        room->setScale(960, 640);
    }
    // The previews shown so far, oldest first.
    std::vector<eng::Sprite*> previews() const {
        // Buttons and the room are sprites as well, so a preview is known by its texture's file
        // name. Sprites without a texture are passed over before the path is read.
        std::vector<eng::Sprite*> found;
        for (eng::Node* child : getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child);
                sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(kGalleryImageName))
                found.push_back(sprite);
        return found;
    }

    using GamePlayLevel::capturePhoto;
    eng::Sprite* room = nullptr;
};

// A camera level on a 1920 × 1080 screen; without a renderer nothing is drawn or captured.
class Photo : public ::testing::Test {
protected:
    Photo() {
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            test.engine().files().addSearchPath(path);
        installGameRoutes();
        test.engine().director().setOpenGLView(
            std::make_unique<eng::View>("photo", eng::Size{kScreenWidth, kScreenHeight}));
        auto scene = CameraLevel::createScene();
        // Taken while the scene is still in hand. Moving the unique_ptr afterwards passes on
        // ownership but leaves the level at the same address, so the plain pointer holds as long
        // as that scene lives.
        level = dynamic_cast<CameraLevel*>(scene->getChildren().front());
        test.engine().director().replaceScene(std::move(scene));
        test.frame();
    }
    // A picture of the screen's size in one colour, where the capture writes.
    std::string writePicture(Color4B c) {
        const std::string path = galleryImagePath();
        // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(testing_support::writePictureOf(c, kScreenWidth, kScreenHeight, path));
        return path;
    }

    testing_support::TraceRecorder trace;
    testing_support::TestEngine test{PANTRY_SOURCE_DIR "/assets"};
    CameraLevel* level = nullptr;
};

TEST_F(Photo, PreviewStartsAtHalfTheWindowAndFliesOutToTheSameSizeOnEveryScreen) {
    level->onScreenShot(true, writePicture(kGreen));
    ASSERT_EQ(level->previews().size(), 1u);
    eng::Sprite* preview = level->previews().front();
    EXPECT_EQ(preview->getLocalZOrder(), 5);
    const eng::Rect start = preview->getBoundingBox();
    EXPECT_FLOAT_EQ(start.size.width, 480.0f);
    EXPECT_FLOAT_EQ(start.size.height, 320.0f);
    EXPECT_EQ(Vec2(start.midX(), start.midY()), Vec2(480, 320));

    test.frames(30);
    EXPECT_FLOAT_EQ(preview->getBoundingBox().size.width, 480.0f) << "a second to look at it";
    test.frames(31);
    // The target is 0.15 in design terms with the screen's factor divided out: 0.15 / 1.6875 is
    // about 0.0889, and 1080 × 0.0889 gives 96 units, the same as 0.15 × 640. At y -130 the
    // preview's position lies below the lower edge.
    EXPECT_FLOAT_EQ(preview->getScaleX(), 0.15f / 1.6875f);
    EXPECT_FLOAT_EQ(preview->getScaleY(), 0.15f / 1.6875f);
    EXPECT_EQ(preview->getPosition(), Vec2(480, -130));
    EXPECT_EQ(preview->getLocalZOrder(), 5);
    test.frames(7);
    EXPECT_EQ(preview->getLocalZOrder(), 0);
    EXPECT_EQ(preview->getParent(), level) << "it stays until the scene goes";
    EXPECT_EQ(trace.matching({R"("ev":"screen","name":"photoPreview")"}).size(), 1u);
}

TEST_F(Photo, CaptureHidesTheButtonsShowsTheFrameAndUndoesTheSqueeze) {
    level->setScaleY(0.9f);
    trace.clear();
    level->capturePhoto();
    // The casts give the list a single element type, which the loop needs because the sound menu
    // and the buttons are of different classes.
    for (const eng::Node* hidden : {static_cast<eng::Node*>(level->homeButton), static_cast<eng::Node*>(level->nextButton),
                                    static_cast<eng::Node*>(level->cameraButton),
                                    static_cast<eng::Node*>(level->soundMenu)})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(level->photoFrame->isVisible());
    EXPECT_EQ(level->getScaleY(), 1.0f);
    EXPECT_EQ(level->cameraButton->getScale(), 1.0f);
    EXPECT_EQ(level->cameraButton->getNumberOfRunningActions(), 0u) << "its pulse stops";
    EXPECT_EQ(trace.matching({R"("ev":"effect","path":"sounds/camera.mp3")"}).size(), 1u);
}

TEST_F(Photo, AFailedCaptureLeavesTheButtonsHiddenAndShowsNoPreview) {
    level->capturePhoto();
    // Set to false first, so that the true read below can only come from onScreenShot.
    test.engine().store().setBool("touchState", false);
    level->onScreenShot(false, galleryImagePath());
    EXPECT_TRUE(test.engine().store().getBool("touchState", false));
    EXPECT_FALSE(level->homeButton->isVisible());
    EXPECT_FALSE(level->cameraButton->isVisible());
    EXPECT_TRUE(level->photoFrame->isVisible());
    EXPECT_TRUE(level->previews().empty());
}

// Level 10's way: the photo opens the snapshot scene.
class SnapshotLevel : public CameraLevel {
public:
    // Both factories are declared again because the inherited ones name CameraLevel and would
    // build that class, without the override below.
    static std::unique_ptr<eng::Scene> createScene() { return sceneWithLevel<SnapshotLevel>(); }
    static std::unique_ptr<SnapshotLevel> create(eng::PhysicsWorld* world) {
        return createLevel<SnapshotLevel>(world);
    }
    void onScreenShot(bool succeeded, const std::string&) override {
        if (succeeded) openSnapshot();
    }
};

class LastLevelPhoto : public Photo, public ::testing::WithParamInterface<bool> {};

TEST_P(LastLevelPhoto, OpensTheSnapshotThroughAnEightTenthsFadeOnlyWhenTaken) {
    const bool succeeded = GetParam();
    // Replaces the scene the fixture started with, so the test works on last and leaves the
    // fixture's level alone.
    auto scene = SnapshotLevel::createScene();
    auto* last = dynamic_cast<SnapshotLevel*>(scene->getChildren().front());
    test.engine().director().replaceScene(std::move(scene));
    test.frame();
    trace.clear();
    last->onScreenShot(succeeded, writePicture(kGreen));
    test.frame();
    EXPECT_EQ(last->cameraButton->isVisible(), !succeeded);
    EXPECT_EQ(trace.matching({R"("ev":"scene","name":"GamePlaySceneSnapShot")"}).size(), succeeded ? 1u : 0u);
    if (!succeeded) return;
    // With the frame above this makes 23, one short of 0.8 seconds at 30 frames a second (24); two
    // more take it past the end.
    test.frames(22);
    EXPECT_TRUE(test.engine().director().isInTransition());
    test.frames(2);
    EXPECT_FALSE(test.engine().director().isInTransition());
}

INSTANTIATE_TEST_SUITE_P(Captures, LastLevelPhoto, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Failed"; });

// The same level, drawn on an offscreen screen of that size.
class DrawnPhoto : private testing_support::DrawnScreen, public Photo {
protected:
    DrawnPhoto() : DrawnScreen(kScreenWidth, kScreenHeight) {}
    void SetUp() override { drawWith(test.engine()); }
    // Asks for the photo and runs the frame that takes it, then those up to its answer.
    void takePhoto() {
        level->capturePhoto();
        test.frames(1 + eng::Engine::kCaptureAnswerFrames);
        // The trace is not cleared between photos, so the successful captures add up and each call
        // must bring exactly one more. A failed ASSERT leaves only this helper, not the calling
        // test.
        ASSERT_EQ(trace.matching({R"("ev":"capture")", R"("ok":true)"}).size(), ++captures);
    }
    // The screen's pixel at a design point, origin bottom left, after the last frame.
    Color4B shownAt(Vec2 point) {
        const std::vector<std::uint8_t> pixels = test.engine().renderer()->readPixels(kScreenWidth, kScreenHeight);
        const eng::View& view = *test.engine().director().getOpenGLView();
        const Vec2 pixel = view.designToScreen(point);
        return testing_support::pixelAt(pixels, kScreenWidth, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::size_t captures = 0;
};

// Allows up to 7 of difference in a channel: against a red of 40, 47 passes and 48 does not. The
// channels are promoted to int before subtracting, so negative differences come out right. Alpha
// is not compared.
bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

TEST_F(DrawnPhoto, CaptureWritesAPictureOfTheScreenWithTheFrameAndWithoutTheButtons) {
    takePhoto();
    SDL_Surface* loaded = IMG_Load(galleryImagePath().c_str());
    ASSERT_NE(loaded, nullptr);
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, which
    // is the order the lambda below reads them in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, kScreenWidth);
    EXPECT_EQ(picture->h, kScreenHeight);
    const eng::View& view = *test.engine().director().getOpenGLView();
    auto pixel = [&](Vec2 point) {
        const Vec2 at = view.designToScreen(point);
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel.
        const auto* p = static_cast<const unsigned char*>(picture->pixels) + static_cast<int>(at.y) * picture->pitch +
                        static_cast<int>(at.x) * 4;
        return Color4B{p[0], p[1], p[2], 255};
    };
    for (Vec2 button : {Vec2{55, 550}, Vec2{55, 410}, Vec2{55, 280}, Vec2{55, 480}})
        EXPECT_TRUE(near(pixel(button), kBlue)) << "no button at " << button.x << ", " << button.y;
    EXPECT_TRUE(near(pixel({27, 200}), kFramePink)) << "the frame's band";
    EXPECT_TRUE(near(pixel({480, 320}), kBlue)) << "the room inside the frame";
    SDL_FreeSurface(picture);
}

TEST_F(DrawnPhoto, ASecondCaptureIsShownNotTheFirst) {
    level->paintRoom(kRed);
    takePhoto();
    // Long enough for the first preview to fly out and drop to order 0, which took 68 frames in
    // the test above.
    test.frames(80);
    level->paintRoom(kGreen);
    takePhoto();
    // With the room blue again, green in the middle of the screen can only come from the second
    // preview; red there would mean that the first picture was shown again.
    level->paintRoom(kBlue);
    test.frame();
    ASSERT_EQ(level->previews().size(), 2u);
    EXPECT_TRUE(near(shownAt({480, 320}), kGreen)) << "the picture just taken, not the cached first one";
    EXPECT_TRUE(level->homeButton->isVisible());
    EXPECT_FALSE(level->photoFrame->isVisible());
}

}  // namespace
