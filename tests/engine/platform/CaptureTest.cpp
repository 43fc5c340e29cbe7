/*
 * Takes screenshots through the engine with a GL context and checks both the file on disk and the
 * frame on which the callback answers. SetUp works in a fixed order: the window is opened before
 * the renderer's init(), which needs its GL context, and the engine gets the renderer last. Each
 * test then asks for a capture, steps the frames by hand and compares the answer with the frame
 * numbers in the trace.
 */
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "host/SdlWindow.hpp"
#include "support/TestEngine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

// A headless engine drawing into an offscreen GL context of the given screen size.
class CaptureTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        ASSERT_TRUE(host::SdlWindow::initVideo(true));
        ASSERT_TRUE(window.open("capture", width, height, false, {}));
        auto view = std::make_unique<eng::View>("thisGame", eng::Size{float(width), float(height)});
        test.engine().director().setOpenGLView(std::move(view));
        auto renderer = std::make_unique<eng::GlRenderer>();
        ASSERT_TRUE(renderer->init());
        test.engine().setRenderer(std::move(renderer));
    }

    // Declared before the engine and so destroyed after it: the renderer handed to the engine goes
    // while the window still exists.
    host::SdlWindow window;
    testing_support::TestEngine test;
};

TEST_P(CaptureTest, WritesThePictureOfTheNextFrameAndAnswersOnAFixedFrameAfterIt) {
    const auto [width, height] = GetParam();
    // A red square at the top-right corner of the design area.
    const unsigned char red[4] = {255, 0, 0, 255};
    // One texel scaled to 96 × 64 and anchored by its top-right corner covers x 864 to 960 and y
    // 576 to 640, a tenth of the design area each way.
    auto square = eng::Sprite::createWithTexture(eng::Texture::fromPixels(1, 1, red), std::nullopt);
    square->setAnchorPoint({1, 1});
    square->setScale(96, 64);
    square->setPosition(960, 640);
    test.scene().addChild(std::move(square));

    testing_support::TraceRecorder trace;
    bool called = false, succeeded = false;
    std::string written;
    test.engine().captureScreen([&](bool ok, const std::string& path) {
        called = true;
        succeeded = ok;
        written = path;
    }, "shot.png");
    // Read before the frame runs, so it is the number of the frame that gets captured. The answer
    // is due kCaptureAnswerFrames later: one frame here, kCaptureAnswerFrames - 1 without an
    // answer, then the one that calls back.
    const std::int64_t readBack = test.frameNumber();
    test.frame();
    // Whatever covers the screen from now on is not in the picture.
    test.scene().removeAllChildren();
    test.frames(eng::Engine::kCaptureAnswerFrames - 1);
    EXPECT_FALSE(called) << "the worker's file is answered on its frame, not sooner";
    test.frame();
    ASSERT_TRUE(called);
    ASSERT_TRUE(succeeded);
    EXPECT_EQ(written, test.data().file("shot.png"));
    EXPECT_EQ(trace.framesOf({R"("ev":"capture")", R"("ok":true)"}),
              std::vector<std::int64_t>{readBack + eng::Engine::kCaptureAnswerFrames});

    SDL_Surface* loaded = IMG_Load(written.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, width);
    EXPECT_EQ(picture->h, height);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* row = static_cast<const unsigned char*>(picture->pixels) + y * picture->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    EXPECT_EQ(pixel(width - 1, 0), (std::array<int, 3>{255, 0, 0}));
    // Just inside the square's lower-left corner: (866, 62) on 960 × 640 and (1730, 106) on 1920 ×
    // 1080. An upside-down picture would be black here.
    EXPECT_EQ(pixel(width - width / 10 + 2, height / 10 - 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(width / 2, height / 2), (std::array<int, 3>{0, 0, 0}));
    SDL_FreeSurface(picture);
}

TEST_P(CaptureTest, AFileThatCannotBeWrittenIsAFailedAnswerOnTheSameFrameWithOneLogLine) {
    testing_support::TraceRecorder trace;
    std::vector<bool> answers;
    test.engine().captureScreen([&](bool ok, const std::string&) { answers.push_back(ok); },
                                test.data().file("missing/folder/shot.png"));
    const std::int64_t readBack = test.frameNumber();
    // The extra five frames would let a second answer show up; the vector must hold exactly one
    // false.
    test.frames(eng::Engine::kCaptureAnswerFrames + 5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(trace.framesOf({R"("ev":"capture")", R"("ok":false)"}),
              std::vector<std::int64_t>{readBack + eng::Engine::kCaptureAnswerFrames});
    EXPECT_EQ(trace.matching({R"("ev":"log")", "cannot write", "missing/folder/shot.png"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureTest,
                         ::testing::Values(std::pair{960, 640}, std::pair{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
