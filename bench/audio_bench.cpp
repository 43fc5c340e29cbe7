// Main-thread cost of one frame's worth of effects (50), once their sounds are decoded.
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/ToneFile.hpp"
#include "engine/base/FileUtils.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int effectsPerFrame = 50;

// Writes a short tone to a temporary folder, plays it once to have it decoded, then times batches
// of 50 plays in the given mode.
void playFrameOfEffects(benchmark::State& state, eng::AudioEngine::Mode mode) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "pantry-audio-bench";
    std::filesystem::create_directories(folder / "sounds");
    fixture::writeTone((folder / "sounds" / "pop.wav").string(), 0.5);
    eng::FileUtils files;
    files.setResourceRoot(folder.string());
    files.addSearchPath("sounds");

    // The last argument 0 keeps a driver that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    {
        // The engine's lookup refers to files, which therefore must outlive it. The enclosing
        // block ends the engine before the folder is removed.
        eng::AudioEngine audio(mode, [&files](const std::string& name) {
            return files.fullPathFor(name);
        });
        if (mode == eng::AudioEngine::Mode::Device && !audio.hasDevice()) {
            state.SkipWithError("no audio device");
            return;
        }
        audio.playEffect("pop.wav");  // decodes it
        audio.stopAllEffects();
        for (auto _ : state) {
            for (int i = 0; i < effectsPerFrame; ++i)
                benchmark::DoNotOptimize(audio.playEffect("pop.wav", false, 1.0f, 0.3f, 0.8f));
            // Stopping the effects is kept out of the figure, and each batch starts with none left
            // over from the one before.
            state.PauseTiming();
            audio.stopAllEffects();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_FiftyEffectsOnDevice(benchmark::State& state) {
    playFrameOfEffects(state, eng::AudioEngine::Mode::Device);
}
void BM_FiftyEffectsHeadless(benchmark::State& state) {
    playFrameOfEffects(state, eng::AudioEngine::Mode::Headless);
}

// The limit: 2 ms of main-thread wall time for the 50 effects, audio lock waits included.
BENCHMARK(BM_FiftyEffectsOnDevice)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Without UseRealTime the main thread's CPU time is what counts here, not the wall time.
BENCHMARK(BM_FiftyEffectsHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
