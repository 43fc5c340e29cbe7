#include "engine/base/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(FileUtils, TriesTheRootFirstThenEachSearchPathInOrder) {
    testing_support::TempFolder root;
    root.write("scenes/x.csb", "scenes");
    root.write("misc/x.csb", "misc");
    root.write("misc/only.png", "misc");
    eng::FileUtils files;
    files.setResourceRoot(root.str());
    files.addSearchPath("misc");
    files.addSearchPath("scenes");
    EXPECT_EQ(files.readText("x.csb"), "misc");
    EXPECT_EQ(files.readText("scenes/x.csb"), "scenes");
    root.write("x.csb", "root");
    EXPECT_EQ(files.readText("x.csb"), "root");
    EXPECT_EQ(files.fullPathFor("nothing.png"), "");
    EXPECT_EQ(files.fullPathFor("only.png"), root.file("misc/only.png"));
}

TEST(FileUtils, AMissingSearchFolderIsSimplySkipped) {
    testing_support::TempFolder root;
    root.write("sounds/a.mp3", "a");
    eng::FileUtils files;
    files.setResourceRoot(root.str());
    files.addSearchPath("Armatures");
    files.addSearchPath("sounds");
    EXPECT_TRUE(files.exists("a.mp3"));
}

// Downloaded pictures are stored under the writable folder and later found by that full path,
// wherever the resource root is.
TEST(FileUtils, ARelativeWritableFolderBecomesAbsolute) {
    testing_support::TempFolder data, root;
    data.write("exitImage.png", "picture");
    eng::FileUtils files;
    files.setResourceRoot(root.str());
    files.setWritablePath(std::filesystem::relative(data.str()).string());

    EXPECT_EQ(files.writablePath().front(), '/');
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_EQ(files.readText(files.writablePath() + "exitImage.png"), "picture");
}

// The game tries the folder whenever it has something to write; only changes are worth a line.
TEST(FileUtils, AWritableFolderThatCannotBeMadeIsSaidOnceAndTriedAgainAtMostOnceASecond) {
    std::vector<std::string> lines;
    eng::setLogEcho(false);
    eng::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    testing_support::TempFolder scratch;
    const std::string blocker = scratch.write("data", "a file where the folder would go");
    eng::FileUtils files;
    files.setWritablePath(blocker + "/inner");

    for (int i = 0; i < 100; ++i) EXPECT_FALSE(files.ensureWritablePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot create the writable folder " + files.writablePath()), std::string::npos);

    std::filesystem::remove(blocker);
    EXPECT_FALSE(files.ensureWritablePath()) << "not tried again within the second";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(files.ensureWritablePath());
    EXPECT_TRUE(files.ensureWritablePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("made the writable folder"), std::string::npos) << lines[1];

    std::filesystem::remove_all(blocker);
    scratch.write("data", "lost again");
    EXPECT_FALSE(files.ensureWritablePath());
    EXPECT_FALSE(files.ensureWritablePath());
    EXPECT_EQ(lines.size(), 3u);
    eng::Trace::setSink(nullptr);
    eng::setLogEcho(true);
}

}  // namespace
