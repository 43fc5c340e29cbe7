// 5,000 nodes each running a forever-repeating chain of eased actions: the update of one frame
// (target: 1 ms at most).
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Scene.hpp"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<eng::RepeatForever> bobbing(int index) {
    using namespace eng;
    // Lengths differ per node so that rounds end on different frames, as on a busy screen.
    const float seconds = 0.4f + 0.1f * static_cast<float>(index % 7);
    return RepeatForever::create(sequence(
        Ease::create(MoveBy::create(seconds, {12.0f, 8.0f}), easing::sineInOut),
        Ease::create(ScaleTo::create(seconds, 1.2f), easing::backOut),
        Ease::create(MoveBy::create(seconds, {-12.0f, -8.0f}), easing::bounceOut),
        Ease::create(ScaleTo::create(seconds, 1.0f), easing::exponentialInOut), DelayTime::create(0.2f)));
}

// Whole frames without a renderer: posted closures, input, the scheduler's step, deletes.
void BM_FrameUpdateOfAnimatedNodes(benchmark::State& state) {
    eng::setLogEcho(false);
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine engine(options);
    auto scene = eng::Scene::create();
    eng::Scene* running = scene.get();
    engine.director().runWithScene(std::move(scene));
    engine.runFrame();
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        eng::Node* node = running->add(eng::Node::create());
        node->setPosition(static_cast<float>(i % 96) * 10.0f, static_cast<float>(i / 96) * 10.0f);
        node->runAction(bobbing(i));
    }
    engine.runFrame();  // every action has begun
    for (auto _ : state) engine.runFrame();
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FrameUpdateOfAnimatedNodes)->Arg(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
