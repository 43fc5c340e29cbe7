/*
 * Sends JSON messages to the simulated Java side and checks which answers come back, in which
 * frame, and who gets the touches meanwhile. Most tests play a whole headless run: play() starts a
 * GameHost with AdPeerApp, which turns answers and touches into log lines, and framesOf() reads
 * their frames from the TraceRecorder made before the run. The last test has no host and steps a
 * JavaSimulation by hand on a TestEngine. Frames run at 30 a second, so 0.5 s is frame 15.
 */
#include "host/GameHost.hpp"
#include "host/JavaSimulation.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TempFolder;
using testing_support::TestEngine;
using testing_support::TraceRecorder;

std::string message(const std::string& name) {
    return R"({"calling_method_name":")" + name + R"(","calling_method_params":{"bundleid":"loadADMob"}})";
}

// A test screen: sends its texts to the Java side at launch, writes every text that comes back
// as a "peer" log line and every touch down as a "touch" log line.
class AdPeerApp : public eng::Application {
public:
    explicit AdPeerApp(std::vector<std::string> texts) : texts_(std::move(texts)) {}

    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        engine.director().setOpenGLView(engine.createView("thisGame"));
        auto scene = eng::Scene::create();
        auto listener = eng::TouchListener::create();
        listener->onTouchBegan = [](eng::Touch&) { return eng::log("touch", "down"), true; };
        engine.events().addListener(std::move(listener), scene.get());
        engine.director().runWithScene(std::move(scene));
        // The receiver is in place before the first text goes out, so an answer has somewhere to
        // arrive however soon it comes.
        engine.java().setReceiver([](const std::string& text) { eng::log("peer", text); });
        for (const std::string& text : texts_) engine.java().send(text);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::vector<std::string> texts_;
};

struct HeadlessRun {
    std::vector<std::string> sent;
    std::string script;
    std::string java = "simulated";
    int screenHeight = 640;
    double seconds = 5.0;
};

// The frames of the log lines with that tag (and that text, when given).
std::vector<std::int64_t> framesOf(const TraceRecorder& trace, const std::string& tag, std::string text = {}) {
    // The trace holds texts as JSON, with a backslash before each inner quote, so the wanted text
    // gets the same. The step of 2 passes the new backslash and its quote; a step of 1 would find
    // the same quote again and never end.
    for (std::size_t at = 0; (at = text.find('"', at)) != std::string::npos; at += 2) text.insert(at, "\\");
    std::vector<std::int64_t> frames;
    for (const std::string& line : trace.matching({R"("tag":")" + tag + R"(")", R"("text":")" + text}))
        frames.push_back(std::stoll(line.substr(line.find(':') + 1)));
    return frames;
}

void play(const HeadlessRun& run) {
    TempFolder data;
    host::RunnerOptions options = testing_support::headlessOptions(run.seconds, data);
    options.screenHeight = run.screenHeight;
    options.screenWidth = run.screenHeight * 3 / 2;
    options.java = run.java;
    auto script = host::parseScript(run.script);
    // std::get throws when the script did not parse, so a typo in a test's script can't pass for
    // an empty run.
    host::GameHost game(options, host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(script)),
                        [&] { return std::make_unique<AdPeerApp>(run.sent); });
    ASSERT_EQ(game.run(), 0);
}

struct Answer {
    const char* sent;
    int screenHeight;
    const char* answer;
    // The messages go out at launch, so this is the answer's delay in frames: 30 is one second, 90
    // is three.
    std::int64_t frame;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.sent << " on " << answer.screenHeight; }

class SimulatedAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(SimulatedAnswers, ArriveOnceAfterTheirDelayThroughTheNativeEntry) {
    TraceRecorder trace;
    HeadlessRun run;
    run.sent = {message(GetParam().sent)};
    run.screenHeight = GetParam().screenHeight;
    play(run);
    EXPECT_EQ(framesOf(trace, "peer", GetParam().answer), std::vector<std::int64_t>{GetParam().frame});
    EXPECT_EQ(framesOf(trace, "peer").size(), 1u);
}

// The height is part of the case name because loadAdMobBanner appears twice, with a different
// bundleid for 1080 and 640, and gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(
    JavaSimulation, SimulatedAnswers,
    ::testing::Values(
        Answer{"loadAdMobBanner", 1080,
               R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"96"}})", 30},
        Answer{"loadAdMobBanner", 640,
               R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"57"}})", 30},
        Answer{"requestAdMobInterstitial", 640, R"({"calling_method_name":"returnFromAD"})", 15},
        Answer{"loadAdMobInterstitial", 640, R"({"calling_method_name":"onCloseReturn"})", 90}),
    [](const auto& info) { return info.param.sent + std::to_string(info.param.screenHeight); });

