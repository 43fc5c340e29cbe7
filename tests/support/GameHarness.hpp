// Plays the whole app (see Player) from its launch, as the headless runner runs it with
// --no-render: the real application object on a fresh writable folder with no stored keys, the
// simulated Java side with its banner and its interstitials, and frames drawn on an offscreen
// screen only when a capture needs them. Every input is kept as a runner script, with shots at
// the moments marked, so that the runner can play the same game again (scripts/gallery, bench/).
#pragma once

#include "engine/platform/Application.hpp"
#include "engine/base/Trace.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/scene/View.hpp"
#include "host/JavaSimulation.hpp"
#include "support/OffscreenGl.hpp"
#include "support/Player.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class GameHarness : public Player {
public:
    // Launches the app through the native start entry in frame 0 and runs that frame.
    GameHarness() : engine_(eng::EngineOptions{true, PANTRY_SOURCE_DIR "/assets", data_.str()}) {
        // The random source as a fresh process has it: glibc's 48-bit state starts at zero.
        static unsigned short freshState[3] = {0, 0, 0};
        seed48(freshState);
        auto renderer = std::make_unique<eng::GlRenderer>();
        EXPECT_TRUE(renderer->init());
        engine_.setRenderer(std::move(renderer));
        engine_.setRenderEveryFrame(false);
        auto java = std::make_unique<host::JavaSimulation>(engine_, true);
        java_ = java.get();
        engine_.setJava(std::move(java));
        eng::Trace::setFrame(0);
        app_ = eng::createApplication();
        EXPECT_TRUE(app_->applicationDidFinishLaunching());
        frame();
    }
    ~GameHarness() override { app_.reset(); }

    eng::Engine& engine() { return engine_; }
    const TempFolder& data() const { return data_; }
    eng::Scene* scene() override { return engine_.director().getRunningScene(); }
    std::int64_t frameNumber() const override { return frameNumber_; }
    void frame() override {
        eng::Trace::setFrame(frameNumber_++);
        engine_.runFrame();
        java_->advanceFrame();
    }

    // The device's back key, dispatched in the next frame.
    void backKey() {
        keep(frameNumber_, "key back");
        engine_.queueBackKey();
        frame();
    }
    // A picture of the screen as that frame (by default the last one run) left it, when the
    // script is played again, named for the gallery.
    void mark(const std::string& name, std::int64_t frame = -1) {
        keep(frame < 0 ? frameNumber_ - 1 : frame, "shot gallery/" + name + ".png");
    }
    // The runner script of everything so far, ending with a quit after the last frame run.
    std::vector<std::string> script() const {
        std::vector<Command> commands = commands_;
        std::stable_sort(commands.begin(), commands.end(),
                         [](const Command& a, const Command& b) { return a.frame < b.frame; });
        commands.push_back({frameNumber_, "quit"});
        std::vector<std::string> lines = {"# The whole game as tests/app/WholeGameTest.cpp plays it; recorded, not written."};
        for (const Command& command : commands) lines.push_back("at " + timeOf(command.frame) + " " + command.text);
        return lines;
    }

protected:
    // The point as the script writes it and the runner reads it back; design points become
    // screen pixels as the view sees them, and the interstitial takes what falls on it.
    void queueTouch(Phase phase, eng::Vec2 exact) override {
        static const char* const names[] = {"down", "move", "up", "up"};
        const std::string x = number(exact.x), y = number(exact.y);
        keep(frameNumber_, std::string(names[static_cast<int>(phase)]) + " " + x + " " + y);
        const eng::Vec2 point{static_cast<float>(std::strtod(x.c_str(), nullptr)),
                              static_cast<float>(std::strtod(y.c_str(), nullptr))};
        if (java_->takesTouch(phase)) return;
        const eng::View* view = engine_.director().getOpenGLView();
        engine_.queueTouch(phase, 0, view ? view->designToScreen(point) : point);
    }
    bool covered() override { return java_->isInterstitialShown(); }
    std::string dataFolder() const override { return data_.str(); }

private:
    struct Command {
        std::int64_t frame;
        std::string text;
    };
    void keep(std::int64_t frame, std::string text) { commands_.push_back({frame, std::move(text)}); }
    // A time the runner turns back into exactly this frame (the first frame at or after it).
    static std::string timeOf(std::int64_t frame) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", std::floor(static_cast<double>(frame) / 30.0 * 1e6) / 1e6);
        return text;
    }
    static std::string number(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return text;
    }

    OffscreenGl screen_;  // made first and gone last, after the engine has freed its pictures
    TempFolder data_;
    eng::Engine engine_;
    host::JavaSimulation* java_ = nullptr;  // owned by the engine
    std::unique_ptr<eng::Application> app_;
    std::int64_t frameNumber_ = 0;
    std::vector<Command> commands_;
};

}  // namespace testing_support
