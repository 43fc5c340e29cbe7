// The Java side on the desktop: answers the ad messages as the phone's Java side would, and
// draws the banner and the interstitial over the game.
#pragma once

#include "engine/platform/Engine.hpp"
#include "engine/platform/JavaSide.hpp"

#include <functional>
#include <string>
#include <vector>

namespace host {

class JavaSimulation : public eng::JavaSide {
public:
    // The simulation draws through the engine's overlay, which it owns while it lives. Headless,
    // the interstitial closes by itself; on the desktop it waits for a click.
    JavaSimulation(eng::Engine& engine, bool headless);
    ~JavaSimulation() override;

    // After each frame of the engine: one frame's time has passed. Answers that are due go to
    // the native entry, so the game reads them at the start of the next frame.
    void advanceFrame();
    // Whether the interstitial takes this touch; then the game must not get it.
    bool takesTouch(eng::Engine::TouchPhase phase);
    bool isInterstitialShown() const { return interstitialShown_; }

    // The banner's height in pixels on a screen of that many pixels in height.
    static int bannerHeight(int screenHeight);

protected:
    void transmit(const std::string& jsonText) override;

private:
    struct Timer {
        int framesLeft;
        std::function<void()> due;
    };
    void after(int frames, std::function<void()> due);
    void showInterstitial();
    void closeInterstitial();
    int screenHeight() const;
    void draw(eng::Renderer& renderer) const;

    eng::Engine& engine_;  // not owned; it owns this simulation
    bool headless_;
    std::vector<Timer> timers_;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    bool interstitialShown_ = false;
    // A touch that went down on the interstitial belongs to it until it goes up.
    bool touchOnInterstitial_ = false;
};

}  // namespace host
