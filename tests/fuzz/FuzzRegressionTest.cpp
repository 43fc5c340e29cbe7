// Every fuzz target over its seeds and over each input a fuzzer once found failing.
#include "FuzzTargets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Inputs lie one folder per target, under "corpus" for seeds and under "regressions" for found
// faults.
const fs::path kFuzzFolder = fs::path(PANTRY_SOURCE_DIR) / "fuzz";

// A missing folder gives an empty list instead of the exception directory_iterator would throw, so
// a target needs no "regressions" folder.
std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

// Stream buffer iterators take every byte as it is, whitespace included. An empty file gives an
// empty input.
std::vector<std::uint8_t> contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzInputs : public ::testing::TestWithParam<fuzz::NamedTarget> {};

TEST_P(FuzzInputs, SeedsAndFoundFaultsRunCleanly) {
    const std::string name(GetParam().name);
    const std::vector<fs::path> seeds = inputsIn(kFuzzFolder / "corpus" / name);
    // Without this check, a target with a missing or misspelled seed folder would pass with
    // nothing run.
    EXPECT_FALSE(seeds.empty()) << "every target has seeds";
    for (const std::string folder : {"corpus", "regressions"}) {
        for (const fs::path& file : inputsIn(kFuzzFolder / folder / name)) {
            // Names the input file when the target returns something other than 0.
            SCOPED_TRACE(file.filename().string());
            const std::vector<std::uint8_t> input = contentOf(file);
            EXPECT_EQ(GetParam().run(input.data(), input.size()), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// The reverse check: a folder matching no target, say after a rename, would hold seeds that never
// run.
TEST(FuzzTargets, EachSeedFolderNamesATarget) {
    std::set<std::string> names;
    for (const fuzz::NamedTarget& target : fuzz::kTargets) names.emplace(target.name);
    for (const auto& entry : fs::directory_iterator(kFuzzFolder / "corpus"))
        EXPECT_TRUE(names.count(entry.path().filename().string())) << entry.path().filename();
}

}  // namespace