TEST(JavaSimulation, TouchesGoToTheInterstitialWhileItIsUp) {
    TraceRecorder trace;
    HeadlessRun run;
    run.sent = {message("loadAdMobInterstitial")};
    // The first tap, in frame 15, falls while the interstitial is up and never reaches the game;
    // the second, in frame 105, comes 15 frames after it closed.
    run.script = "at 0.5 tap 480 320\nat 3.5 tap 480 320\n";
    play(run);
    EXPECT_EQ(framesOf(trace, "touch"), std::vector<std::int64_t>{105});
    // A tap does not close it headless; its time does.
    EXPECT_EQ(framesOf(trace, "peer", R"({"calling_method_name":"onCloseReturn"})"), std::vector<std::int64_t>{90});
}

TEST(JavaSimulation, WithJavaNoneNothingEverAnswersAndTouchesReachTheGame) {
    TraceRecorder trace;
    HeadlessRun run;
    run.sent = {message("loadAdMobBanner"), message("requestAdMobInterstitial"), message("loadAdMobInterstitial")};
    run.script = "at 0.5 tap 480 320\n";
    run.java = "none";
    play(run);
    EXPECT_TRUE(framesOf(trace, "peer").empty());
    EXPECT_EQ(framesOf(trace, "touch"), std::vector<std::int64_t>{15});
    EXPECT_EQ(trace.matching({R"("ev":"java")"}).size(), 3u);
}

TEST(JavaSimulation, TheScriptsJavaCommandReachesTheReceiverInItsFrame) {
    TraceRecorder trace;
    HeadlessRun run;
    run.script = "at 1 java {\"calling_method_name\":\"onCloseReturn\"}\n";
    run.seconds = 2.0;
    play(run);
    EXPECT_EQ(framesOf(trace, "peer", R"({"calling_method_name":"onCloseReturn"})"), std::vector<std::int64_t>{30});
}

TEST(JavaSimulation, OnTheDesktopAClickClosesTheInterstitialAndThenItAnswers) {
    using Phase = eng::Engine::TouchPhase;
    TraceRecorder trace;
    TestEngine test;
    auto owned = std::make_unique<host::JavaSimulation>(test.engine(), false);
    // Taken before the engine gets the ownership. Moving the unique_ptr leaves the object where it
    // is, so the reference stays valid while the engine keeps it.
    host::JavaSimulation& simulation = *owned;
    test.engine().setJava(std::move(owned));
    std::vector<std::string> received;
    simulation.setReceiver([&](const std::string& text) { received.push_back(text); });

    // A touch that went down on the game before the interstitial stays the game's.
    EXPECT_FALSE(simulation.takesTouch(Phase::Began));
    simulation.send(message("loadAdMobInterstitial"));
    EXPECT_FALSE(simulation.takesTouch(Phase::Ended));
    // 200 frames are well past the 90 after which a headless interstitial closes, so here time
    // alone must not close it.
    for (int frame = 0; frame < 200; ++frame) test.frame(), simulation.advanceFrame();
    EXPECT_TRUE(simulation.isInterstitialShown());
    EXPECT_TRUE(simulation.takesTouch(Phase::Began));
    EXPECT_TRUE(simulation.takesTouch(Phase::Moved));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(simulation.takesTouch(Phase::Ended));
    EXPECT_FALSE(simulation.isInterstitialShown());
    // The release closes the interstitial at once, but the answer is looked for only after one
    // more engine frame.
    test.frame();
    EXPECT_EQ(received, std::vector<std::string>{R"({"calling_method_name":"onCloseReturn"})"});
    EXPECT_FALSE(simulation.takesTouch(Phase::Began));
}

}  // namespace
