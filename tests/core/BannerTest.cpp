/*
 * Checks how a screen makes room for a banner: its layer is scaled down vertically by the banner's
 * share of the screen height, and the scale must not fall below 0.75. The height reaches
 * setSceneScale through the store key adData, written either by the test itself or as the result
 * of a JSON message given to the native bridge. Each test builds its own engine, but the bridge is
 * one shared instance, so the tests that check selectors or add them remove the group again before
 * they end.
 */
#include "core/NativeBridge.hpp"
#include "core/ScreenFactory.hpp"
#include "core/loadAd.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class TestScreen : public loadAd {};

struct Squeeze {
    int screenHeight;
    int bannerHeight;
    // One minus bannerHeight over screenHeight: 96 on 1080 gives about 0.911, and a height of 0
    // leaves the full scale of 1.
    float expectedScale;
};

class BannerSqueeze : public ::testing::TestWithParam<Squeeze> {};

TEST_P(BannerSqueeze, ShrinksTheLayerUpwardsToFreeTheBannerStrip) {
    // Declared before the engine, so it is destroyed after it.
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    const Squeeze& c = GetParam();
    test.engine().director().setOpenGLView(
        std::make_unique<eng::View>("thisGame", eng::Size{c.screenHeight * 1.5f, float(c.screenHeight)}));
    // Both keys are written before setSceneScale runs, because the call takes the banner height
    // from the store and not from an argument.
    test.engine().store().setBool("scaleY", true);
    test.engine().store().setInt("adData", c.bannerHeight);
    TestScreen* screen = test.scene().add(createScreen<TestScreen>());
    screen->setSceneScale(screen);
    EXPECT_NEAR(screen->getScaleY(), c.expectedScale, 1e-3);
    // With the anchor at the origin, shrinking lowers the top edge only and the bottom edge stays
    // at 0.
    EXPECT_EQ(screen->getAnchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(screen->getBoundingBox().minY(), 0.0f) << "the bottom edge stays";
    // The raw string keeps its backslashes, so the text searched for contains escaped quotes, as
    // JSON has them inside a string value.
    EXPECT_EQ(trace.matching({R"(\"showAd\")"}).size(), 1u);
    EXPECT_EQ(trace.matching({"device scene height " + std::to_string(c.screenHeight)}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerSqueeze,
                         ::testing::Values(Squeeze{1080, 96, 1.0f - 96.0f / 1080.0f}, Squeeze{1080, 0, 1.0f},
                                           Squeeze{640, 57, 1.0f - 57.0f / 640.0f}),
                         [](const auto& info) {
                             // GoogleTest needs names that are unique and free of punctuation,
                             // hence Banner96Of1080.
                             return "Banner" + std::to_string(info.param.bannerHeight) + "Of" +
                                    std::to_string(info.param.screenHeight);
                         });

struct Report {
    const char* name;
    const char* height;  // the JSON value of "bundleid"
    // What adData must hold afterwards: a usable height as it is, a too tall one cut to 270, and 0
    // for negative, fractional, overflowing or non-numeric text.
    int storedHeight;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const Report& report, std::ostream* stream) { *stream << report.name; }

class BannerReport : public ::testing::TestWithParam<Report> {};

// On a 1080-pixel screen a banner may take at most 270 pixels; the scene keeps a positive scale.
TEST_P(BannerReport, StoresAHeightABannerCanHave) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    test.engine().director().setOpenGLView(std::make_unique<eng::View>("thisGame", eng::Size{1620, 1080}));
    TestScreen* screen = test.scene().add(createScreen<TestScreen>());
    NativeBridge& bridge = NativeBridge::instance();
    // The bridge outlives a single test, so the group is emptied before this screen registers in
    // it.
    bridge.removeSelectorGroup("bannerSel");
    // The handler does nothing, so the stored height checked below cannot come from it.
    bridge.addSelector("bannerSel", "returnFromBanner", [](eng::Node*, const BridgeParams&) {}, screen);
    // The height is pasted in without added quotes; the case brings its own, which is how "96" and
    // 96 are both tried.
    bridge.receive(std::string(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":)") +
                   GetParam().height + "}}");
    screen->setSceneScale(screen);
    EXPECT_EQ(test.engine().store().getInt("adData"), GetParam().storedHeight);
    // The scale follows the stored height, not the reported one: 1200 is stored as 270 and gives 1
    // - 270/1080 = 0.75, exactly the lower limit checked next.
    EXPECT_NEAR(screen->getScaleY(), 1.0f - GetParam().storedHeight / 1080.0f, 1e-3);
    EXPECT_GE(screen->getScaleY(), 0.75f);
    bridge.removeSelectorGroup("bannerSel");
}

INSTANTIATE_TEST_SUITE_P(Heights, BannerReport,
                         ::testing::Values(Report{"Usual", R"("96")", 96}, Report{"AsNumber", "96", 96},
                                           Report{"Tallest", R"("270")", 270}, Report{"TooTall", R"("1200")", 270},
                                           Report{"Negative", R"("-50")", 0}, Report{"NotANumber", R"("tall")", 0},
                                           Report{"Huge", R"("99999999999999999999")", 0},
                                           Report{"Fraction", R"("96.5")", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Banner, AStoredHeightTooTallForTheScreenStillLeavesAPositiveScale) {
    testing_support::TestEngine test;
    test.engine().director().setOpenGLView(std::make_unique<eng::View>("thisGame", eng::Size{960, 640}));
    test.engine().store().setBool("scaleY", true);
    // Taken unlimited on 640 pixels, these would give scales of 0, -0.875 and 2, so both bounds
    // below are put to the test.
    for (int height : {640, 1200, -640}) {
        test.engine().store().setInt("adData", height);
        TestScreen* screen = test.scene().add(createScreen<TestScreen>());
        screen->setSceneScale(screen);
        EXPECT_GE(screen->getScaleY(), 0.75f) << height;
        EXPECT_LE(screen->getScaleY(), 1.0f) << height;
    }
}

TEST(Banner, IsRequestedOnlyWhenAllowedAndOnceAtATime) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    TestScreen* screen = test.scene().add(createScreen<TestScreen>());
    screen->setSceneScale(screen);
    EXPECT_TRUE(trace.matching({R"(\"loadAdMobBanner\")"}).empty());
    test.engine().store().setBool("bannerAllowed", true);
    screen->setSceneScale(screen);
    screen->setSceneScale(screen);
    // One request for each of the two calls made after bannerAllowed was set; the call before it
    // made none.
    EXPECT_EQ(trace.matching({R"(\"loadAdMobBanner\")"}).size(), 2u);
    EXPECT_EQ(screen->bannerLayer, screen);
    // Two calls have registered by now, yet one selector is left, so repeated calls must not pile
    // up handlers.
    EXPECT_EQ(NativeBridge::instance().selectorCount(), 1u);
    NativeBridge::instance().removeSelectorGroup("bannerSel");
}

}  // namespace
