/*
 * Checks the runner from two sides. Inside the test process, runScript() plays a script in a
 * GameHost with TouchLoggingApp, whose log lines for touches and frames are then counted in the
 * trace. From outside, runExecutable() starts the built program through a shell and looks at its
 * exit status: 0 for a finished run, 2 for bad options, 3 for a bad script. Scripts are timed in
 * seconds, and frames run at 30 a second.
 */
#include "engine/scene/Action.hpp"
#include "host/GameHost.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace {

using testing_support::TempFolder;
using testing_support::TraceRecorder;

// A test screen: logs every touch it receives as "phase x y" and counts frames it runs.
class TouchLoggingApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        engine.director().setOpenGLView(engine.createView("thisGame"));
        auto scene = eng::Scene::create();
        auto target = eng::Node::create();
        target->setName("target");
        target->setContentSize({100, 40});
        // The position is a corner of the node, so its middle, which a script means by @target, is
        // at 700 + 100 / 2 = 750 and 500 + 40 / 2 = 520.
        target->setPosition(700, 500);
        scene->addChild(std::move(target));
        auto listener = eng::TouchListener::create();
        listener->onTouchBegan = [](eng::Touch& t) { return report("down", t), true; };
        listener->onTouchMoved = [](eng::Touch& t) { report("move", t); };
        listener->onTouchEnded = [](eng::Touch& t) { report("up", t); };
        engine.events().addListener(std::move(listener), scene.get());
        // An interval of 0 runs this once a frame, so the number of ticks is the number of frames
        // the game ran.
        scene->schedule([](float) { eng::log("tick", "frame"); }, 0.0f, "ticks");
        engine.director().runWithScene(std::move(scene));
        return true;
    }
    void applicationDidEnterBackground() override { eng::Engine::current()->director().stopAnimation(); }
    void applicationWillEnterForeground() override { eng::Engine::current()->director().startAnimation(); }

private:
    static void report(const char* phase, const eng::Touch& touch) {
        eng::logf("touch", "%s %.1f %.1f", phase, touch.getLocation().x, touch.getLocation().y);
    }
};

int runScript(const std::string& script, const std::string& screen, double seconds) {
    TempFolder data;
    host::RunnerOptions options = testing_support::headlessOptions(seconds, data);
    // Splits at the first x. Without one, npos + 1 wraps to 0 and both halves are the whole
    // string, so 960 would mean 960x960.
    const auto [w, h] = std::pair{screen.substr(0, screen.find('x')), screen.substr(screen.find('x') + 1)};
    options.screenWidth = std::stoi(w);
    options.screenHeight = std::stoi(h);
    auto parsed = host::parseScript(script);
    host::GameHost game(options, host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(parsed)),
                        [] { return std::make_unique<TouchLoggingApp>(); });
    return game.run();
}

class ScriptedTouches : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptedTouches, LandAtTheirFrameAndDesignPoint) {
    TraceRecorder trace;
    // The tap is down in frame 15 and up one frame later. +0.1 counts from the command before, so
    // the drag starts at 0.6 s, frame 18; its 2 steps go halfway, to 475, 310, and then to 200,
    // 100, and the release follows in frame 21.
    EXPECT_EQ(runScript("at 0.5 tap 120 80\n+0.1 drag @target 200 100 2\n", GetParam(), 1.0), 0);
    auto at = [&](const std::string& frame, const std::string& text) {
        // The comma after the frame keeps 15 from matching 150, and the closing quote makes the
        // whole text count.
        return trace.matching({R"("f":)" + frame + ",", R"("text":")" + text + R"(")"}).size();
    };
    EXPECT_EQ(at("15", "down 120.0 80.0"), 1u);
    EXPECT_EQ(at("16", "up 120.0 80.0"), 1u);
    EXPECT_EQ(at("18", "down 750.0 520.0"), 1u);
    EXPECT_EQ(at("19", "move 475.0 310.0"), 1u);
    EXPECT_EQ(at("20", "move 200.0 100.0"), 1u);
    EXPECT_EQ(at("21", "up 200.0 100.0"), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"exit")", R"("code":0)"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScriptedTouches, ::testing::Values("960x640", "1920x1080"),
                         [](const auto& info) { return std::string("Screen") + info.param; });

