/*
 * Checks sprites from the picture file to the pixels on the screen. The fixture writes small PNG
 * files into a temporary folder, which is the resource root of the file utilities the texture
 * cache reads through; the tests load sprites by name, hang them under a root node, draw one frame
 * and sample points. Covered are size and anchor, missing files, tint, parts and flips, exchange
 * of the picture, the life of textures outside the cache, blending and draw order.
 */
#include "engine/base/FileUtils.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/DrawingTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::Vec2;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// A texture cache over a folder of pictures, and a root node drawn onto the screen.
class SpriteTest : public testing_support::DrawingTest {
protected:
    // Has to happen before a picture is loaded, as names such as "box.png" are looked up under
    // this root.
    SpriteTest() { files.setResourceRoot(folder.str()); }

    template <class ColorAt>
    void writePicture(const std::string& name, int width, int height, ColorAt colorAt) {
        const auto rgba = testing_support::picturePixels(width, height, colorAt);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on without the picture.
        ASSERT_TRUE(eng::writePngFile(folder.file(name), width, height, rgba.data()));
    }
    void writePlain(const std::string& name, int width, int height, Color4B color) {
        writePicture(name, width, height, [&](int, int) { return color; });
    }
    // 16 × 16: red, green on the top half; blue, white below.
    void writeQuarters(const std::string& name) {
        // Here y counts rows from the top, as in the file, whereas screen points count from the
        // bottom.
        writePicture(name, 16, 16, [](int x, int y) {
            return y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
        });
    }
    void drawRoot() {
        beginFrame();
        root.visit(renderer, {});
        endFrame();
    }

    // The order matters: the cache refers to files and so follows it, and root comes last, so the
    // sprites are destroyed before the cache and the folder.
    testing_support::TempFolder folder;
    eng::FileUtils files;
    eng::TextureCache cache{files};
    eng::Node root;
};

TEST_F(SpriteTest, PictureFileGivesContentSizeAndCentreAnchor) {
    writePlain("box.png", 4, 2, kRed);
    const auto sprite = Sprite::create("box.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    testing_support::TraceRecorder trace;
    auto* whole = root.add(Sprite::create("missing.png"));
    // The requested part does not become the size either: without a texture it stays empty.
    auto* part = root.add(Sprite::create("missing.png", Rect(0, 0, 2, 2)));
    for (const Sprite* sprite : {whole, part}) {
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size());
    }
    // One line for each of the two failed creations.
    EXPECT_EQ(trace.matching({"\"log\"", "missing.png"}).size(), 2u);
    drawRoot();
    // An empty sprite in the tree costs no draw call.
    EXPECT_EQ(renderer.drawCallsLastFrame(), 0);
}

TEST_F(SpriteTest, DrawsItsPictureAroundItsPositionTintedByColourAndOpacity) {
    writePlain("white.png", 20, 10, kWhite);
    auto* sprite = root.add(Sprite::create("white.png"));
    // Centred on (100, 100), the 20 × 10 picture covers 90..110 × 95..105. The samples take the
    // first and last pixels inside and then the ones just outside.
    sprite->setPosition(100, 100);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    drawRoot();
    // White tinted red keeps only its red channel, and opacity 128 over black leaves 255 · 128 /
    // 255 = 128 of it.
    EXPECT_EQ(shownAt(90, 95), (Color4B{128, 0, 0, 255}));
    EXPECT_EQ(shownAt(109, 104), (Color4B{128, 0, 0, 255}));
    EXPECT_EQ(shownAt(89, 100), kBlack);
    EXPECT_EQ(shownAt(100, 105), kBlack);
}

struct PartCase {
    const char* name;
    // In pixels from the picture's top left corner; nullopt takes the whole picture.
    std::optional<Rect> rect;
    bool flippedX, flippedY;
    Vec2 sample;  // fractions of the sprite, origin bottom left
    Size contentSize;
    Color4B shown;
};
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

