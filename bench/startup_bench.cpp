// Start-up: from process start until the first frame has been presented, headless and in a
// window (on the desktop's display, or on an X server of its own). The run stops right after
// frame 0, so its whole life is an upper bound of the time to the first frame.
#include "GameRun.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

void startUp(benchmark::State& state, bool headless) {
    const auto options = bench_support::gameOptions(state, !headless);
    if (!options) return;
    const std::string data = (std::filesystem::temp_directory_path() / "pantry-startup-bench").string();
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--seconds", "0", "--data", data};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    double peak = 0;
    for (auto _ : state) {
        const auto run = bench_support::timedRun(state, arguments, *options);
        if (!run) break;
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(startUp, headless, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startUp, windowed, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
