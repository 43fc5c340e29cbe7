/*
 * Drives the game frame by frame, from making the app to the exit status. The constructor sets up
 * the engine, and the window waits until the engine asks for a view through openView(). run() then
 * launches the app and, for each frame, takes platform events, then the script's commands, then
 * lets the engine run. Events and script both act through the same touch, key and lifecycle
 * methods, which queue input on the engine or set flags that the loop reads. So what arrives
 * before runOneFrame() can count in that same frame.
 */
#include "host/GameHost.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "engine/java/JniJavaSide.hpp"
#include "engine/net/NetworkActivity.hpp"
#include "engine/net/PromoHost.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/NullRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "host/FrameClock.hpp"
#include "host/JavaSimulation.hpp"
#include "host/NodePath.hpp"
#include "host/QuitSignals.hpp"

#include <cmath>
#include <filesystem>
#include <cstdio>

namespace host {
namespace {

eng::EngineOptions engineOptions(const RunnerOptions& options) {
    eng::EngineOptions result;
    result.headless = options.headless;
    result.resourceRoot = options.assetsDir;
    result.writablePath = options.dataDir;
    return result;
}

}  // namespace

GameHost::GameHost(const RunnerOptions& options, std::optional<ScriptPlayer> script, AppFactory makeApplication)
    : options_(options),
      script_(std::move(script)),
      makeApplication_(std::move(makeApplication)),
      engine_(engineOptions(options)) {
    engine_.setRenderEveryFrame(!options_.noRender);
    if (!options_.promoHost.empty()) eng::setPromoHost(options_.promoHost);
    if (options_.java == "simulated") {
        // The engine takes ownership, so the raw pointer is kept first; it stays null for other
        // settings, and its users check for that.
        auto simulation = std::make_unique<JavaSimulation>(engine_, options_.headless);
        javaSimulation_ = simulation.get();
        engine_.setJava(std::move(simulation));
    } else if (options_.java == "app") {
        engine_.setJava(std::make_unique<eng::JniJavaSide>(engine_.mainThread()));
    }
    engine_.setViewFactory([this](const std::string& name) { return openView(name); });
}

GameHost::~GameHost() {
    // The app goes first, while the window and engine it may use still exist; by member order
    // window_ would go before it. It also puts "exit" after whatever the app traces while closing.
    app_.reset();
    eng::Trace::emit("exit", {{"code", static_cast<std::int64_t>(exitCode_)}});
}

std::unique_ptr<eng::View> GameHost::openView(const std::string& name) {
    const eng::Size screen{static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)};
    auto view = std::make_unique<eng::View>(name, screen);
    // Only the first view gets a window or renderer; a later one is returned bare.
    if (window_ || engine_.renderer()) return view;
    if (options_.noGl) {
        engine_.setRenderer(std::make_unique<eng::NullRenderer>());
        return view;
    }
    window_ = std::make_unique<SdlWindow>();
    // run() sets app_ before launching it, so a view opened during the launch gets the app's own
    // attributes.
    const eng::GLContextAttrs attrs = app_ ? app_->glContextAttrs() : eng::GLContextAttrs{};
    if (!SdlWindow::initVideo(options_.headless) ||
        !window_->open(name, options_.screenWidth, options_.screenHeight, !options_.headless, attrs)) {
        window_.reset();
        return view;
    }
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    auto renderer = std::make_unique<eng::GlRenderer>();
    if (renderer->init()) engine_.setRenderer(std::move(renderer));
    return view;
}

std::int64_t GameHost::lastFrame() const {
    // -1 means no limit. Otherwise 2.5 seconds gives 75, and since run() compares after the frame,
    // frames 0 to 75 run, 76 in all.
    if (!options_.seconds) return -1;
    return static_cast<std::int64_t>(std::llround(*options_.seconds * 30.0));
}

