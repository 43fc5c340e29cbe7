/*
 * Checks how a name becomes a file path and how the writable folder is prepared. The lookup tests
 * lay out small trees in temporary folders, set a root and search paths through filesUnder, and
 * compare the path found with the text read. The writable folder tests cover turning a relative
 * path into an absolute one, and the limits on retries and log lines when the folder cannot be
 * made. Two of the tests touch state shared by the whole process, the current folder and the log
 * sink, and put it back at their end.
 */
#include "engine/base/FileUtils.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

eng::FileUtils filesUnder(const std::string& root, std::initializer_list<const char*> searchPaths) {
    eng::FileUtils files;
    files.setResourceRoot(root);
    for (const char* path : searchPaths) files.addSearchPath(path);
    return files;
}

TEST(FileUtils, TriesTheRootFirstThenEachSearchPathInOrder) {
    testing_support::TempFolder root;
    root.write("scenes/x.csb", "scenes");
    root.write("misc/x.csb", "misc");
    root.write("misc/only.png", "misc");
    const eng::FileUtils files = filesUnder(root.str(), {"misc", "scenes"});
    // misc wins because it was added first, although scenes holds the name too; a name with its
    // folder in front is found straight from the root.
    EXPECT_EQ(files.readText("x.csb"), "misc");
    EXPECT_EQ(files.readText("scenes/x.csb"), "scenes");
    // Written after x.csb was already looked up, so this also shows that an earlier answer does
    // not stick.
    root.write("x.csb", "root");
    EXPECT_EQ(files.readText("x.csb"), "root");
    EXPECT_EQ(files.fullPathFor("nothing.png"), "");
    EXPECT_EQ(files.fullPathFor("only.png"), root.file("misc/only.png"));
}

// A folder with a file's name is no file, wherever it is found.
TEST(FileUtils, FindsAndReadsTheFilesOfTheRootAndItsSearchPathsAndNoFolder) {
    testing_support::TempFolder root;
    root.write("x.csb", "root");
    root.write("misc/x.csb", "misc");
    root.write("misc/only.png", "misc only");
    root.write("misc/shared.plist/inner", "a folder");
    root.write("scenes/shared.plist", "scenes");
    root.write("empty.txt", "");
    const eng::FileUtils files = filesUnder(root.str(), {"misc", "scenes"});
    // An empty path means not found, and nullopt then stands for the text. Writing
    // misc/shared.plist/inner makes shared.plist a folder in misc, so the search has to pass it
    // and go on to scenes.
    const struct {
        std::string name, path;
        std::optional<std::string> text;
    } cases[] = {
        {"x.csb", root.file("x.csb"), "root"},
        {"misc/x.csb", root.file("misc/x.csb"), "misc"},
        {"only.png", root.file("misc/only.png"), "misc only"},
        {"shared.plist", root.file("scenes/shared.plist"), "scenes"},
        {"empty.txt", root.file("empty.txt"), ""},
        {root.file("misc/only.png"), root.file("misc/only.png"), "misc only"},
        {root.file("misc/shared.plist"), "", std::nullopt},
        {root.file("nothing.png"), "", std::nullopt},
        {"nothing.png", "", std::nullopt},
        {"misc", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.fullPathFor(c.name), c.path) << c.name;
        EXPECT_EQ(files.exists(c.name), !c.path.empty()) << c.name;
        EXPECT_EQ(files.readText(c.name), c.text) << c.name;
    }
}

// On Android an empty root is the APK's assets; on the desktop it is the current folder.
TEST(FileUtils, AnEmptyRootFindsNamesAsTheyStand) {
    testing_support::TempFolder folder;
    folder.write("scenes/main.csb", "main");
    folder.write("misc/a.plist", "a");
    // The current folder belongs to the whole process. The checks below are EXPECTs, so a failing
    // one still reaches the line that restores it, before the temporary folder is removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const eng::FileUtils files = filesUnder("", {"misc"});
    EXPECT_EQ(files.fullPathFor("scenes/main.csb"), "scenes/main.csb");
    EXPECT_EQ(files.readText("scenes/main.csb"), "main");
    EXPECT_EQ(files.fullPathFor("a.plist"), "misc/a.plist");
    EXPECT_EQ(files.fullPathFor("main.csb"), "");
    EXPECT_EQ(files.fullPathFor("scenes"), "");
    std::filesystem::current_path(before);
}

TEST(FileUtils, AMissingSearchFolderIsSimplySkipped) {
    testing_support::TempFolder root;
    root.write("sounds/a.mp3", "a");
    const eng::FileUtils files = filesUnder(root.str(), {"Armatures", "sounds"});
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
    // The closing slash lets callers append a file name directly, as the next line does.
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_EQ(files.readText(files.writablePath() + "exitImage.png"), "picture");
}

// The game tries the folder whenever it has something to write; only changes are worth a line.
TEST(FileUtils, AWritableFolderThatCannotBeMadeIsSaidOnceAndTriedAgainAtMostOnceASecond) {
    std::vector<std::string> lines;
    eng::setLogEcho(false);
    // The sink holds a reference to the local vector, so it is taken away again before the test
    // returns.
    eng::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    testing_support::TempFolder scratch;
    // A plain file in the place of the parent folder makes creation fail without relying on
    // permissions.
    const std::string blocker = scratch.write("data", "a file where the folder would go");
    eng::FileUtils files;
    files.setWritablePath(blocker + "/inner");

    // A hundred calls within the second fail alike, yet only the first leaves a line.
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(files.ensureWritablePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot create the writable folder " + files.writablePath()), std::string::npos);

    std::filesystem::remove(blocker);
    // The way is free now, but the last failure still answers until its second has passed; the
    // sleep of 1100 ms gets beyond it.
    EXPECT_FALSE(files.ensureWritablePath()) << "not tried again within the second";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(files.ensureWritablePath());
    EXPECT_TRUE(files.ensureWritablePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("made the writable folder"), std::string::npos) << lines[1];

    // data is a folder with inner in it by now, hence remove_all. Putting a file back shows that
    // success is not remembered either: the next call notices the loss and writes the third line,
    // and the one after it stays quiet.
    std::filesystem::remove_all(blocker);
    scratch.write("data", "lost again");
    EXPECT_FALSE(files.ensureWritablePath());
    EXPECT_FALSE(files.ensureWritablePath());
    EXPECT_EQ(lines.size(), 3u);
    eng::Trace::setSink(nullptr);
    eng::setLogEcho(true);
}

}  // namespace
