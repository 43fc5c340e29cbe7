// Headless runs that talk to a server: the clock keeps to wall time while a transfer is on its
// way, so the promotion flow shows in the trace as it would on a device.
#include "LoopbackServer.hpp"
#include "host/GameHost.hpp"
#include "support/ChildProcess.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using testing_support::TempFolder;
using testing_support::TraceRecorder;
using Frames = std::vector<std::int64_t>;

// The sample promotion server of tools/, on a free loopback port, for the life of the object.
class PromoServer {
public:
    PromoServer()
        : server_({"python3", PANTRY_SOURCE_DIR "/tools/promo-server/promo_server.py", "--port", "0"}, readOutput()) {
        // "serving ... (run the game with --promo-host 127.0.0.1:PORT)"
        const std::string line = server_.readLine().value_or("");
        const std::string option = "--promo-host ";
        if (const auto at = line.find(option); at != std::string::npos)
            host_ = line.substr(at + option.size(), line.find(')', at) - at - option.size());
    }
    const std::string& host() const { return host_; }

private:
    static testing_support::ChildProcess::Options readOutput() {
        testing_support::ChildProcess::Options options;
        options.readOutput = true;
        return options;
    }

    testing_support::ChildProcess server_;
    std::string host_;
};

// The whole game, headless; returns the wall time the run took.
double launch(const TempFolder& data, double seconds, const std::string& promoHost, bool realtime = false) {
    host::RunnerOptions options = testing_support::headlessOptions(seconds, data);
    options.realtime = realtime;
    options.promoHost = promoHost;
    const auto start = std::chrono::steady_clock::now();
    {
        host::GameHost game(options, std::nullopt);
        EXPECT_EQ(game.run(), 0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr std::int64_t kSplashFrame = 12;
constexpr std::int64_t kMainMenuFrame = 192;

TEST(NetworkPacedRun, ThePromotionFlowLandsDuringTheSplash) {
    PromoServer server;
    ASSERT_FALSE(server.host().empty()) << "the promotion server did not start";
    TraceRecorder trace;
    TempFolder data;
    launch(data, 8.0, server.host());

    const auto duringSplash = [&](std::initializer_list<std::string> pieces) {
        const Frames frames = trace.framesOf(pieces);
        EXPECT_FALSE(frames.empty()) << *pieces.begin();
        return !frames.empty() && frames.front() > kSplashFrame && frames.front() < kMainMenuFrame;
    };
    EXPECT_TRUE(duringSplash({R"("ev":"http")", "start_universal_landscape.txt", R"("status":200)"}));
    EXPECT_TRUE(duringSplash({R"("ev":"http")", "back_exit.xml", R"("status":200)"}));
    EXPECT_TRUE(duringSplash({R"("key":"rulesMetaResponce","value":"switch1=)"}));
    EXPECT_TRUE(duringSplash({R"("key":"rulesExitMetaResponce","value":"<ids>)"}));
    EXPECT_TRUE(duringSplash({R"("ev":"download")", "exitImage.png", R"("ok":true)"}));
    EXPECT_TRUE(duringSplash({R"("key":"downloadExitImageComplete","value":true)"}));
    EXPECT_TRUE(duringSplash({R"("key":"exitImagePath")", "exitImage.png"}));
    EXPECT_TRUE(std::filesystem::exists(data.file("exitImage.png")));
}

TEST(NetworkPacedRun, AStalledFeedKeepsTheClockToWallTime) {
    loopback::LoopbackServer server;
    server.route("/orlaby_extra/universal/start_universal_landscape.txt",
                 loopback::answer(200, "", loopback::Fault::Stall));
    const std::string host = server.url("").substr(std::string("http://").size());
    TraceRecorder trace;
    TempFolder data;
    // The feeds go out at the splash and stay unanswered to the end of the run.
    const double seconds = launch(data, 1.0, host);
    EXPECT_GE(seconds, (30 - kSplashFrame - 1) / 30.0);
    EXPECT_EQ(trace.framesOf({R"("ev":"exit")"}), Frames{30});
}

TEST(NetworkPacedRun, RealtimeFollowsWallTimeWithoutNetwork) {
    TempFolder data;
    TraceRecorder trace;
    EXPECT_GE(launch(data, 0.5, {}, true), 14.5 / 30.0);
}

}  // namespace