// SpriteTest is already a GoogleTest Test, so only the parameter interface is added.
class SpritePartTest : public SpriteTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(SpritePartTest, ShowsTheChosenPartOfThePicture) {
    const PartCase& c = GetParam();
    writeQuarters("quarters.png");
    auto* sprite = root.add(Sprite::createWithTexture(cache.addImage("quarters.png"), c.rect));
    EXPECT_EQ(sprite->getContentSize(), c.contentSize);
    sprite->setFlippedX(c.flippedX);
    sprite->setFlippedY(c.flippedY);
    // 64 × 64 points with the bottom-left corner at (100, 100).
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    // Cases with different content sizes fill the same square: 16 points are scaled by 4, 8 points
    // by 8.
    sprite->setScale(64 / c.contentSize.width, 64 / c.contentSize.height);
    drawRoot();
    // A sample at (0.25, 0.75) is the point (116, 148), the middle of the top left quarter and
    // well away from the colour borders.
    EXPECT_EQ(shownAt(100 + int(c.sample.x * 64), 100 + int(c.sample.y * 64)), c.shown);
}

// In FlippedRect the lower half of the picture is blue then white, so the flip puts white on the
// left, where the sample is.
INSTANTIATE_TEST_SUITE_P(
    Parts, SpritePartTest,
    ::testing::Values(PartCase{"TopLeftIsTheFirstRow", std::nullopt, false, false, {0.25f, 0.75f}, {16, 16}, kRed},
                      PartCase{"FlippedX", std::nullopt, true, false, {0.25f, 0.75f}, {16, 16}, kGreen},
                      PartCase{"FlippedY", std::nullopt, false, true, {0.25f, 0.75f}, {16, 16}, kBlue},
                      PartCase{"RectInPixelsFromTopLeft", Rect(8, 0, 8, 8), false, false, {0.5f, 0.5f}, {8, 8}, kGreen},
                      PartCase{"FlippedRect", Rect(0, 8, 16, 8), true, false, {0.25f, 0.5f}, {16, 8}, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, NewPictureReplacesTheOldOneAndItsSize) {
    writePlain("small.png", 4, 4, kRed);
    writePlain("wide.png", 30, 10, kBlue);
    auto* sprite = root.add(Sprite::create("small.png"));
    // This part belongs to the old picture; setTexture must drop it and take the whole new one.
    sprite->setTextureRect({0, 0, 2, 2});
    sprite->setTexture("wide.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 10));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 10));
    sprite->setTexture("missing.png");
    // addImage returns the cached texture for a name already loaded, so comparing pointers is
    // enough.
    EXPECT_EQ(sprite->getTexture(), cache.addImage("wide.png")) << "a missing picture keeps the shown one";
    sprite->setPosition(100, 100);
    drawRoot();
    // The new width reaches from 85 to 115. At the old width of 4 the sprite would end at 98, and
    // this point would be black.
    EXPECT_EQ(shownAt(86, 100), kBlue);
}

TEST_F(SpriteTest, EmptiedCacheLeavesShownPicturesDrawable) {
    writePlain("kept.png", 8, 8, kGreen);
    auto* sprite = root.add(Sprite::create("kept.png"));
    sprite->setPosition(50, 50);
    // Drops the cache's hold on the texture; the sprite keeps its own, so the picture can still be
    // drawn.
    cache.removeAllTextures();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u);
    drawRoot();
    EXPECT_EQ(shownAt(50, 50), kGreen);
}

TEST_F(SpriteTest, AdditiveSpriteAddsToWhatIsBelow) {
    writePlain("red.png", 8, 8, kRed);
    writePlain("green.png", 8, 8, kGreen);
    root.add(Sprite::create("green.png"))->setPosition(50, 50);
    // Added after the green sprite and so drawn over it: red added to green gives yellow, where
    // normal blending would leave red.
    auto* glow = root.add(Sprite::create("red.png"));
    glow->setPosition(50, 50);
    glow->setBlendMode(eng::BlendMode::Additive);
    drawRoot();
    EXPECT_EQ(shownAt(50, 50), (Color4B{255, 255, 0, 255}));
}

TEST_F(SpriteTest, GlobalZOrderBringsAnEarlierSpriteToTheFront) {
    writePlain("red.png", 8, 8, kRed);
    writePlain("green.png", 8, 8, kGreen);
    auto* front = root.add(Sprite::create("red.png"));
    // Both have the same local order, so without this the later green sprite would cover the red
    // one.
    front->setGlobalZOrder(1);
    root.add(Sprite::create("green.png"));
    for (eng::Node* child : root.getChildren()) child->setPosition(50, 50);
    drawRoot();
    EXPECT_EQ(shownAt(50, 50), kRed);
}

}  // namespace
