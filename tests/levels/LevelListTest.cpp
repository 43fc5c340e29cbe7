// Every level of the level list, as the list makes it: it sets up, comes on screen under the
// list's name and finds every file it loads in its first seconds.
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"
#include "levels/LevelList.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::LevelHarness;

class EveryListedLevel : public ::testing::TestWithParam<LevelEntry> {};

TEST_P(EveryListedLevel, ComesOnScreenUnderItsNameAndFindsEveryFileItLoads) {
    const LevelEntry& level = GetParam();
    LevelHarness play(level.createScene);
    play.seconds(4.0f);
    EXPECT_EQ(play.trace().matching({R"("ev":"screen","name":")" + std::string(level.screenName) + '"'}).size(), 1u);
    for (const char* missing : {R"("tag":"texture")", R"("tag":"scene")", R"("tag":"timeline")",
                                R"("tag":"particles")", R"("tag":"audio","text":"cannot)"})
        EXPECT_EQ(play.trace().matching({R"("ev":"log")", missing}), std::vector<std::string>{}) << missing;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryListedLevel, ::testing::ValuesIn(gameLevels()),
                         [](const auto& info) { return std::string(info.param.screenName); });

// A level whose plan has a next button, last in a shorter list: no button that would lead nowhere
// (it would take the listeners away and leave the child on a dead screen).
TEST(LevelList, TheLastLevelHasNoNextButtonWhateverItsPlanSays) {
    LevelHarness play(&GamePlaySceneNuggets::createScene);
    EXPECT_NE(play.find("next.png"), nullptr) << "with a level after it";
    levelList::install({{1, "GamePlaySceneNuggets", {}, &GamePlaySceneNuggets::createScene}});
    play.engine().engine().director().replaceScene(GamePlaySceneNuggets::createScene());
    play.seconds(1.0f);
    EXPECT_EQ(play.find("next.png"), nullptr);
    levelList::install(gameLevels());
}

}  // namespace
