// SIGTERM and SIGINT end a headless run like a closed window: the run ends by itself at once,
// with status 0 and the trace's exit line, whether it draws or not (a tester's timeout, Ctrl+C).
// The run keeps to wall time so its trace arrives line by line; its own end, a minute later, is
// only a safety net.
#include "host/GameHost.hpp"
#include "support/ChildProcess.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;

struct QuitCase {
    const char* name;
    int signal;
    bool draw;
};

constexpr std::int64_t kSplashFrame = 12;
constexpr std::int64_t kOneSecond = 30;

std::int64_t frameOf(const std::string& traceLine) {
    const auto at = traceLine.find(R"("f":)");
    return at == std::string::npos ? -1 : std::stoll(traceLine.substr(at + 4));
}

class QuitSignal : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitSignal, EndsTheHeadlessRunWithItsExitLine) {
    testing_support::TempFolder data;
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--headless", "--realtime", "--seconds", "60",
                                          "--trace",         "-",          "--data",     data.str()};
    if (!GetParam().draw) arguments.push_back("--no-render");
    ChildProcess::Options options;
    options.readOutput = true;
    ChildProcess game(arguments, options);
    ASSERT_TRUE(game.started());

    bool splashShown = false;
    std::string last;
    while (const auto line = game.readLine()) {
        if (!splashShown && line->find(R"("ev":"scene","name":"Splash")") != std::string::npos) {
            splashShown = true;
            kill(game.pid(), GetParam().signal);
        }
        last = *line;
    }
    EXPECT_TRUE(splashShown);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_NE(last.find(R"("ev":"exit","code":0)"), std::string::npos) << last;
    EXPECT_LE(frameOf(last), kSplashFrame + kOneSecond) << last;
}

INSTANTIATE_TEST_SUITE_P(Runs, QuitSignal,
                         ::testing::Values(QuitCase{"TermDrawn", SIGTERM, true}, QuitCase{"IntDrawn", SIGINT, true},
                                           QuitCase{"TermNotDrawn", SIGTERM, false}),
                         [](const auto& info) { return std::string(info.param.name); });

extern "C" void ignoreSignal(int) {}

// A program that hosts a run (a test, a benchmark) can be stopped again once the run is over.
TEST(QuitSignals, TheProcessGetsItsOwnHandlersBackAfterARun) {
    struct sigaction own {}, before {}, after {};
    own.sa_handler = ignoreSignal;
    sigemptyset(&own.sa_mask);
    sigaction(SIGTERM, &own, &before);
    {
        testing_support::TempFolder data;
        host::RunnerOptions options = testing_support::headlessOptions(1.0, data);
        options.noGl = false;  // SDL's video catches the quit signals too
        host::GameHost game(options, std::nullopt);
        EXPECT_EQ(game.run(), 0);
    }
    sigaction(SIGTERM, &before, &after);
    EXPECT_EQ(after.sa_handler, &ignoreSignal);
}

}  // namespace
