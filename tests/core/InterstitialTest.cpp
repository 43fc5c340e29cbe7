/*
 * Steps a screen's loading overlay through its life one frame at a time and checks when each thing
 * happens. show() stores three settings, puts a screen on the scene and raises the overlay; the
 * tests then run frames and read the outcome from the trace, the screen's child count and the
 * key-value store. The expected numbers are frames at 30 a second, so 60 is two seconds and 186 is
 * 6.2. NativeBridge plays the platform's side where a test reports a close.
 */
#include "core/NativeBridge.hpp"
#include "core/ScreenFactory.hpp"
#include "core/loadAd.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

using Frames = std::vector<std::int64_t>;

class TestScreen : public loadAd {};

// A screen of the family shows the loading overlay on a running scene; frames are counted from
// the frame the overlay was shown in.
class Interstitial : public ::testing::Test {
protected:
    // The settings go into the store before the screen exists, so whatever reads them finds this
    // test's values. baseChildren is counted after loadInterAd and so includes the overlay.
    void show(int useCase, int loadSeconds, int showSeconds) {
        eng::KeyValueStore& store = test.engine().store();
        store.setInt("useCase", useCase);
        store.setInt("load", loadSeconds);
        store.setInt("show", showSeconds);
        screen = test.scene().add(createScreen<TestScreen>());
        // Trace lines written between two frames carry the number of the frame before, so one is
        // taken off to make the showing frame 0.
        start = test.frameNumber() - 1;
        screen->loadInterAd(screen, nullptr);
        baseChildren = screen->getChildrenCount();
    }
    Frames after(std::initializer_list<std::string> pieces) const {
        Frames frames = trace.framesOf(pieces);
        for (auto& f : frames) f -= start;
        return frames;
    }
    // Any change from the count taken with the overlay up reads as the overlay being gone, so a
    // test must not add children to the screen.
    bool overlayShown() const { return screen->getChildrenCount() == baseChildren; }

    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    TestScreen* screen = nullptr;
    std::int64_t start = 0;
    std::size_t baseChildren = 0;
};

const char* kLoadingOff = R"("key":"isOnLoading","value":false)";
// The raw string keeps its backslashes: the name sits in JSON that is itself quoted inside the
// trace line.
const char* kAsk = R"(\"loadAdMobInterstitial\")";
const char* kShowAd = R"(\"showAd\")";

TEST_F(Interstitial, WithTheDefaultsAsksAfterTwoSecondsAndGoesAfterSixPointTwo) {
    show(2, 5, 1);
    EXPECT_EQ(after({R"("key":"isOnLoading","value":true)"}), Frames{0});
    EXPECT_EQ(after({R"(\"requestAdMobInterstitial\")"}), Frames{0});
    // The flag drops at 180, five plus one seconds, and the overlay stays six frames more: still
    // up after 185, gone with 186.
    test.frames(185);
    EXPECT_TRUE(overlayShown());
    test.frame();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(after({kAsk}), Frames{60});
    EXPECT_EQ(after({kLoadingOff}), Frames{180});
    EXPECT_EQ(after({kShowAd}), Frames{180});
    EXPECT_EQ(after({"i am back form hell"}), Frames{180});
}

TEST_F(Interstitial, UseCaseOneWithNoLoadTimeFillsAfterOneSecond) {
    show(1, 0, 1);
    test.frames(36);
    EXPECT_EQ(after({kLoadingOff}), Frames{30});
    EXPECT_FALSE(overlayShown());
}

TEST_F(Interstitial, ACloseReportBeforeTheBarFillsRemovesTheOverlayAtOnce) {
    show(2, 5, 1);
    test.frames(90);
    NativeBridge::instance().receive(R"({"calling_method_name":"onCloseReturn"})");
    test.frame();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(after({"i am called onCloseReturn"}), Frames{91});
    EXPECT_EQ(after({kLoadingOff}), Frames{91});
    // Runs on to frame 211, well past 180, where the bar would have filled.
    test.frames(120);
    EXPECT_EQ(after({kLoadingOff}), Frames{91}) << "the stopped bar changes nothing later";
    EXPECT_TRUE(after({kShowAd}).empty()) << "without a known banner height showAd is not sent";
}

