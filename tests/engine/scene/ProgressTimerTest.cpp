/*
 * Checks which part of its picture a progress bar shows and how that part is drawn. The table test
 * reads the part as fractions of the content size, so it needs no picture; further tests cover the
 * limits of the percentage and a file that is not there. The last one draws a bar and samples
 * points on the screen, to tell cropping from squeezing.
 */
#include "engine/base/FileUtils.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/ProgressTimer.hpp"
#include "support/DrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ProgressTimer;
using eng::Rect;
using eng::Vec2;

struct PartCase {
    const char* name;
    Vec2 midpoint, rate;
    float percentage;
    // Given as left, bottom, width and height.
    Rect shown;  // fractions of the content size
};
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

class ProgressTimerPartTest : public ::testing::TestWithParam<PartCase> {};

// On each axis the shown length is 1 − rate + rate × percentage / 100, and the rest is split by
// the midpoint. RightToLeft at 30: the length is 0.3 and the start 1 × (1 − 0.3) = 0.7. A rate of
// 0 leaves an axis full, and a rate of 0.5 leaves half of it at 0 percent.
TEST_P(ProgressTimerPartTest, ShownPartGrowsFromTheMidpointAlongTheChangeRate) {
    const PartCase& c = GetParam();
    auto bar = ProgressTimer::create(eng::Sprite::create());
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    // Values beyond 0 and 100 are cut off, so 150 shows the full bar and −10 a part of no width.
    bar->setPercentage(c.percentage);
    const Rect part = bar->shownPart();
    EXPECT_NEAR(part.minX(), c.shown.minX(), 1e-5f);
    EXPECT_NEAR(part.minY(), c.shown.minY(), 1e-5f);
    EXPECT_NEAR(part.maxX(), c.shown.maxX(), 1e-5f);
    EXPECT_NEAR(part.maxY(), c.shown.maxY(), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressTimerPartTest,
    ::testing::Values(PartCase{"LeftToRight", {0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},
                      PartCase{"RightToLeft", {1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},
                      PartCase{"FromTheMiddleOut", {0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
                      PartCase{"BottomToTop", {0.5f, 0}, {0, 1}, 25, {0, 0, 1, 0.25f}},
                      PartCase{"BothAxes", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
                      PartCase{"HalfRateKeepsHalfShown", {0, 0.5f}, {0.5f, 0}, 0, {0, 0, 0.5f, 1}},
                      PartCase{"AboveHundredIsFull", {0, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},
                      PartCase{"BelowZeroIsEmpty", {0, 0.5f}, {1, 0}, -10, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressTimerTest, PercentageIsClampedAndSizeIsThePictures) {
    // 4 × 3 pixels with four bytes each.
    const unsigned char pixels[4 * 3 * 4] = {};
    auto bar = ProgressTimer::create(eng::Sprite::createWithTexture(eng::Texture::fromPixels(4, 3, pixels)));
    EXPECT_EQ(bar->getContentSize(), eng::Size(4, 3));
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    bar->setPercentage(120);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
}

TEST(ProgressTimerTest, MissingPictureGivesAnEmptyBar) {
    eng::FileUtils files;
    eng::TextureCache cache(files);
    const auto bar = ProgressTimer::create("missing.png");
    // The bar exists even without its picture, so a caller gets an empty size and not a null
    // pointer.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), eng::Size());
}

using ProgressTimerDrawTest = testing_support::DrawingTest;

TEST_F(ProgressTimerDrawTest, LeftToRightBarCropsThePictureInsteadOfSqueezingIt) {
    // 100 × 20: the left half red, the right half blue.
    const auto rgba = testing_support::picturePixels(100, 20, [](int x, int) {
        return x < 50 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    eng::Node root;
    auto* bar = root.add(ProgressTimer::create(eng::Sprite::createWithTexture(eng::Texture::fromPixels(100, 20, rgba.data()))));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(75);
    bar->setAnchorPoint({0, 0});
    // With the anchor at the corner the full bar covers 200..300 × 100..120, and 75 percent of it
    // ends at x = 275.
    bar->setPosition(200, 100);
    beginFrame();
    // The tree is drawn by visiting it directly; it does not belong to a scene.
    root.visit(renderer, {});
    endFrame();
    // This is x = 45 of the picture, still red. Squeezed into 75 points, the bar would show
    // picture column 60 here, which is blue.
    EXPECT_EQ(shownAt(245, 110), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(shownAt(270, 110), (Color4B{0, 0, 255, 255}));
    // Past the end at 275, so the background shows.
    EXPECT_EQ(shownAt(280, 110), (Color4B{0, 0, 0, 255}));
}

}  // namespace
