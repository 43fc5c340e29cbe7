// A level's set-up: from its createScene to its first drawn frame, beside the bare decode of the
// pictures that frame shows and the bare parse of the level's scene files, interleaved in one
// run. Targets: at most 150 ms, and at most 1.2 × (decode + parse). The level's pictures are
// found in its first frame, so the figures follow each level as it is built; scene files a level
// names that do not exist yet are left out of the bare parse (they cannot be parsed by either).
#include "engine/editor/SceneReader.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "app/GameRoutes.hpp"
#include "core/Routes.hpp"
#include "support/OffscreenGl.hpp"
#include "support/TempFolder.hpp"

#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"};

// The scene files each level loads while it is set up, its exit dialog's included.
std::vector<std::string> sceneFilesOf(int level) {
    switch (level) {
    case 1:
        return {"party.csb", "party_girl1.csb", "party_Curtains.csb", "party_tv.csb", "indication.csb",
                "party_Btns.csb", "exitMenu.csb"};
    case 2: return {"Shopping.csb", "ShoppingBack.csb", "ShoppingGirl.csb", "HandAni2.csb", "exitMenu.csb"};
    case 3: return {"dressUp.csb", "girl2forDressUp.csb", "dressUpGirlBtns.csb"};
    case 4: return {"pizzaMaking.csb", "pizza_girl1.csb", "pizza_girl2.csb", "pizza_Curtains.csb", "exitMenu.csb"};
    case 5: return {"nuggetsMaking.csb", "party_girl2.csb", "pizza_Curtains.csb", "indication.csb", "exitMenu.csb"};
    case 6:
        return {"cupcakeMaking.csb", "cupcakemakingBack.csb", "cupcakemakingGirl1.csb", "cupcakemakingGirl2.csb",
                "cupcakemakingjuicer.csb", "exitMenu.csb"};
    case 7:
        return {"juicemaking.csb", "juicemakingBack.csb", "juicemakingGirl1.csb", "juicemakingGirl2.csb",
                "juicemakingCuttingfruit.csb", "juiceMakingjuicer.csb", "exitMenu.csb"};
    case 8:
        return {"cleaning.csb", "cleaning_girl.csb", "pizza_Curtains.csb", "indication.csb", "exitMenu.csb"};
    case 9:
        return {"dishwashing.csb", "dishwashingcrockery.csb", "dishwashingSoap.csb", "pizza_Curtains.csb",
                "exitMenu.csb"};
    case 10:
        return {"eating.csb", "eating_girl1.csb", "eating_girl2.csb", "eating_girl1_sitting.csb",
                "eating_girl2_sitting.csb", "exitMenu.csb", "levelUpMenu.csb"};
    default: return {};
    }
}

class Game {
public:
    Game() : engine_(eng::EngineOptions{true, PANTRY_SOURCE_DIR "/assets", data_.str()}) {
        for (const char* path : kSearchPaths) engine_.files().addSearchPath(path);
        installGameRoutes();
        engine_.store().setBool("soundState", true);
        engine_.store().setBool("effectState", true);
        auto renderer = std::make_unique<eng::GlRenderer>();
        if (renderer->init()) engine_.setRenderer(std::move(renderer));
        engine_.director().runWithScene(eng::Scene::create());
        engine_.runFrame();
    }

    bool canDraw() const { return engine_.renderer() != nullptr; }
    eng::Engine& engine() { return engine_; }

    // Nothing of the last level is left: its scene is gone and no scene file is remembered.
    void clear() {
        engine_.director().replaceScene(eng::Scene::create());
        engine_.runFrame();
        eng::SceneReader::purgeCache();
        engine_.textures().removeAllTextures();
    }

    // The level from its createScene to its first frame, drawn and finished on the GPU.
    double setUp(int level) {
        const Clock::time_point start = Clock::now();
        engine_.director().replaceScene(routes::level(level));
        engine_.runFrame();
        benchmark::DoNotOptimize(engine_.renderer()->readPixels(1, 1));
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // The picture files the running scene shows.
    std::set<std::string> picturesShown() {
        std::set<std::string> pictures;
        engine_.director().getRunningScene()->forEachInDrawOrder([&](eng::Node& node) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(&node); sprite && sprite->getTexture())
                pictures.insert(sprite->getTexture()->path());
            if (auto* particles = dynamic_cast<eng::ParticleSystem*>(&node);
                particles && !particles->config().texture.empty())
                pictures.insert(engine_.files().fullPathFor(particles->config().texture));
        });
        pictures.erase("");
        return pictures;
    }

    std::vector<std::string> existingFiles(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            if (const std::string path = engine_.files().fullPathFor(name); !path.empty()) paths.push_back(path);
        return paths;
    }

private:
    testing_support::TempFolder data_;
    eng::Engine engine_;
};

std::optional<Game>& game() {
    static std::optional<Game> instance;
    return instance;
}

// Decoding with SDL_image and parsing with jansson alone, nothing else.
double bareLoad(const std::set<std::string>& pictures, const std::vector<std::string>& sceneFiles) {
    const Clock::time_point start = Clock::now();
    for (const std::string& picture : pictures) SDL_FreeSurface(IMG_Load(picture.c_str()));
    for (const std::string& file : sceneFiles) {
        json_error_t error;
        json_decref(json_load_file(file.c_str(), 0, &error));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LevelSetUp(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Game& g = *game();
    if (!g.canDraw()) {
        state.SkipWithError("no renderer");
        return;
    }
    g.clear();
    g.setUp(level);
    const std::set<std::string> pictures = g.picturesShown();
    const std::vector<std::string> sceneFiles = g.existingFiles(sceneFilesOf(level));
    double setUpSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        g.clear();
        const double seconds = g.setUp(level);
        state.SetIterationTime(seconds);
        setUpSeconds += seconds;
        bareSeconds += bareLoad(pictures, sceneFiles);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareSeconds / runs * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? setUpSeconds / bareSeconds : 0.0;
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["scene_files"] = static_cast<double>(sceneFiles.size());
}

BENCHMARK(BM_LevelSetUp)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->ArgName("level")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // One screen for the whole run; the game goes before it.
    const testing_support::OffscreenGl screen(960, 640);
    game().emplace();
    benchmark::RunSpecifiedBenchmarks();
    game().reset();
    benchmark::Shutdown();
    return 0;
}
