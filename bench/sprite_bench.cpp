// The bunnymark through the whole engine path (scene graph, per-frame movement, renderer, one
// pixel read back), beside the raw GL limit of gl_limit.cpp in the same run. Targets: frame time
// at most 1.3 × the limit's; the engine's CPU work (traversal, transforms, batching) at most
// 100 ns a sprite.
#include "Bunnies.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/OffscreenGl.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

// Arguments: the number of sprites; whether every other one has a higher global z-order, which
// makes the renderer sort them (still one draw call: the runs join after sorting).
void BM_EngineBunnymark(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool mixedZ = state.range(1) != 0;
    eng::GlRenderer renderer;
    if (!renderer.init()) {
        state.SkipWithError("no renderer");
        return;
    }
    const std::vector<unsigned char> picture = bunnies::picture();
    const std::shared_ptr<eng::Texture> texture = eng::Texture::fromPixels(bunnies::kSide, bunnies::kSide, picture.data());
    std::vector<bunnies::Bunny> bunnies = bunnies::scatter(count);
    eng::Node root;
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* sprite = root.add(eng::Sprite::createWithTexture(texture));
        sprite->setColor({bunnies[i].tint.r, bunnies[i].tint.g, bunnies[i].tint.b});
        sprite->setOpacity(bunnies[i].tint.a);
        if (mixedZ) sprite->setGlobalZOrder(static_cast<float>(i % 2));
        sprites.push_back(sprite);
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration engineCpu{};
    const eng::Size design(bunnies::kScreenWidth, bunnies::kScreenHeight);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            bunnies::step(bunnies[i]);
            sprites[i]->setPosition(bunnies[i].x, bunnies[i].y);
        }
        renderer.beginFrame(bunnies::kScreenWidth, bunnies::kScreenHeight, design);
        const Clock::time_point start = Clock::now();
        root.visit(renderer, {});
        renderer.sortAndBatch();
        engineCpu += Clock::now() - start;
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.readPixels(1, 1));
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ns_per_sprite"] =
        std::chrono::duration<double, std::nano>(engineCpu).count() / (frames * count);
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
}

BENCHMARK(BM_EngineBunnymark)
    ->ArgsProduct({{1'000, 10'000}, {0, 1}})
    ->ArgNames({"sprites", "mixedZ"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // llvmpipe's rasteriser threads decide the GL side; both benchmarks run with the same count.
    const char* threads = std::getenv("LP_NUM_THREADS");
    benchmark::AddCustomContext("LP_NUM_THREADS", threads ? threads : "unset (llvmpipe default)");
    // One context for the whole run, made before any benchmark touches GL.
    const testing_support::OffscreenGl screen(bunnies::kScreenWidth, bunnies::kScreenHeight);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
