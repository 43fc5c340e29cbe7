// The window idle on the main menu for 10 s of wall time: it must hold 30 frames a second and
// sleep between frames rather than spin a core. Beside it the same run headless on wall time,
// which draws the same frames offscreen, and without drawing, which leaves the frame loop alone:
// the window's CPU use should be the drawing's, the loop's next to nothing.
#include "GameRun.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kSeconds = 10.0;

void idleMenu(benchmark::State& state, const std::vector<std::string>& mode) {
    const auto options = bench_support::gameOptions(state, mode.empty());
    if (!options) return;
    const std::string data = (std::filesystem::temp_directory_path() / "pantry-window-bench").string();
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--seconds", std::to_string(kSeconds), "--data", data};
    arguments.insert(arguments.begin() + 1, mode.begin(), mode.end());
    for (auto _ : state) {
        const auto run = bench_support::timedRun(state, arguments, *options);
        if (!run) break;
        state.counters["fps"] = kSeconds * 30.0 / run->seconds;
        state.counters["cpu_cores"] = run->cpuSeconds / run->seconds;
        state.counters["peak_MB"] = run->peakMegabytes;
    }
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(idleMenu, window, std::vector<std::string>{})
    ->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleMenu, headlessOnWallTime, std::vector<std::string>{"--headless", "--realtime"})
    ->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleMenu, loopAlone, std::vector<std::string>{"--headless", "--realtime", "--no-render"})
    ->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
