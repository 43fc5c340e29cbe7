// Until the game's launch scene exists: a small demo scene of our own.
#include "engine/platform/Application.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/scene/Scene.hpp"

namespace {

class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        eng::Director& director = engine.director();
        if (!director.getOpenGLView()) director.setOpenGLView(engine.createView("thisGame"));
        director.runWithScene(eng::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { eng::Engine::current()->director().stopAnimation(); }
    void applicationWillEnterForeground() override { eng::Engine::current()->director().startAnimation(); }
};

}  // namespace

std::unique_ptr<eng::Application> eng::createApplication() { return std::make_unique<DemoApplication>(); }