TEST(Runner, NoFrameOfTheGameRunsWhileInTheBackground) {
    TraceRecorder trace;
    // Background at frame 6 and foreground at frame 15 take out frames 6 to 14, nine of the 31,
    // which leaves 22 ticks.
    EXPECT_EQ(runScript("at 0.2 background\nat 0.5 foreground\n", "960x640", 1.0), 0);
    // Frames 0..30 less the ten from 6 to 14 spent in the background.
    EXPECT_EQ(trace.matching({R"("text":"frame")"}).size(), 31u - 9u);
    EXPECT_TRUE(trace.matching({R"("f":10,)", R"("text":"frame")"}).empty());
}

TEST(Runner, APathThatFindsNothingEndsTheRunWithStatusThree) {
    TraceRecorder trace;
    EXPECT_EQ(runScript("at 0.1 tap @nowhere\n", "960x640", 1.0), host::GameHost::kScriptFailed);
}

int runExecutable(const std::string& arguments, const std::string& folder = ".") {
    // The folder is quoted for the shell but the arguments are not: the shell splits them, so
    // paths in them must have no spaces, and '' passes an empty argument.
    const std::string command =
        "cd '" + folder + "' && " + std::string(PANTRY_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Runner, BadOptionsExitWithStatusTwoAndBadScriptsWithThree) {
    TempFolder folder;
    const std::string bad = folder.write("bad.txt", "at 0 tap 1\n");
    EXPECT_EQ(runExecutable("--bogus"), 2);
    EXPECT_EQ(runExecutable("--headless --seconds soon"), 2);
    EXPECT_EQ(runExecutable("--headless --screen 0x10"), 2);
    EXPECT_EQ(runExecutable("--headless --no-render --seconds 0.1 --script " + bad), 3);
    EXPECT_EQ(runExecutable("--no-gl --seconds 0.1 --data " + folder.str()), 0);
}

TEST(Runner, WithoutGlAScriptWithAShotIsRefusedBeforeItStartsAndOneWithoutPlays) {
    TempFolder folder;
    const std::string shot = folder.write("shot.txt", "at 0 tap 10 10\nat 0.1 shot picture.png\n");
    const std::string taps = folder.write("taps.txt", "at 0 tap 10 10\n");
    const std::string data = " --data " + folder.str() + "/data";
    // Status 2 and not 3, because the script parses and only clashes with the option. The second
    // script has the same tap and plays, so the shot is what gets the first refused.
    EXPECT_EQ(runExecutable("--no-gl --seconds 0.2 --script " + shot + data), 2);
    EXPECT_EQ(runExecutable("--no-gl --seconds 0.2 --script " + taps + data), 0);
}

// A root that is not the game's is refused before anything runs: no trace is even begun. An
// empty root reads names as they stand: from the APK's assets on Android, here from the current
// folder.
TEST(Runner, AResourceRootWithoutTheFirstSceneFileIsABadValue) {
    TempFolder folder;
    const std::string file = folder.write("file.txt", "not a folder");
    folder.write("empty/.keep", "");
    folder.write("misplaced/splashLandOrlaby.csb", "");
    folder.write("game/scenes/splashLandOrlaby.csb", "");
    // Writing a file below it makes splashLandOrlaby.csb a folder, so a check for the name alone
    // would accept this root.
    folder.write("folderly/scenes/splashLandOrlaby.csb/inner", "");
    const struct {
        std::string root;
        int status;
        std::string current = ".";
    } cases[] = {
        {folder.file("missing"), 2},
        {file, 2},
        {folder.file("empty"), 2},
        {folder.file("misplaced"), 2},
        {folder.file("game"), 0},
        {folder.file("folderly"), 2},
        {"''", 2, folder.file("misplaced")},
        {"''", 0, folder.file("game")},
    };
    for (const auto& c : cases) {
        const std::string trace = folder.file("trace.txt");
        // The cases share one trace path, so a trace left by an accepted root would otherwise be
        // taken for the next case's.
        std::filesystem::remove(trace);
        EXPECT_EQ(runExecutable("--headless --no-render --seconds 0.1 --data " + folder.file("data") + " --trace " +
                                trace + " --assets " + c.root,
                                c.current),
                  c.status)
            << c.root << " in " << c.current;
        EXPECT_EQ(std::filesystem::exists(trace), c.status == 0) << c.root << " in " << c.current;
    }
}

}  // namespace
