/*
 * Launch runs in a fixed order: view, search paths, routes and Java bridge, then the first scene,
 * built once these are in place. Background and foreground events only stop and restart the
 * animation. The destructor tears down the promotion singleton.
 */
#include "app/AppDelegate.hpp"

#include "app/GameRoutes.hpp"

#include "core/NativeBridge.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "menus/Policy.hpp"
#include "menus/Splash.hpp"
#include "promo/Promotion.hpp"

namespace {
constexpr const char* kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"};
}

// Spells out the folder, since the search paths are added only at launch.
std::string AppDelegate::firstSceneFile() { return std::string("scenes/") + Splash::kSceneFile; }

AppDelegate::~AppDelegate() { Promotion::destroyInstance(); }

eng::GLContextAttrs AppDelegate::glContextAttrs() const {
    eng::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    return attrs;
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Engine& engine = *eng::Engine::current();
    eng::Director& director = engine.director();
    // A view that already exists is kept; the resolution call below needs one.
    if (!director.getOpenGLView()) director.setOpenGLView(engine.createView("thisGame"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 30.0);
    director.getOpenGLView()->setDesignResolutionSize(960, 640, eng::ResolutionPolicy::ExactFit);
    for (const char* path : kSearchPaths) engine.files().addSearchPath(path);
    installGameRoutes();
    NativeBridge::instance().listenTo(engine.java());
    auto scene = Policy::createScene();
    // Reset between building and running the scene: Policy::createScene still sees the earlier
    // value, the running scene starts from false.
    engine.store().setBool("isAdLoaded", false);
    director.runWithScene(std::move(scene));
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::current()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::current()->startAnimation(); }
