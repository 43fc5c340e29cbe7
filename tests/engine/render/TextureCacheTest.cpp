/*
 * Checks that a texture cache shares one texture per file and can forget it without taking it from
 * those who still hold it. PNG files are written into a temporary folder that serves as the
 * resource root, so a bare name and a full path can lead to the same file. Ownership is observed
 * through shared and weak pointers, and content by drawing a texture and reading a pixel back.
 */
#include "engine/base/FileUtils.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/DrawingTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;

// A cache over a resource root with pictures of one colour each.
class TextureCacheTest : public testing_support::DrawingTest {
protected:
    TextureCacheTest() { files.setResourceRoot(folder.str()); }

    void writePicture(const std::string& name, int width, int height, Color4B color) {
        const auto rgba = testing_support::picturePixels(width, height, [&](int, int) { return color; });
        ASSERT_TRUE(eng::writePngFile(folder.file(name), width, height, rgba.data()));
    }
    Color4B drawnColor(eng::Texture& texture) {
        beginFrame();
        // The quad is given no colour of its own, so the pixel read from its middle is that of the
        // picture.
        renderer.submit(0, &texture, eng::BlendMode::Normal, nullptr, testing_support::quadOver({0, 0, 8, 8}));
        endFrame();
        return shownAt(4, 4);
    }

    testing_support::TempFolder folder;
    eng::FileUtils files;
    // Built from files, so it must be declared after it; members are then destroyed in reverse,
    // the cache first.
    eng::TextureCache cache{files};
};

TEST_F(TextureCacheTest, OnePicturePerFileWhateverItsName) {
    writePicture("a.png", 2, 2, {255, 0, 0, 255});
    const auto byName = cache.addImage("a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache.addImage(folder.file("a.png")), byName);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(eng::TextureCache::current(), &cache);
}

TEST_F(TextureCacheTest, MissingPictureIsNullWithOneLogLine) {
    testing_support::TraceRecorder trace;
    EXPECT_EQ(cache.addImage("nothing.png"), nullptr);
    EXPECT_EQ(trace.matching({"no picture named nothing.png"}).size(), 1u);
    // A failed load leaves no entry behind.
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, EmptyingKeepsHeldPicturesAliveAndDrawable) {
    writePicture("held.png", 2, 2, {0, 255, 0, 255});
    writePicture("loose.png", 2, 2, {0, 0, 255, 255});
    const std::shared_ptr<eng::Texture> held = cache.addImage("held.png");
    cache.addImage("loose.png");
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    // A count of 1 means the cache has let go of its own reference and the local pointer is the
    // sole owner.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(drawnColor(*held), (Color4B{0, 255, 0, 255}));
}

TEST_F(TextureCacheTest, RemovingUnusedDropsOnlyWhatNothingElseHolds) {
    writePicture("held.png", 2, 2, {0, 255, 0, 255});
    writePicture("loose.png", 2, 2, {0, 0, 255, 255});
    const auto held = cache.addImage("held.png");
    // A weak pointer does not count as a holder: once the returned temporary is gone, the cache
    // alone owns the loose picture.
    const std::weak_ptr<eng::Texture> loose = cache.addImage("loose.png");
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(loose.expired());
    // Getting the same pointer back shows that the entry survived, since a fresh load would have
    // made another object.
    EXPECT_EQ(cache.addImage("held.png"), held);
}

TEST_F(TextureCacheTest, RewrittenFileIsReadAgainAfterItsEntryIsRemoved) {
    writePicture("shot.png", 2, 2, {255, 0, 0, 255});
    const auto before = cache.addImage("shot.png");
    // Pixels are read at the first draw, so the red picture must be drawn before its file is
    // overwritten.
    EXPECT_EQ(drawnColor(*before), (Color4B{255, 0, 0, 255}));
    writePicture("shot.png", 4, 3, {0, 0, 255, 255});
    // The entry was added by bare name and is removed by full path; both must resolve to the same
    // key.
    cache.removeTextureForFile(folder.file("shot.png"));
    const auto after = cache.addImage("shot.png");
    // The old texture is still held here, so its address cannot have been reused and the
    // comparison is meaningful.
    ASSERT_NE(after, before);
    EXPECT_EQ(after->width(), 4);
    EXPECT_EQ(after->height(), 3);
    EXPECT_EQ(drawnColor(*after), (Color4B{0, 0, 255, 255}));
}

}  // namespace
