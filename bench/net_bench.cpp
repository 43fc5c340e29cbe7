// Feed round trips against a loopback server: our HTTP client versus curl's command-line tool.
#include "LoopbackServer.hpp"

#include "engine/base/MainThreadQueue.hpp"
#include "engine/net/HttpClient.hpp"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// Times one HTTP GET of a small feed in two ways, through the engine's client and by spawning the
// curl program for each request. Both benchmarks take their address from one shared loopback
// server and pass a single round trip as a callable to a common timing loop, which reports manual
// time and a median. The callable returns whether the request succeeded.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int requestCount = 100;
constexpr const char* feedPath = "/orlaby_extra/universal/start_universal_landscape.txt";
const char* const feedBody =
    "a=on|b=off|useCase=1|load=5|show=1|apps=com.a,com.b,com.c,com.d|"
    "thumb=http://127.0.0.1/newImage.png|ad=com.e|adImage=http://127.0.0.1/adImage.png";

loopback::LoopbackServer& feedServer() {
    static loopback::LoopbackServer server;
    // The comma expression yields true after registering the route, so the static's one-time
    // initialisation adds it on the first call only, however many runs ask for the server.
    static const bool routed = (server.route(feedPath, loopback::answer(200, feedBody)), true);
    (void)routed;
    return server;
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Every iteration is one round trip; the median goes next to Google Benchmark's mean.
template <typename RoundTrip>
void measureRoundTrips(benchmark::State& state, RoundTrip roundTrip) {
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!roundTrip()) state.SkipWithError("request failed");
        // Taken before the sample is stored, so growth of the vector is not timed.
        const auto elapsed = Clock::now() - start;
        samples.push_back(milliseconds(elapsed));
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    // Only the middle element has to be in its sorted place: with 100 samples that is index 50,
    // the 51st smallest. At least one sample is needed.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
}

// From get() until the callback has run in a main-thread drain (spinning, not frame-paced).
bool fetchOnce(eng::MainThreadQueue& queue, eng::HttpClient& client, const std::string& url) {
    bool succeeded = false;
    bool answered = false;
    // The callback writes to this function's locals by reference, which holds because the loop
    // below does not return before it has run.
    client.get(url, "Get Response", [&](const eng::HttpResponse& response) {
        answered = true;
        succeeded = response.succeeded && response.statusCode == 200;
    });
    while (!answered) {
        queue.drain();
        std::this_thread::yield();
    }
    return succeeded;
}

void HttpClientRoundTrip(benchmark::State& state) {
    // Declared before the client, so it is destroyed after it.
    eng::MainThreadQueue queue;
    const std::string url = feedServer().url(feedPath);
    auto client = std::make_unique<eng::HttpClient>();
    const bool freshClientEachTime = state.range(0) != 0;
    measureRoundTrips(state, [&] {
        // A fresh client starts its worker and opens a new connection, as the CLI must.
        if (freshClientEachTime) client = std::make_unique<eng::HttpClient>();
        return fetchOnce(queue, *client, url);
    });
}
BENCHMARK(HttpClientRoundTrip)->ArgName("fresh")->Arg(0)->Arg(1)->Iterations(requestCount)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void CurlCommandLineRoundTrip(benchmark::State& state) {
    std::string url = feedServer().url(feedPath);
    char curl[] = "curl", silent[] = "-s", output[] = "-o", devNull[] = "/dev/null";
    // posix_spawnp wants mutable strings and a closing null, hence the char arrays; url must
    // outlive every spawn.
    char* arguments[] = {curl, silent, output, devNull, url.data(), nullptr};
    measureRoundTrips(state, [&] {
        pid_t child = 0;
        if (posix_spawnp(&child, "curl", nullptr, nullptr, arguments, environ) != 0) return false;
        int status = 0;
        // Waiting reaps the child and puts curl's whole life, from spawn to exit, into the sample.
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    });
}
BENCHMARK(CurlCommandLineRoundTrip)->Iterations(requestCount)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
