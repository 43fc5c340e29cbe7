// The whole game as its scenario plays it (tests/app/traces/WholeGame.script without its
// gallery shots: launch, menus, the ten levels, the photo and home), three ways:
// - headless without drawing, measured from outside: target at least 1000 × real time;
// - headless drawing every frame, measured from outside: target peak RSS under 150 MB;
// - drawing every frame in this process, timing each frame: target no frame above 16 ms of CPU
//   on the game's thread, run with LP_NUM_THREADS=2 (the process figure adds llvmpipe's
//   rasteriser threads, the work a phone's GPU would do).
#include "ChildRun.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Engine.hpp"
#include "host/GameHost.hpp"
#include "host/Script.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct WholeGame {
    fs::path folder;
    fs::path script;
    double gameSeconds = 0;
};

// The recorded script without its shots, in a scratch folder of this run.
WholeGame prepare() {
    WholeGame game;
    game.folder = fs::temp_directory_path() / ("pantry-whole-game-bench-" + std::to_string(getpid()));
    fs::create_directories(game.folder);
    game.script = game.folder / "whole-game.script";
    std::ifstream in(PANTRY_SOURCE_DIR "/tests/app/traces/WholeGame.script");
    std::ofstream out(game.script);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" shot ") != std::string::npos) continue;
        out << line << '\n';
        if (line.ends_with(" quit")) game.gameSeconds = std::stod(line.substr(3));
    }
    return game;
}

std::vector<std::string> runnerArguments(const WholeGame& game, bool draw) {
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--headless", "--script", game.script.string(),
                                          "--data", (game.folder / "data").string()};
    if (!draw) arguments.push_back("--no-render");
    return arguments;
}

void fromOutside(benchmark::State& state, bool draw) {
    const WholeGame game = prepare();
    if (game.gameSeconds <= 0) {
        state.SkipWithError("no recorded whole game");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        fs::remove_all(game.folder / "data");
        const auto run = bench_support::runChild(runnerArguments(game, draw));
        if (!run) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(run->seconds);
        state.counters["times_real_time"] = game.gameSeconds / run->seconds;
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["game_s"] = game.gameSeconds;
    state.counters["peak_MB"] = peak;
    fs::remove_all(game.folder);
}

// Times every frame from the start of one to the start of the next: a closure posted to the
// main thread runs first in each frame and posts itself for the next. The frames of a screen
// change (the new screen set up, then drawn for the first time in the middle of the fade, its
// pictures decoded and uploaded) and of a photo (its PNG encoded on the game's thread, then the
// picture read back where the screen shows it) are told apart from the frames of play.
class FrameTimer {
public:
    void start(eng::MainThreadQueue& queue) {
        queue_ = &queue;
        queue_->post([this] { tick(); });
    }
    void captureWritten() { label("a photo", 1); }
    void screenChanges(const std::string& name) { label("the screen change to " + name, kFadeFrames); }

    struct Figures {
        double worstMs = 0, worstInPlayMs = 0, p99Ms = 0, worstProcessMs = 0, worstWallMs = 0;
        long worstFrame = 0, framesOver16Ms = 0, framesInPlayOver16Ms = 0, frames = 0;
        std::vector<std::string> over16Ms;  // "frame N: T ms (what it did)"
    };
    Figures figures() const {
        Figures f;
        std::vector<double> sorted;
        for (const Frame& frame : frames_) sorted.push_back(frame.threadMs);
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty()) f.p99Ms = sorted[sorted.size() * 99 / 100];
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.threadMs > f.worstMs) {
                f.worstMs = frame.threadMs;
                f.worstFrame = static_cast<long>(i);
            }
            if (frame.label.empty()) f.worstInPlayMs = std::max(f.worstInPlayMs, frame.threadMs);
            if (frame.threadMs > 16.0) {
                ++(frame.label.empty() ? f.framesInPlayOver16Ms : f.framesOver16Ms);
                char line[160];
                std::snprintf(line, sizeof line, "frame %zu: %.1f ms (%s)", i, frame.threadMs,
                              frame.label.empty() ? "play" : frame.label.c_str());
                f.over16Ms.push_back(line);
            }
            f.worstProcessMs = std::max(f.worstProcessMs, frame.processMs);
            f.worstWallMs = std::max(f.worstWallMs, frame.wallMs);
        }
        f.frames = static_cast<long>(frames_.size());
        return f;
    }

