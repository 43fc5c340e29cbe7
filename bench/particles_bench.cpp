// One frame's update of an emitter with 500 live particles; the target is at most 0.5 ms.
#include "engine/particles/ParticleSystem.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kParticles = 500;
constexpr float kFrame = 1.0f / 30.0f;

// Every setting that costs something is on, so the figure is the busiest case.
eng::ParticleConfig busyEmitter(eng::EmitterMode mode, float life) {
    eng::ParticleConfig c;
    c.emitterMode = mode;
    c.maxParticles = kParticles;
    c.emissionRate = kParticles / life;
    c.life = {life, life * 0.2f};
    c.angle = {90.0f, 180.0f};
    c.positionVarianceX = c.positionVarianceY = 20.0f;
    c.speed = {200.0f, 60.0f};
    c.gravityY = -300.0f;
    c.radialAcceleration = {-50.0f, 20.0f};
    c.tangentialAcceleration = {30.0f, 20.0f};
    c.startRadius = {10.0f, 5.0f};
    c.endRadius = eng::Varied{120.0f, 20.0f};
    c.rotatePerSecond = {90.0f, 30.0f};
    c.startSize = {30.0f, 8.0f};
    c.endSize = eng::Varied{8.0f, 2.0f};
    c.endColor[3] = eng::Varied{0.0f};
    c.startSpin = {0.0f, 180.0f};
    c.endSpin = eng::Varied{360.0f, 180.0f};
    return c;
}

// churn: particles die and are born while measured (a steady pool); otherwise the pool is
// filled in one frame and nobody dies during the run.
void updateFrame(benchmark::State& state, eng::EmitterMode mode, bool churn) {
    eng::ParticleConfig config = busyEmitter(mode, churn ? 1.0f : 1e6f);
    if (!churn) config.emissionRate = kParticles / kFrame;
    auto system = eng::ParticleSystem::create(config, nullptr);
    system->setPosition(480, 320);
    for (int frame = 0; frame < 60; ++frame) system->update(kFrame);
    for (auto _ : state) {
        system->update(kFrame);
        benchmark::DoNotOptimize(system->getParticleCount());
    }
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
}

BENCHMARK_CAPTURE(updateFrame, gravity500, eng::EmitterMode::Gravity, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(updateFrame, radius500, eng::EmitterMode::Radius, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(updateFrame, gravityBirthsAndDeaths, eng::EmitterMode::Gravity, true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
