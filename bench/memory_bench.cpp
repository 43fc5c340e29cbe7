// Memory while drawing: the rendered main menu and levels 3, 4, 5 and 9, idle for 10 s and for 60 s of
// game time, each a run of its own. Targets: peak RSS at most 150 MB on any screen, and at most 5 MB
// more after 60 s than after 10 s (what grows with every frame would get the game killed).
#include "ChildRun.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* script;    // how the run gets there
    double arrivalSeconds;  // game time by which the screen is up
};

// The main menu is up after the splash; a level once the selection takes touches.
const Screen kMainMenu{"", 7.0};
const Screen kPizza{"at 7 tap @play\nat 11 tap @btns/4\n", 12.0};
const Screen kNuggets{"at 7 tap @play\nat 11 tap @btns/5\n", 12.0};
const Screen kDressUp{"at 7 tap @play\nat 11 tap @btns/3\n", 12.0};
const Screen kDishWashing{"at 7 tap @play\nat 11 tap @btns/9\n", 12.0};

std::optional<bench_support::ChildRun> runFor(const Screen& screen, double seconds, const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << screen.script;
    return bench_support::runChild({PANTRY_EXECUTABLE, "--headless", "--seconds",
                                    std::to_string(screen.arrivalSeconds + seconds), "--script", script.string(),
                                    "--data", data.string(), "--trace", (folder / "trace.jsonl").string()});
}

void idleScreen(benchmark::State& state, const Screen& screen) {
    const fs::path folder = fs::temp_directory_path() / ("pantry-memory-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (auto _ : state) {
        const auto shortRun = runFor(screen, 10.0, folder);
        const auto longRun = runFor(screen, 60.0, folder);
        if (!shortRun || !longRun) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(longRun->seconds);
        state.counters["peak10s_MB"] = shortRun->peakMegabytes;
        state.counters["peak60s_MB"] = longRun->peakMegabytes;
        state.counters["growth_MB"] = longRun->peakMegabytes - shortRun->peakMegabytes;
    }
    fs::remove_all(folder);
}

BENCHMARK_CAPTURE(idleScreen, mainMenu, kMainMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleScreen, dressUp, kDressUp)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleScreen, pizza, kPizza)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleScreen, nuggets, kNuggets)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(idleScreen, dishWashing, kDishWashing)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
