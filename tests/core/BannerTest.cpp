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
    float expectedScale;
};

class BannerSqueeze : public ::testing::TestWithParam<Squeeze> {};

TEST_P(BannerSqueeze, ShrinksTheLayerUpwardsToFreeTheBannerStrip) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    const Squeeze& c = GetParam();
    test.engine().director().setOpenGLView(
        std::make_unique<eng::View>("thisGame", eng::Size{c.screenHeight * 1.5f, float(c.screenHeight)}));
    test.engine().store().setBool("scaleY", true);
    test.engine().store().setInt("adData", c.bannerHeight);
    TestScreen* screen = test.scene().add(createScreen<TestScreen>());
    screen->setSceneScale(screen);
    EXPECT_NEAR(screen->getScaleY(), c.expectedScale, 1e-3);
    EXPECT_EQ(screen->getAnchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(screen->getBoundingBox().minY(), 0.0f) << "the bottom edge stays";
    EXPECT_EQ(trace.matching({R"(\"showAd\")"}).size(), 1u);
    EXPECT_EQ(trace.matching({"device scene height " + std::to_string(c.screenHeight)}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerSqueeze,
                         ::testing::Values(Squeeze{1080, 96, 1.0f - 96.0f / 1080.0f}, Squeeze{1080, 0, 1.0f},
                                           Squeeze{640, 57, 1.0f - 57.0f / 640.0f}));

TEST(Banner, IsRequestedOnlyWhenAllowedAndOnceAtATime) {
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    TestScreen* screen = test.scene().add(createScreen<TestScreen>());
    screen->setSceneScale(screen);
    EXPECT_TRUE(trace.matching({R"(\"loadAdMobBanner\")"}).empty());
    test.engine().store().setBool("bannerAllowed", true);
    screen->setSceneScale(screen);
    screen->setSceneScale(screen);
    EXPECT_EQ(trace.matching({R"(\"loadAdMobBanner\")"}).size(), 2u);
    EXPECT_EQ(screen->bannerLayer, screen);
    EXPECT_EQ(NativeBridge::instance().selectorCount(), 1u);
    NativeBridge::instance().removeSelectorGroup("bannerSel");
}

}  // namespace
