/*
 * Runs the simulated ads in an engine with a real renderer and checks the pixels it draws.
 * Requests are sent as JSON by name, then frames() draws and moves the simulation on, and pixel()
 * reads the last frame back. Colours are compared with one taken from the empty screen during
 * set-up.
 */
#include "engine/render/GlRenderer.hpp"
#include "host/JavaSimulation.hpp"
#include "support/OffscreenGl.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::OffscreenGl;
using testing_support::TestEngine;

// The simulation over an empty 960 × 640 screen, headless, drawing for real.
class SimulatedAdDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = std::make_unique<eng::GlRenderer>();
        ASSERT_TRUE(renderer->init());
        test.engine().setRenderer(std::move(renderer));
        auto owned = std::make_unique<host::JavaSimulation>(test.engine(), true);
        // The engine takes the object over below; this pointer stays for sending requests.
        simulation = owned.get();
        test.engine().setJava(std::move(owned));
        frames(1);
        empty = pixel(480, 320);
    }

    void send(const std::string& name) { simulation->send(R"({"calling_method_name":")" + name + R"("})"); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            test.frame();
            simulation->advanceFrame();
        }
    }
    // Counted from the top-left pixel of the last frame.
    eng::Color4B pixel(int x, int y) {
        const std::vector<std::uint8_t> rgba = test.engine().renderer()->readPixels(960, 640);
        // Rows of 960 pixels with 4 bytes each: (5, 5) starts at (5 * 960 + 5) * 4 = 19220.
        const std::size_t at = (static_cast<std::size_t>(y) * 960 + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    // Declared before the engine so that the GL context exists before the renderer is made and
    // outlives it.
    OffscreenGl gl;
    TestEngine test;
    host::JavaSimulation* simulation = nullptr;
    eng::Color4B empty;
};

TEST_F(SimulatedAdDrawing, TheBannerCoversTheTopRowsOnlyOnceLoadedAndWhileShown) {
    send("showAd");
    frames(1);
    EXPECT_EQ(pixel(5, 5), empty);  // nothing loaded, nothing to show
    send("loadAdMobBanner");
    frames(30);
    send("showAd");
    frames(1);
    // Rows count from 0, so strip - 1 is the banner's last row and strip the first one free.
    const int strip = host::JavaSimulation::bannerHeight(640);
    EXPECT_EQ(pixel(5, 5), (eng::Color4B{255, 204, 64, 255}));
    EXPECT_NE(pixel(5, strip - 1), empty);
    EXPECT_EQ(pixel(5, strip), empty);
    send("hideAd");
    frames(1);
    EXPECT_EQ(pixel(5, 5), empty);
}

TEST_F(SimulatedAdDrawing, TheInterstitialCoversTheWholeWindowUntilItCloses) {
    send("loadAdMobInterstitial");
    frames(1);
    for (auto [x, y] : {std::pair{0, 0}, {959, 639}, {0, 639}, {480, 600}}) EXPECT_NE(pixel(x, y), empty);
    // Reaches frame 90 since the request. A frame is drawn before the simulation advances, so the
    // closing shows in the pixels one frame later.
    frames(89);
    EXPECT_FALSE(simulation->isInterstitialShown());
    frames(1);
    EXPECT_EQ(pixel(0, 0), empty);
}

}  // namespace
