// The whole game as its scenario plays it (tests/app/traces/WholeGame.script without its
// gallery shots: launch, menus, the ten levels, the photo and home), four ways:
// - headless without drawing, measured from outside: target at least 1000 × real time;
// - the same with no GL context at all (--no-gl): target at least as fast as without drawing;
// - headless drawing every frame, measured from outside: target peak RSS under 150 MB;
// - drawing every frame in this process, timing each frame: target no frame above 16 ms of wall
//   time or CPU on the game's thread, run with LP_NUM_THREADS=2 (the process figure adds
//   llvmpipe's rasteriser threads, the work a phone's GPU would do); once as this machine's
//   disk is, once with every fsync 30 ms slower, as a phone's flash often is.
#include "ChildRun.hpp"
#include "SlowFsync.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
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
#include <map>
#include <numeric>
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

// How the runner draws, headless.
enum class Drawing { EveryFrame, NoRender, NoGl };

std::vector<std::string> runnerArguments(const WholeGame& game, Drawing drawing) {
    std::vector<std::string> arguments = {PANTRY_EXECUTABLE, "--headless", "--script", game.script.string(),
                                          "--data", (game.folder / "data").string()};
    if (drawing == Drawing::NoRender) arguments.push_back("--no-render");
    if (drawing == Drawing::NoGl) arguments.push_back("--no-gl");
    return arguments;
}

void fromOutside(benchmark::State& state, Drawing drawing) {
    const WholeGame game = prepare();
    if (game.gameSeconds <= 0) {
        state.SkipWithError("no recorded whole game");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        fs::remove_all(game.folder / "data");
        const auto run = bench_support::runChild(runnerArguments(game, drawing));
        if (!run) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(run->seconds);
        state.counters["times_real_time"] = game.gameSeconds / run->seconds;
        state.counters["cpu_s"] = run->cpuSeconds;
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["game_s"] = game.gameSeconds;
    state.counters["peak_MB"] = peak;
    fs::remove_all(game.folder);
}

// Times every frame of the game from its start to its end, on the wall clock as well as the
// CPU clocks, as a phone's player feels it: the wait for the next frame is outside, and so a
// frame that waits for the disk or a worker shows. The frames of a screen change (the new
// screen set up, then drawn for the first time in the middle of the fade, its pictures decoded
// and uploaded) and of a photo (its pixels read back, then its answer and the frame that shows
// it) are told apart from the frames of play.
class FrameTimer {
public:
    void frameStarts() {
        threadStart_ = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        processStart_ = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        wallStart_ = std::chrono::steady_clock::now();
    }
    void frameEnds() {
        frames_.push_back({cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart_,
                           cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart_,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_)
                               .count()});
    }
    // In the frame that answers a photo, read back kCaptureAnswerFrames frames before.
    void photoAnswered() {
        label(current() - eng::Engine::kCaptureAnswerFrames, 0, "a photo read back");
        label(current(), 1, "a photo answered and shown");
    }
    void screenChanges(const std::string& name) { label(current(), kFadeFrames, "the screen change to " + name); }

    struct Figures {
        double worstCpuMs = 0, worstCpuInPlayMs = 0, p99CpuMs = 0, worstProcessMs = 0;
        double worstWallMs = 0, worstWallInPlayMs = 0, p99WallMs = 0;
        long worstCpuFrame = 0, worstWallFrame = 0, frames = 0;
        long changeOrPhotoFramesOver16Ms = 0, playFramesOver16Ms = 0;  // by wall time or CPU
        std::vector<std::string> over16Ms;    // "frame N: wall W ms, cpu C ms (what it did)"
        std::vector<std::string> worstFive;  // by wall time, worst first
    };
    Figures figures() const {
        Figures f;
        f.frames = static_cast<long>(frames_.size());
        f.p99CpuMs = percentile99(&Frame::threadMs);
        f.p99WallMs = percentile99(&Frame::wallMs);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            const bool inPlay = !labels_.count(i);
            keepWorst(f.worstCpuMs, f.worstCpuFrame, frame.threadMs, i);
            keepWorst(f.worstWallMs, f.worstWallFrame, frame.wallMs, i);
            if (inPlay) {
                f.worstCpuInPlayMs = std::max(f.worstCpuInPlayMs, frame.threadMs);
                f.worstWallInPlayMs = std::max(f.worstWallInPlayMs, frame.wallMs);
            }
            f.worstProcessMs = std::max(f.worstProcessMs, frame.processMs);
            if (std::max(frame.threadMs, frame.wallMs) > 16.0) {
                ++(inPlay ? f.playFramesOver16Ms : f.changeOrPhotoFramesOver16Ms);
                f.over16Ms.push_back(describe(i));
            }
        }
        std::vector<std::size_t> byWall(frames_.size());
        std::iota(byWall.begin(), byWall.end(), 0);
        const std::size_t five = std::min<std::size_t>(5, byWall.size());
        std::partial_sort(byWall.begin(), byWall.begin() + five, byWall.end(),
                          [this](std::size_t a, std::size_t b) { return frames_[a].wallMs > frames_[b].wallMs; });
        for (std::size_t i = 0; i < five; ++i) f.worstFive.push_back(describe(byWall[i]));
        return f;
    }

