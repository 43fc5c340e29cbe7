// A frame that writes 10,000 settings, then the end-of-frame flush (target: 10 ms at most).
#include "engine/store/KeyValueStore.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWritesPerFrame = 10'000;

// The argument is how many distinct keys the writes go to: a few settings written over and over,
// or every write a key of its own (the biggest file).
void BM_TenThousandWritesThenFlush(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const fs::path folder = pattern;
    const int distinctKeys = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < distinctKeys; ++i) keys.push_back("setting" + std::to_string(i));

    eng::KeyValueStore store((folder / "settings.json").string());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kWritesPerFrame; ++i) {
            const std::string& key = keys[static_cast<size_t>(i % distinctKeys)];
            switch (i % 4) {
            case 0: store.setInt(key, frame + i); break;
            case 1: store.setFloat(key, static_cast<float>(frame) * 0.5f + static_cast<float>(i)); break;
            case 2: store.setBool(key, (frame + i) % 2 == 0); break;
            default: store.setString(key, "frame " + std::to_string(frame)); break;
            }
        }
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    state.counters["fileBytes"] =
        static_cast<double>(fs::file_size(folder / "settings.json"));
    fs::remove_all(folder);
}
BENCHMARK(BM_TenThousandWritesThenFlush)->Arg(100)->Arg(kWritesPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
