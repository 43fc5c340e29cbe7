/*
 * Checks how file names are resolved against a resource root, its search paths and a writable
 * folder, using temporary folders filled by each test. The file contents name the folder they came
 * from, so the text read shows which place won.
 */
#include "engine/base/FileUtils.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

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
    // Both folders hold the name; misc wins because it was added first.
    EXPECT_EQ(files.readText("x.csb"), "misc");
    EXPECT_EQ(files.readText("scenes/x.csb"), "scenes");
    // Written after the name was already found in misc, so the earlier answer must not be reused.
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
    // The closing slash lets a file name be appended directly, as the next line does.
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_EQ(files.readText(files.writablePath() + "exitImage.png"), "picture");
}

}  // namespace