int GameHost::run() {
    // The launch belongs to frame 0.
    eng::Trace::setFrame(0);
    const QuitSignals quitSignals;
    app_ = makeApplication_();
    if (!app_ || !app_->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "pantry-parade: the game did not start\n");
        // Stored as well as returned, because the destructor traces exitCode_.
        return exitCode_ = 1;
    }
    FrameClock clock(options_.headless && !options_.realtime ? FrameClock::Pace::Virtual : FrameClock::Pace::WallTime,
                     [this] { return eng::NetworkActivity::inFlight() > 0 || engine_.isWritingPictures(); });
    for (frame_ = 0;; ++frame_) {
        if (frame_ > 0) clock.waitForNextFrame();
        eng::Trace::setFrame(frame_);
        // Headless too: the platform's notifications (an app's lifecycle) come this way.
        events_.pump(window_.get());
        if (quitSignals.arrived()) quitRequested_ = true;
        if (script_ && !script_->runFrame(frame_, *this)) return exitCode_ = kScriptFailed;
        // In the background only the game's frame is skipped: frames still count, so a script can
        // bring the game back and the time limit still ends the run.
        if (!inBackground_ && engine_.director().isAnimating()) {
            if (frameObserver_) frameObserver_(true);
            runOneFrame();
            if (frameObserver_) frameObserver_(false);
        }
        // Checked after the frame, so the frame in which a quit arrives is still run.
        if (quitRequested_ || engine_.director().hasEnded()) break;
        if (lastFrame() >= 0 && frame_ >= lastFrame()) break;
    }
    engine_.finishWrites();
    return exitCode_;
}

bool GameHost::runOneFrame() {
    if (window_ && !options_.headless) {
        // Read anew each frame, so that a resized window reaches the view before the engine draws.
        int width = 0, height = 0;
        window_->drawableSize(width, height);
        if (eng::View* view = engine_.director().getOpenGLView())
            view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    }
    const bool drawn = engine_.runFrame();
    // Follows the engine's frame, so answers due now are read at the start of the next one. The
    // simulation's timers stand still whenever game frames are skipped.
    if (javaSimulation_) javaSimulation_->advanceFrame();
    if (drawn && window_ && !options_.headless) window_->swap();
    return drawn;
}

void GameHost::touchPixel(eng::Engine::TouchPhase phase, eng::Vec2 pixel) {
    if (javaSimulation_ && javaSimulation_->takesTouch(phase)) return;
    engine_.queueTouch(phase, 0, pixel);
}

void GameHost::touch(Touch phase, eng::Vec2 point) {
    const eng::View* view = engine_.director().getOpenGLView();
    // Scripts give design coordinates while the engine's queue takes pixels; with no view the
    // point passes unchanged.
    const eng::Vec2 pixel = view ? view->designToScreen(point) : point;
    // Indexed by the value of Touch, so the order here must match that enum's.
    static constexpr eng::Engine::TouchPhase phases[] = {eng::Engine::TouchPhase::Began,
                                                         eng::Engine::TouchPhase::Moved,
                                                         eng::Engine::TouchPhase::Ended};
    touchPixel(phases[static_cast<int>(phase)], pixel);
}

void GameHost::backKey() { engine_.queueBackKey(); }

void GameHost::background() {
    // Repeated calls do nothing, so the app gets its background and foreground calls strictly in
    // turn.
    if (inBackground_) return;
    inBackground_ = true;
    eng::Trace::emit("lifecycle", {{"state", std::string("background")}});
    engine_.finishWrites();
    if (app_) app_->applicationDidEnterBackground();
}

void GameHost::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    eng::Trace::emit("lifecycle", {{"state", std::string("foreground")}});
    if (app_) app_->applicationWillEnterForeground();
}

void GameHost::shot(const std::string& file) {
    engine_.captureScreen([](bool, const std::string&) {}, std::filesystem::absolute(file).string());
}

void GameHost::quit() { quitRequested_ = true; }

void GameHost::java(const std::string& text) { eng::deliverFromJava(text); }

std::optional<eng::Vec2> GameHost::resolve(const std::string& path) {
    // Looked up at the time of the call, so the answer holds only for the scene running now; no
    // scene or no match gives nothing.
    const eng::Scene* scene = engine_.director().getRunningScene();
    const eng::Node* node = scene ? findByPath(*scene, path) : nullptr;
    if (!node) return std::nullopt;
    return worldCentreOf(*node);
}

}  // namespace host
