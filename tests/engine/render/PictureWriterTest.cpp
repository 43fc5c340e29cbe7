// The picture writer's thread: pictures written in the order asked, outcomes handed back, and
// nothing said from its thread (the caller logs on the main thread).
#include "engine/render/PictureWriter.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <vector>

namespace {

constexpr int kSide = 256;

// Every byte has the same value, alpha included, so firstByteOf() gets that value whatever the
// order of the channels.
eng::PictureWriter::Pixels filledWith(unsigned char value) {
    std::shared_ptr<unsigned char[]> pixels(new unsigned char[kSide * kSide * 4]);
    std::memset(pixels.get(), value, kSide * kSide * 4);
    return pixels;
}

// The first byte of the picture in the file, or -1 when it cannot be read whole.
int firstByteOf(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    // A picture of another size counts as unreadable too. -1 lies outside 0 to 255, so it cannot
    // be taken for a pixel.
    const int value = rgba->w == kSide && rgba->h == kSide ? static_cast<const unsigned char*>(rgba->pixels)[0] : -1;
    SDL_FreeSurface(rgba);
    return value;
}

TEST(PictureWriter, WritesInTheOrderAskedAndFinishWaitsForTheLast) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("photo.png");
    eng::PictureWriter writer;
    std::vector<std::future<eng::PictureWriter::Outcome>> outcomes;
    // All five go to the same path, so only the order of writing decides which value remains.
    for (unsigned char value = 10; value <= 50; value += 10)
        outcomes.push_back(writer.write(path, kSide, kSide, filledWith(value)));
    writer.finish();
    EXPECT_FALSE(writer.isBusy());
    // An empty outcome means success; a failure carries its message.
    for (auto& outcome : outcomes) EXPECT_EQ(outcome.get(), "");
    EXPECT_EQ(firstByteOf(path), 50) << "the last one asked for is the one left";
}

TEST(PictureWriter, AFailureIsHandedBackNotLoggedFromItsThread) {
    testing_support::TraceRecorder trace;
    eng::PictureWriter writer;
    // get() waits for the outcome, so a line logged on the way to the failure would already be in
    // the trace when it is checked.
    const std::string failure = writer.write("/nonexistent/folder/photo.png", kSide, kSide, filledWith(1)).get();
    EXPECT_NE(failure.find("cannot write /nonexistent/folder/photo.png"), std::string::npos) << failure;
    EXPECT_TRUE(trace.lines().empty());
}

TEST(PictureWriter, GoingAwayWritesWhatWasAskedFor) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("photo.png");
    {
        eng::PictureWriter writer;
        // The future is dropped and finish() is not called, so the file read below depends on the
        // writer's destructor completing the pending write at the closing brace.
        writer.write(path, kSide, kSide, filledWith(7));
    }
    EXPECT_EQ(firstByteOf(path), 7);
}

}  // namespace