TEST_F(Interstitial, ALateCloseReportLeavesTheRemovedOverlayAlone) {
    show(3, 5, 1);
    test.frames(20);
    ASSERT_FALSE(overlayShown());
    NativeBridge::instance().receive(R"({"calling_method_name":"onCloseReturn"})");
    test.frames(2);
    EXPECT_EQ(after({"i am called onCloseReturn"}).size(), 1u);
}

TEST_F(Interstitial, UseCaseThreeAsksAtOnceAndLeavesWithoutTheBar) {
    show(3, 5, 1);
    test.frames(12);
    EXPECT_EQ(after({kAsk}), Frames{6});
    EXPECT_EQ(after({kLoadingOff}), Frames{12});
    EXPECT_EQ(after({"i am back form another hell"}), Frames{12});
    EXPECT_FALSE(overlayShown());
}

TEST_F(Interstitial, AnUnknownUseCaseAsksForNothingAndStillEnds) {
    show(7, 5, 1);
    test.frames(186);
    EXPECT_TRUE(after({kAsk}).empty());
    EXPECT_EQ(after({kLoadingOff}), Frames{180});
    EXPECT_FALSE(overlayShown());
}

struct StoredNumbers {
    int useCase, loadSeconds, showSeconds;
};

class InterstitialOutOfRange : public Interstitial, public ::testing::WithParamInterface<StoredNumbers> {};

// Numbers no feed can set any more (a hand-edited settings file) act as the launch values.
TEST_P(InterstitialOutOfRange, ActsAsTheLaunchValues) {
    const StoredNumbers& c = GetParam();
    show(c.useCase, c.loadSeconds, c.showSeconds);
    test.frames(186);
    EXPECT_EQ(after({kAsk}), Frames{60});
    EXPECT_EQ(after({kLoadingOff}), Frames{180});
    EXPECT_FALSE(overlayShown());
}

// Cases are named by position, so the names must follow the order of the values. The parentheses
// around the array keep its commas from splitting the macro's arguments. The lowest int is written
// as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Stored, InterstitialOutOfRange,
                         ::testing::Values(StoredNumbers{2, 2147483647, 2147483647}, StoredNumbers{2, -5, -1},
                                           StoredNumbers{-2147483647 - 1, 31, 1000},
                                           StoredNumbers{2147483647, 5, 1}),
                         [](const auto& info) {
                             return (std::array{"SecondsAtTheTop", "NegativeSeconds", "UseCaseAtTheBottom",
                                                "UseCaseAtTheTop"})[info.index];
                         });

TEST_F(Interstitial, LeavingTheScreenWhileItsOverlayShowsTakesTheLoadingFlagDown) {
    show(2, 5, 1);
    test.frames(30);
    screen->removeFromParent();
    test.frames(2);
    // The default is the opposite of the expected value, so a key that was never stored fails the
    // check too.
    EXPECT_FALSE(test.engine().store().getBool("isOnLoading", true));
    EXPECT_EQ(after({kLoadingOff}).size(), 1u);
}

TEST_F(Interstitial, TheNextScreensOverlayKeepsTheFlagWhenTheScreenBeforeGoes) {
    show(2, 5, 1);
    test.frames(30);
    // The next scene's screen shows its overlay as it comes in, before the old one is gone.
    TestScreen* next = test.scene().add(createScreen<TestScreen>());
    next->loadInterAd(next, nullptr);
    screen->removeFromParent();
    test.frames(2);
    EXPECT_TRUE(test.engine().store().getBool("isOnLoading", false));
    test.frames(186);
    EXPECT_FALSE(test.engine().store().getBool("isOnLoading", true));
}

}  // namespace
