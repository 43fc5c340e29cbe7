/*
 * Checks how the director swaps scenes: the order and frames of the lifecycle calls around a fade,
 * what is written to the trace, and what happens to touches meanwhile. A replacement is only
 * requested by the call and takes effect in a following frame, so the tests step the engine before
 * they look. RecordingScene writes its calls to a log owned by the test, which is declared before
 * the engine and so outlives the scenes the engine holds.
 */
#include "engine/scene/Director.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

// A scene that writes down its lifecycle calls with the frame they happened in.
class RecordingScene : public eng::Scene {
public:
    // Keeps references to the log and the engine, so both must outlive the scene.
    RecordingScene(std::vector<std::string>& log, const testing_support::TestEngine& test, std::string name)
        : log_(log), test_(test), name_(std::move(name)) {}
    // The overrides note the call first and then pass it to Scene, so the scene's own line
    // precedes whatever the base call sets off.
    void onEnter() override { note("enter"); Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { note("finish"); Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("exitStart"); Scene::onExitTransitionDidStart(); }
    void onExit() override { note("exit"); Scene::onExit(); }

private:
    void note(const std::string& what) {
        // frameNumber() is one ahead of the frame being run, hence the 1 taken off: a call in the
        // first frame is logged as @1.
        log_.push_back(name_ + "." + what + "@" + std::to_string(test_.frameNumber() - 1));
    }
    std::vector<std::string>& log_;
    const testing_support::TestEngine& test_;
    std::string name_;
};

TEST(Director, AHalfSecondFadeEntersAtItsStartAndFinishesFifteenFramesLater) {
    std::vector<std::string> log;
    testing_support::TestEngine test;
    eng::Director& director = test.engine().director();
    director.replaceScene(std::make_unique<RecordingScene>(log, test, "a"));
    test.frame();  // frame 1: a enters without a fade
    director.replaceSceneWithFade(std::make_unique<RecordingScene>(log, test, "b"));
    test.frame();  // frame 2: the fade starts
    EXPECT_TRUE(director.isInTransition());
    test.frames(15);
    EXPECT_FALSE(director.isInTransition());
    // The fade spans frames 2 to 17. Both scenes are entered during it: b enters at its start, but
    // a leaves and b finishes only at its end.
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter@1", "a.finish@1", "a.exitStart@2", "b.enter@2",
                                             "a.exit@17", "b.finish@17"}));
}

TEST(Director, TracesTheSceneThatBecomesTheRunningOne) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    auto scene = eng::Scene::create();
    auto screen = eng::Layer::create();
    // The scene itself gets no name; the trace names it after the screen set on its layer.
    screen->setScreenName("MainMenu");
    scene->addChild(std::move(screen));
    test.engine().director().replaceSceneWithFade(std::move(scene));
    test.frame();
    EXPECT_EQ(trace.matching({R"("ev":"scene")", R"("name":"MainMenu")"}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"screen")", R"("name":"MainMenu")"}).size(), 1u);
}

TEST(Director, AScreenThatWaitsHiddenIsTracedEachTimeItOpensNotWhenItEnters) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    auto dialog = eng::Layer::create();
    dialog->setScreenName("exitMenu", eng::Node::ScreenShows::WhenOpened);
    eng::Layer* shown = test.scene().add(std::move(dialog));
    test.frame();
    EXPECT_TRUE(trace.matching({R"("ev":"screen")"}).empty());
    // Called after frame 1, so the trace puts it in frame 1; the second call lands in frame 2.
    shown->screenShown();
    test.frame();
    shown->screenShown();
    EXPECT_EQ(trace.framesOf({R"("ev":"screen","name":"exitMenu")"}), (std::vector<std::int64_t>{1, 2}));
}

TEST(Director, DropsTouchesWhileAFadeRuns) {
    testing_support::TestEngine test;
    int touches = 0;
    auto scene = eng::Scene::create();
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [&](eng::Touch&) { return ++touches, true; };
    // The listener needs the scene's address, so it is added before the scene is moved into the
    // director.
    test.engine().events().addListener(std::move(listener), scene.get());
    test.engine().director().replaceSceneWithFade(std::move(scene));
    test.frame();
    test.engine().queueTouch(eng::Engine::TouchPhase::Began, 0, {10, 10});
    test.frame();
    EXPECT_EQ(touches, 0);
    test.frames(15);
    test.engine().queueTouch(eng::Engine::TouchPhase::Began, 1, {10, 10});
    test.frame();
    // One and not two: the touch sent during the fade was dropped, not held back until the end.
    EXPECT_EQ(touches, 1);
}

}  // namespace
