// The application object the hosts start; for now it runs the demo scene.
#include "app/DemoScene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Engine.hpp"

namespace {

class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Engine& engine = *eng::Engine::current();
        eng::Director& director = engine.director();
        // A view set beforehand is kept, so one is created just when the director has none.
        if (!director.getOpenGLView()) director.setOpenGLView(engine.createView("thisGame"));
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            engine.files().addSearchPath(path);
        // The search paths above must be in place first, because the scene loads its pictures by
        // short names while it is being created.
        director.runWithScene(DemoScene::createScene());
        return true;
    }
    void applicationDidEnterBackground() override { eng::Engine::current()->director().stopAnimation(); }
    void applicationWillEnterForeground() override { eng::Engine::current()->director().startAnimation(); }
};

}  // namespace

// The linker accepts a single definition of this factory, so this file and app/main.cpp cannot go
// into the same program.
std::unique_ptr<eng::Application> eng::createApplication() { return std::make_unique<DemoApplication>(); }
