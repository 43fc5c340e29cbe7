// The fixed playthrough of every level of the level list, compared frame for frame with its
// recorded trace.
#include "levels/LevelList.hpp"
#include "support/LevelHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LevelHarness;
namespace playthroughs = testing_support::playthroughs;

// Makes one test per entry of the level list, so a newly listed level is included by itself.
class RecordedPlaythrough : public ::testing::TestWithParam<LevelEntry> {};

TEST_P(RecordedPlaythrough, FromItsEntryToItsEnd) {
    const LevelEntry& level = GetParam();
    // Looked up by screen name; a level without a playthrough is skipped, not failed.
    const playthroughs::LevelPlaythrough* recorded = playthroughs::playthroughOf(level.screenName);
    if (!recorded) GTEST_SKIP() << level.screenName << " has no playthrough yet";
    LevelHarness play(level.createScene);
    // A fatal failure inside the playthrough ends the test here, so a trace broken off halfway is
    // never compared.
    ASSERT_NO_FATAL_FAILURE(recorded->play(play));
    // The extra ending is optional and must run before the comparison, as its lines belong to the
    // trace.
    if (recorded->recordedEnding) recorded->recordedEnding(play);
    play.expectRecorded(level.screenName);
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedPlaythrough, ::testing::ValuesIn(gameLevels()),
                         [](const auto& info) { return std::string(info.param.screenName); });

}  // namespace
