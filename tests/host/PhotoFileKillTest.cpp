// The runner killed while a picture is being written leaves the file whole: the old picture or
// the new one, never a half.
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::TempFolder;

constexpr int kWidth = 1920, kHeight = 1080;

// A picture of the whole screen every fifth frame, into one file, for ten seconds of game: the
// splash's animation makes each one differ from the one before.
std::string shotsInto(const std::string& file) {
    std::string script;
    for (int frame = 0; frame < 300; frame += 5) {
        char line[64];
        // The first frame at or after the time is the one meant.
        std::snprintf(line, sizeof line, "at %.6f shot ", std::max(0.0, (frame - 0.5) / 30.0));
        script += line + file + "\n";
    }
    return script;
}

bool decodesWhole(const std::string& path) {
    SDL_Surface* picture = IMG_Load(path.c_str());
    const bool whole = picture && picture->w == kWidth && picture->h == kHeight;
    SDL_FreeSurface(picture);
    return whole;
}

bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > limit) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

TEST(PhotoFile, ARunKilledWhileAPictureIsWrittenLeavesTheOldOrTheNewPictureWhole) {
    TempFolder folder;
    const std::string photo = folder.file("photo.png");
    const std::string script = folder.write("shots.script", shotsInto(photo));
    for (int round = 0; round < 5; ++round) {
        ChildProcess runner({PANTRY_EXECUTABLE, "--headless", "--no-render", "--screen", "1920x1080", "--script",
                             script, "--data", folder.file("data")},
                            {.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
                             .unset = {},
                             .quiet = true});
        ASSERT_TRUE(runner.started());
        // A complete picture is there (from this run or the one before) and the next is on its way.
        ASSERT_TRUE(waitFor([&] { return fs::exists(photo) && fs::exists(photo + ".part"); }, std::chrono::seconds(30)))
            << "round " << round;
        ::kill(runner.pid(), SIGKILL);
        runner.wait();
        EXPECT_TRUE(decodesWhole(photo)) << "round " << round;
        fs::remove(photo + ".part");
    }
}

}  // namespace
