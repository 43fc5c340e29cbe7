// The real window under an X server of its own: the mouse is the finger and Esc the back key.
// Skipped, with a message, where the machine has no Xvfb or xdotool (scripts/deps installs both).
#include "engine/editor/SceneReader.hpp"
#include "host/NodePath.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::ChildProcess;
using Clock = std::chrono::steady_clock;

// The centre of the main menu's play button in window pixels (the window is 960 × 640, one
// pixel per design point, y downwards), from the menu's own scene file.
std::pair<int, int> playButtonPixel() {
    testing_support::TestEngine test(PANTRY_SOURCE_DIR "/assets");
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        test.engine().files().addSearchPath(path);
    const auto menu = eng::SceneReader::createNode("main.csb");
    const eng::Node* play = menu ? host::findByPath(*menu, "play") : nullptr;
    if (!play) return {-1, -1};
    const eng::Vec2 centre = host::worldCentreOf(*play);
    return {static_cast<int>(centre.x), static_cast<int>(640.0f - centre.y)};
}

// Reads the trace that the windowed game writes, line by line as they arrive.
class LiveTrace {
public:
    explicit LiveTrace(std::string path) : path_(std::move(path)) {}

    // Waits for a line after the last one found that holds every piece; false after a while.
    bool waitFor(std::initializer_list<std::string> pieces, std::chrono::seconds patience = std::chrono::seconds(30)) {
        const auto deadline = Clock::now() + patience;
        do {
            std::ifstream in(path_);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            for (std::size_t i = next_; i < lines.size(); ++i)
                if (holdsAll(lines[i], pieces)) {
                    next_ = i + 1;
                    return true;
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (Clock::now() < deadline);
        return false;
    }

private:
    static bool holdsAll(const std::string& line, std::initializer_list<std::string> pieces) {
        for (const std::string& piece : pieces)
            if (line.find(piece) == std::string::npos) return false;
        return true;
    }

    std::string path_;
    std::size_t next_ = 0;
};

class WindowedHost : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.available()) GTEST_SKIP() << "no Xvfb here: the windowed host is not tried";
        if (xdotool({"version"}) != 0) GTEST_SKIP() << "no xdotool here: the windowed host is not tried";
    }

    // Runs xdotool against the virtual display; its exit status.
    int xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess::Options options;
        options.environment = {{"DISPLAY", display.name()}};
        options.quiet = true;
        return ChildProcess(arguments, options).wait();
    }

    std::unique_ptr<ChildProcess> startGame() {
        ChildProcess::Options options;
        // A sanitized game reports leaks at its end, but not those of the X11 driver's libraries.
        options.environment = {{"DISPLAY", display.name()},
                               {"SDL_AUDIODRIVER", "dummy"},
                               {"LSAN_OPTIONS", "suppressions=" PANTRY_SOURCE_DIR "/tests/leak-suppressions.txt"}};
        options.unset = {"SDL_VIDEODRIVER"};  // the X11 driver, not the tests' offscreen one
        options.quiet = true;
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{PANTRY_EXECUTABLE, "--seconds", "60", "--data", data.str(), "--trace", tracePath},
            options);
    }

    testing_support::VirtualDisplay display;
    testing_support::TempFolder data;
    std::string tracePath = data.file("trace.jsonl");
};

TEST_F(WindowedHost, TheMouseClicksPlayAndEscOpensTheExitDialog) {
    const auto [x, y] = playButtonPixel();
    ASSERT_GE(x, 0) << "no play button in main.csb";
    auto game = startGame();
    LiveTrace trace(tracePath);

    // The menu takes touches once its fade is over; its title comes in after that.
    ASSERT_TRUE(trace.waitFor({R"("ev":"scene","name":"MainMenu")"}));
    ASSERT_TRUE(trace.waitFor({R"("ev":"anim")", R"("name":"title_in")"}));
    ASSERT_EQ(xdotool({"search", "--sync", "--name", "thisGame", "mousemove", "--window", "%1", std::to_string(x),
                       std::to_string(y), "click", "1"}),
              0);
    ASSERT_TRUE(trace.waitFor({R"("ev":"scene","name":"GamePlaySceneSelection")"}));

    // The exit dialog answers once the selection gives touches back.
    ASSERT_TRUE(trace.waitFor({R"("key":"touchState","value":true)"}));
    ASSERT_EQ(xdotool({"key", "Escape"}), 0);
    EXPECT_TRUE(trace.waitFor({R"("ev":"screen","name":"exitMenu")"}));
    EXPECT_TRUE(trace.waitFor({R"("ev":"anim")", R"("name":"exitIn")"}));

    // SIGTERM, as a session sends at logout, ends the run like a closed window.
    game->terminate();
    EXPECT_EQ(game->wait(), 0);
    EXPECT_TRUE(trace.waitFor({R"("ev":"exit","code":0)"}, std::chrono::seconds(1)));
}

}  // namespace
