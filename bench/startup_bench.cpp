// Start-up: from process start until the first frame has been presented, headless and, when a
// display is there, in a window. The run stops right after frame 0, so its whole life is an
// upper bound of the time to the first frame.
#include "ChildRun.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void startUp(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run for the windowed figure)");
        return;
    }
    const std::string data = (std::filesystem::temp_directory_path() / "pantry-startup-bench").string();
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--seconds", "0", "--data", data};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    double peak = 0;
    for (auto _ : state) {
        const auto run = bench_support::runChild(arguments);
        if (!run) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run->seconds);
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(startUp, headless, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startUp, windowed, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
