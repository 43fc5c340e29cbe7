/*
 * Runs the launch from the policy scene through the splash to the main menu and pins the frame of
 * each scene change. The same timeline must hold with no promotion server, with one that answers
 * and with one that stalls, so the network may not delay the start. Two smaller tests cover the
 * sound setting that a launch begins with and a repeated request for the main menu.
 */
#include "LoopbackServer.hpp"
#include "host/GameHost.hpp"
#include "menus/Splash.hpp"
#include "promo/Promotion.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<std::int64_t>;
using testing_support::TempFolder;
using testing_support::TraceRecorder;

// The whole launch, headless, with the game's own application object.
void launch(const TempFolder& data, double seconds, const std::string& promoHost = {}) {
    host::RunnerOptions options = testing_support::headlessOptions(seconds, data);
    options.promoHost = promoHost;
    host::GameHost game(options, std::nullopt);
    EXPECT_EQ(game.run(), 0);
}

// server says whether the launch is told the server's host; fault says how the server treats the
// feed request.
struct Network {
    const char* name;
    bool server;
    loopback::Fault fault;
};

class LaunchTimeline : public ::testing::TestWithParam<Network> {};

TEST_P(LaunchTimeline, PolicyThenSplashThenTheMainMenuSixSecondsLater) {
    TraceRecorder trace;
    TempFolder data;
    loopback::LoopbackServer server;
    const std::string feed = "/orlaby_extra/universal/start_universal_landscape.txt";
    // The route is set in each case; without a server the launch is just not given the host.
    server.route(feed, loopback::answer(200, "1,2,5,1,com.a.b,http://x/a.png,http://x/b.png,1,1", GetParam().fault));
    const std::string host = server.url("").substr(7);  // without "http://"
    // 6.6 s is 198 frames, six more than the menu's arrival at 192.
    launch(data, 6.6, GetParam().server ? host : std::string{});
    EXPECT_EQ(trace.framesOf({R"("ev":"scene","name":"Policy")"}), Frames{0});
    EXPECT_EQ(trace.framesOf({R"("ev":"scene","name":"Splash")"}), Frames{12});
    // Frame 162, one second before the menu at 192.
    EXPECT_EQ(trace.framesOf({R"("text":"load next scene crash")"}), Frames{12 + 150});
    EXPECT_EQ(trace.framesOf({R"("ev":"scene","name":"MainMenu")"}), Frames{12 + 180});
    // A stalled request must leave no status 200 line, so just the answering case expects one.
    const bool answered = GetParam().server && GetParam().fault == loopback::Fault::None;
    EXPECT_EQ(trace.matching({R"("ev":"http")", R"("status":200)"}).empty(), !answered) << "the feed reached the server";
}

INSTANTIATE_TEST_SUITE_P(Networks, LaunchTimeline,
                         ::testing::Values(Network{"none", false, loopback::Fault::None},
                                           Network{"answering", true, loopback::Fault::None},
                                           Network{"stalling", true, loopback::Fault::Stall}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, StartsWithSoundOnWhateverTheLastRunLeft) {
    TempFolder data;
    {
        // The inner block closes this store before the launch opens the same settings file.
        eng::KeyValueStore previous(data.file("settings.json"));
        previous.setBool("soundState", false);
        previous.flush();
    }
    TraceRecorder trace;
    launch(data, 1.0);
    // The splash's sound managers read the state the policy wrote.
    const auto volumes = trace.matching({R"("ev":"music")", R"("op":"volume")"});
    ASSERT_FALSE(volumes.empty());
    // Frame 12 is the splash's scene event, so the last volume must be set there, and at full,
    // despite the stored false.
    EXPECT_NE(volumes.back().find(R"("f":12,)"), std::string::npos) << volumes.back();
    EXPECT_NE(volumes.back().find(R"("volume":1)"), std::string::npos) << volumes.back();
}

TEST(Splash, ASecondRequestForTheMainMenuChangesNothing) {
    TraceRecorder trace;
    testing_support::TestEngine test(PANTRY_SOURCE_DIR "/assets");
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        test.engine().files().addSearchPath(path);
    Splash* splash = test.scene().add(Splash::create());
    splash->loadNextScene();
    test.frame();
    // Comes one frame after the first request, before the splash has had its full time.
    splash->loadNextScene();
    // Two seconds, so that a second menu would have time to appear in the trace.
    test.frames(60);
    EXPECT_EQ(trace.matching({R"("ev":"screen","name":"MainMenu")"}).size(), 1u);
    EXPECT_EQ(trace.matching({"load next scene crash"}).size(), 1u);
    Promotion::destroyInstance();
}

}  // namespace