private:
    static constexpr int kFadeFrames = 15;

    struct Frame {
        double threadMs, processMs, wallMs;
        std::string label;  // a screen change or a photo; empty in play
    };
    // The frame in progress and that many after it; the latest label wins.
    void label(std::string what, int frames) {
        label_ = std::move(what);
        labelledFrames_ = frames + 1;
    }
    static double cpuMs(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    void tick() {
        const double thread = cpuMs(CLOCK_THREAD_CPUTIME_ID), process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const auto wall = std::chrono::steady_clock::now();
        if (started_)
            frames_.push_back({thread - lastThread_, process - lastProcess_,
                               std::chrono::duration<double, std::milli>(wall - lastWall_).count(),
                               labelledFrames_ > 0 ? label_ : ""});
        started_ = true;
        if (labelledFrames_ > 0) --labelledFrames_;
        lastThread_ = thread;
        lastProcess_ = process;
        lastWall_ = wall;
        queue_->post([this] { tick(); });
    }

    eng::MainThreadQueue* queue_ = nullptr;
    bool started_ = false;
    std::string label_;      // what the frames from now on do, while labelledFrames_ lasts
    int labelledFrames_ = 0;
    double lastThread_ = 0, lastProcess_ = 0;
    std::chrono::steady_clock::time_point lastWall_;
    std::vector<Frame> frames_;
};

std::optional<host::ScriptPlayer> scriptOf(const WholeGame& game) {
    std::ifstream in(game.script);
    std::ostringstream text;
    text << in.rdbuf();
    host::ParsedScript parsed = host::parseScript(text.str());
    if (!std::holds_alternative<std::vector<host::ScriptCommand>>(parsed)) return std::nullopt;
    return host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(std::move(parsed)));
}

void BM_WholeGameFramesDrawn(benchmark::State& state) {
    const WholeGame game = prepare();
    FrameTimer::Figures figures;
    for (auto _ : state) {
        fs::remove_all(game.folder / "data");
        std::optional<host::ScriptPlayer> script = scriptOf(game);
        if (!script || game.gameSeconds <= 0) {
            state.SkipWithError("no recorded whole game");
            break;
        }
        host::RunnerOptions options;
        options.headless = true;
        options.dataDir = (game.folder / "data").string();
        options.assetsDir = PANTRY_SOURCE_DIR "/assets";
        FrameTimer timer;
        // The game's log lines would bury the figures; new screens and captures are all this
        // needs of the trace.
        eng::setLogEcho(false);
        eng::Trace::setSink([&timer](const std::string& line) {
            if (line.find(R"("ev":"capture")") != std::string::npos) timer.captureWritten();
            if (const auto at = line.find(R"("ev":"scene","name":")"); at != std::string::npos)
                timer.screenChanges(line.substr(at + 21, line.find('"', at + 21) - at - 21));
        });
        int status = 0;
        {
            host::GameHost host(options, std::move(script), [&timer] {
                timer.start(eng::Engine::current()->mainThread());
                return eng::createApplication();
            });
            status = host.run();
        }
        eng::Trace::setSink(nullptr);
        eng::setLogEcho(true);
        if (status != 0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        figures = timer.figures();
    }
    state.counters["frames"] = static_cast<double>(figures.frames);
    state.counters["worst_cpu_ms"] = figures.worstMs;
    state.counters["worst_frame"] = static_cast<double>(figures.worstFrame);
    state.counters["change_or_photo_frames_over_16ms"] = static_cast<double>(figures.framesOver16Ms);
    state.counters["worst_cpu_ms_in_play"] = figures.worstInPlayMs;
    state.counters["play_frames_over_16ms"] = static_cast<double>(figures.framesInPlayOver16Ms);
    state.counters["p99_cpu_ms"] = figures.p99Ms;
    state.counters["worst_process_cpu_ms"] = figures.worstProcessMs;
    state.counters["worst_wall_ms"] = figures.worstWallMs;
    for (const std::string& line : figures.over16Ms) std::fprintf(stderr, "over 16 ms: %s\n", line.c_str());
    fs::remove_all(game.folder);
}

BENCHMARK_CAPTURE(fromOutside, noRender, false)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK_CAPTURE(fromOutside, drawn, true)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WholeGameFramesDrawn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* threads = std::getenv("LP_NUM_THREADS");
    benchmark::AddCustomContext("LP_NUM_THREADS", threads ? threads : "unset (llvmpipe default)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