private:
    static constexpr int kFadeFrames = 15;

    struct Frame {
        double threadMs, processMs, wallMs;
    };
    std::size_t current() const { return frames_.size(); }
    // The frame and that many after it; the latest label wins.
    void label(std::size_t first, int following, const std::string& what) {
        for (int i = 0; i <= following; ++i) labels_[first + i] = what;
    }
    static double cpuMs(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    static void keepWorst(double& worst, long& worstFrame, double value, std::size_t frame) {
        if (value <= worst) return;
        worst = value;
        worstFrame = static_cast<long>(frame);
    }
    double percentile99(double Frame::*figure) const {
        std::vector<double> sorted;
        for (const Frame& frame : frames_) sorted.push_back(frame.*figure);
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    }
    std::string describe(std::size_t i) const {
        const auto found = labels_.find(i);
        char line[200];
        std::snprintf(line, sizeof line, "frame %zu: wall %.1f ms, cpu %.1f ms (%s)", i, frames_[i].wallMs,
                      frames_[i].threadMs, found == labels_.end() ? "play" : found->second.c_str());
        return line;
    }

    double threadStart_ = 0, processStart_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    std::vector<Frame> frames_;
    std::map<std::size_t, std::string> labels_;  // by frame; none in play
};

std::optional<host::ScriptPlayer> scriptOf(const WholeGame& game) {
    std::ifstream in(game.script);
    std::ostringstream text;
    text << in.rdbuf();
    host::ParsedScript parsed = host::parseScript(text.str());
    if (!std::holds_alternative<std::vector<host::ScriptCommand>>(parsed)) return std::nullopt;
    return host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(std::move(parsed)));
}

// The argument delays every fsync by that many milliseconds: a phone's slow flash.
void BM_WholeGameFramesDrawn(benchmark::State& state) {
    const WholeGame game = prepare();
    bench_support::setFsyncDelay(std::chrono::milliseconds(state.range(0)));
    const long syncsBefore = bench_support::fsyncCalls();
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
            if (line.find(R"("ev":"capture")") != std::string::npos) timer.photoAnswered();
            if (const auto at = line.find(R"("ev":"scene","name":")"); at != std::string::npos)
                timer.screenChanges(line.substr(at + 21, line.find('"', at + 21) - at - 21));
        });
        int status = 0;
        {
            host::GameHost host(options, std::move(script));
            host.observeFrames([&timer](bool starts) { starts ? timer.frameStarts() : timer.frameEnds(); });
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
    bench_support::setFsyncDelay(std::chrono::milliseconds(0));
    state.counters["frames"] = static_cast<double>(figures.frames);
    state.counters["fsyncs"] = static_cast<double>(bench_support::fsyncCalls() - syncsBefore);
    state.counters["worst_wall_ms"] = figures.worstWallMs;
    state.counters["worst_wall_frame"] = static_cast<double>(figures.worstWallFrame);
    state.counters["p99_wall_ms"] = figures.p99WallMs;
    state.counters["worst_wall_ms_in_play"] = figures.worstWallInPlayMs;
    state.counters["worst_cpu_ms"] = figures.worstCpuMs;
    state.counters["worst_cpu_frame"] = static_cast<double>(figures.worstCpuFrame);
    state.counters["p99_cpu_ms"] = figures.p99CpuMs;
    state.counters["worst_cpu_ms_in_play"] = figures.worstCpuInPlayMs;
    state.counters["worst_process_cpu_ms"] = figures.worstProcessMs;
    state.counters["change_or_photo_frames_over_16ms"] = static_cast<double>(figures.changeOrPhotoFramesOver16Ms);
    state.counters["play_frames_over_16ms"] = static_cast<double>(figures.playFramesOver16Ms);
    const std::string run = "fsync +" + std::to_string(state.range(0)) + " ms";
    for (const std::string& line : figures.over16Ms) std::fprintf(stderr, "%s, over 16 ms: %s\n", run.c_str(), line.c_str());
    for (const std::string& line : figures.worstFive) std::fprintf(stderr, "%s, worst wall: %s\n", run.c_str(), line.c_str());
    fs::remove_all(game.folder);
}

BENCHMARK_CAPTURE(fromOutside, noRender, Drawing::NoRender)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK_CAPTURE(fromOutside, noGl, Drawing::NoGl)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK_CAPTURE(fromOutside, drawn, Drawing::EveryFrame)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WholeGameFramesDrawn)->ArgName("fsync_delay_ms")->Arg(0)->Arg(30)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* threads = std::getenv("LP_NUM_THREADS");
    benchmark::AddCustomContext("LP_NUM_THREADS", threads ? threads : "unset (llvmpipe default)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
