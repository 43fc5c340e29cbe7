// How the benchmarks that run the game as a child start it: headless, or in a window on the
// desktop's display or else on an X server of their own.
#pragma once

#include "ChildRun.hpp"
#include "support/ChildProcess.hpp"
#include "support/VirtualDisplay.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bench_support {

// Nothing, and the benchmark skipped, when a window is wanted and there is neither a display
// nor Xvfb.
inline std::optional<testing_support::ChildProcess::Options> gameOptions(benchmark::State& state, bool window) {
    testing_support::ChildProcess::Options options;
    if (!window) {
        options.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
        return options;
    }
    // Started on first use; it ends with the benchmark program.
    static std::optional<testing_support::VirtualDisplay> own;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        if (!own) own.emplace();
        display = own->name();
    }
    if (display.empty()) {
        state.SkipWithError("no display and no Xvfb for the window");
        return std::nullopt;
    }
    options.environment = {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}};
    options.unset = {"SDL_VIDEODRIVER"};
    return options;
}

// One run whose wall time is the iteration's; nothing, and the benchmark skipped, on failure.
inline std::optional<ChildRun> timedRun(benchmark::State& state, const std::vector<std::string>& arguments,
                                        const testing_support::ChildProcess::Options& options) {
    auto run = runChild(arguments, options);
    if (!run) {
        state.SkipWithError("the game did not run");
        return std::nullopt;
    }
    state.SetIterationTime(run->seconds);
    return run;
}

}  // namespace bench_support
