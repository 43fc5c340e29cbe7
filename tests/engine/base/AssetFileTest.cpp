/*
 * Checks asset reading on files in a temporary folder: the bytes and seeking of a long file, and
 * what counts as a file at all. The yes-or-no test, the opened stream and the whole-file read must
 * agree on each name.
 */
#include "engine/base/AssetFile.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The picture header reader skips segments relative to where it is, past what is buffered.
TEST(AssetFile, ReadsAWholeFileAndSeeksFromWhereTheReaderIs) {
    testing_support::TempFolder folder;
    std::string bytes(10000, ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
    const std::string name = folder.write("long.bin", bytes);
    EXPECT_EQ(eng::readAsset(name), bytes);

    const auto in = eng::openAsset(name);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get(), bytes[0]);
    // The first get() left the reader at 1, so 5000 further is 5001, and reading that byte moves
    // it to 5002.
    in->seekg(5000, std::ios::cur);
    EXPECT_EQ(in->get(), bytes[5001]);
    EXPECT_EQ(in->tellg(), 5002);
    in->seekg(9998, std::ios::beg);
    EXPECT_EQ(in->get(), bytes[9998]);
    in->seekg(-2, std::ios::end);
    EXPECT_EQ(in->get(), bytes[9998]);
    EXPECT_EQ(in->get(), bytes[9999]);
    EXPECT_EQ(in->get(), std::char_traits<char>::eof());
}

TEST(AssetFile, AFolderOrAMissingNameOpensNothingAndAnEmptyFileOpens) {
    testing_support::TempFolder folder;
    const std::string empty = folder.write("empty.txt", "");
    folder.write("scenes/main.csb", "main");
    const struct {
        std::string name;
        bool file;
    } cases[] = {
        {empty, true}, {folder.file("scenes"), false}, {folder.file("missing"), false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::isAssetFile(c.name), c.file) << c.name;
        EXPECT_EQ(eng::openAsset(c.name) != nullptr, c.file) << c.name;
        // An empty file gives an empty string and no file gives nullopt, so callers can tell the
        // two apart.
        EXPECT_EQ(eng::readAsset(c.name), c.file ? std::optional<std::string>("") : std::nullopt) << c.name;
    }
}

}  // namespace
