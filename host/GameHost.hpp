// Runs the game for the desktop window or the headless runner: the frame loop, the script,
// the trace and the app's lifecycle.
#pragma once

#include "engine/platform/Application.hpp"
#include "engine/platform/Engine.hpp"
#include "host/RunnerOptions.hpp"
#include "host/ScriptPlayer.hpp"
#include "host/SdlEventPump.hpp"
#include "host/SdlWindow.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace host {

class JavaSimulation;

class GameHost : public ScriptTarget, public PlatformInput {
public:
    // Exit statuses besides 0.
    static constexpr int kScriptFailed = 3;

    using AppFactory = std::function<std::unique_ptr<eng::Application>()>;

    // The factory makes the application object once the engine exists (the game's by default).
    GameHost(const RunnerOptions& options, std::optional<ScriptPlayer> script,
             AppFactory makeApplication = eng::createApplication);
    ~GameHost() override;

    // Runs until the game ends, the script quits or the time is up; returns the exit status.
    int run();
    // Told as each frame of the game starts (true) and once it is done (false): the script's
    // own work and the wait for the next frame fall outside. For benchmarks that time frames.
    void observeFrames(std::function<void(bool starts)> observer) { frameObserver_ = std::move(observer); }

    // ScriptTarget, and PlatformInput's calls of the same names
    void touch(Touch phase, eng::Vec2 point) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    void shot(const std::string& file) override;
    void quit() override;
    void java(const std::string& text) override;
    std::optional<eng::Vec2> resolve(const std::string& path) override;
    // PlatformInput; a simulated ad may take the touch.
    void touchPixel(eng::Engine::TouchPhase phase, eng::Vec2 pixel) override;

private:
    std::unique_ptr<eng::View> openView(const std::string& name);
    bool runOneFrame();
    std::int64_t lastFrame() const;

    RunnerOptions options_;
    std::optional<ScriptPlayer> script_;
    AppFactory makeApplication_;
    eng::Engine engine_;
    JavaSimulation* javaSimulation_ = nullptr;  // owned by the engine; none with --java none
    std::unique_ptr<eng::Application> app_;
    std::unique_ptr<SdlWindow> window_;
    SdlEventPump events_{*this};
    std::function<void(bool starts)> frameObserver_;
    std::int64_t frame_ = 0;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    int exitCode_ = 0;
};

}  // namespace host
