// A headless run with --no-gl: no GL context at all, pictures read for their sizes only, and
// captures that fail through their callback.
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "host/GameHost.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempFolder;
using testing_support::TraceRecorder;

// Shows a picture and asks for a capture on its first frame; remembers what it saw.
struct Seen {
    eng::Size pictureSize;
    // The flags start out as the values the test rejects, so a callback that never runs can't pass
    // for a good result.
    bool pictureDecoded = true;
    bool glContext = true;
    int captureAnswers = 0;
    bool captureOk = true;
};

class CapturingApp : public eng::Application {
public:
    explicit CapturingApp(Seen& seen) : seen_(seen) {}
    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        engine.director().setOpenGLView(engine.createView("thisGame"));
        auto scene = eng::Scene::create();
        auto sprite = eng::Sprite::create("misc/camera.png");
        // Kept before the move: the scene owns the sprite from here on, and the callback below
        // still needs to look at it.
        eng::Sprite* picture = sprite.get();
        scene->addChild(std::move(sprite));
        engine.director().runWithScene(std::move(scene));
        // All the looking happens in the capture's callback, which runs even though the capture
        // fails, so the answer count also shows that the other fields were filled.
        engine.captureScreen(
            [this, picture](bool ok, const std::string&) {
                ++seen_.captureAnswers;
                seen_.captureOk = ok;
                seen_.pictureSize = picture->getContentSize();
                seen_.pictureDecoded = !picture->getTexture()->needsDecoding();
                // Either a current GL context or an initialised SDL video system sets this, so
                // false rules out both.
                seen_.glContext = SDL_GL_GetCurrentContext() != nullptr || SDL_WasInit(SDL_INIT_VIDEO) != 0;
            },
            "capture.png");
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    Seen& seen_;
};

TEST(NoGlRun, DrawsNothingDecodesNothingAndFailsTheCaptureWithOneLogLine) {
    TraceRecorder trace;
    TempFolder data;
    Seen seen;
    // The app keeps a reference to seen, which is declared first and so outlives the game.
    host::GameHost game(testing_support::headlessOptions(0.2, data), std::nullopt, [&seen] { return std::make_unique<CapturingApp>(seen); });
    EXPECT_EQ(game.run(), 0);

    EXPECT_EQ(seen.captureAnswers, 1);
    EXPECT_FALSE(seen.captureOk);
    EXPECT_FALSE(seen.glContext) << "no video, no GL context";
    EXPECT_FALSE(seen.pictureDecoded);
    EXPECT_GT(seen.pictureSize.width, 0.0f) << "the size comes from the picture's header";
    EXPECT_GT(seen.pictureSize.height, 0.0f);
    // A failed capture leaves two different trace lines, the capture event with ok false and a log
    // line tagged capture, each exactly once.
    EXPECT_EQ(trace.matching({R"("ev":"capture")", "capture.png", R"("ok":false)"}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"log")", R"("tag":"capture")", "capture.png"}).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "capture.png"));
}

}  // namespace
