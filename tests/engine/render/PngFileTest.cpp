/*
 * Writes small pictures with writePngFile and reads them back through SDL_image, an independent
 * decoder, so a mistake in the writer cannot cancel itself out. The failing case expects false and
 * one log line.
 */
#include "engine/render/PngFile.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Returns no pixels and leaves width and height untouched when the file cannot be loaded.
std::vector<unsigned char> readRgba(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    // One copy is enough because rows of four-byte pixels have no padding.
    std::vector<unsigned char> pixels(bytes, bytes + width * height * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST(PngFileTest, RoundTripKeepsEveryPixelAndLeavesNoTemporaryFile) {
    testing_support::TempFolder folder;
    // 3 × 2, top row first; every byte differs so that swapped channels or rows show.
    std::vector<unsigned char> written(3 * 2 * 4);
    // Runs from 10 to 240 over the 24 bytes, so no value wraps round and repeats.
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<unsigned char>(10 + i * 10);
    ASSERT_TRUE(eng::writePngFile(folder.file("out.png"), 3, 2, written.data()));

    int width = 0, height = 0;
    EXPECT_EQ(readRgba(folder.file("out.png"), width, height), written);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // A leftover temporary file would be a second entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(PngFileTest, UnwritableFolderFailsWithOneLogLine) {
    testing_support::TraceRecorder trace;
    const unsigned char pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(eng::writePngFile("/nonexistent/folder/out.png", 1, 1, pixel));
    EXPECT_EQ(trace.matching({"cannot write /nonexistent/folder/out.png"}).size(), 1u);
}

}  // namespace
