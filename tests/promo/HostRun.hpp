// The real host, headless, running one plain screen that carries a promotion layer, driven by a
// runner script: for what only a whole run shows (the exit status, the drawn screen).
#pragma once

#include "host/GameHost.hpp"
#include "host/Script.hpp"
#include "promo/Promotion.hpp"

#include "engine/platform/Application.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace promo_test {

// Covers the screen with the layer under test.
using Cover = std::function<void(eng::Layer& screen)>;

// The game's start-up, with a plain screen in place of the policy scene.
class CoveredScreenApp : public eng::Application {
public:
    explicit CoveredScreenApp(Cover cover) : cover_(std::move(cover)) {}
    ~CoveredScreenApp() override { Promotion::destroyInstance(); }

    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        eng::Director& director = engine.director();
        director.setOpenGLView(engine.createView("promotionRun"));
        director.getOpenGLView()->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::ExactFit);
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            engine.files().addSearchPath(path);
        auto scene = eng::Scene::create();
        cover_(*scene->add(eng::Layer::create()));
        director.runWithScene(std::move(scene));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    Cover cover_;
};

// The run's exit status; the host's trace goes to the current trace sink.
inline int runHost(host::RunnerOptions options, const std::string& script, Cover cover) {
    options.headless = true;
    options.assetsDir = PANTRY_SOURCE_DIR "/assets";
    host::ParsedScript parsed = host::parseScript(script);
    if (const auto* error = std::get_if<host::ScriptError>(&parsed)) {
        ADD_FAILURE() << "script line " << error->line << ": " << error->message;
        return -1;
    }
    host::GameHost game(options, host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(std::move(parsed))),
                        [cover] { return std::make_unique<CoveredScreenApp>(cover); });
    return game.run();
}

}  // namespace promo_test
