// Start-up: from process start until the first frame has been presented, headless and, when a
// display is there, in a window. The run stops right after frame 0, so its whole life is an
// upper bound of the time to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double runOnce(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double>(end - start).count();
}

void startUp(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run for the windowed figure)");
        return;
    }
    const std::string data = (std::filesystem::temp_directory_path() / "pantry-startup-bench").string();
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--seconds", "0", "--data", data};
    if (headless) arguments.insert(arguments.begin() + 1, "--headless");
    for (auto _ : state) {
        const double seconds = runOnce(arguments);
        if (seconds < 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(startUp, headless, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(startUp, windowed, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
