// The fixed playthroughs of the levels, compared frame for frame with their recorded traces.
#include "levels/GamePlayScene1/GamePlayScene1.hpp"
#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"
#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"
#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"
#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/MenuScreens.hpp"
#include "support/LevelHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::LevelHarness;
namespace playthroughs = testing_support::playthroughs;

TEST(RecordedPlaythrough, Level1FromTheIntroToThePopup) {
    LevelHarness play(&GamePlayScene1::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel1(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlayScene1");
}

TEST(RecordedPlaythrough, Level2FromTheIntroToThePopup) {
    LevelHarness play(&GamePlaySceneShopping::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel2(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneShopping");
}

// Free play has no end of its own: the playthrough ends with her breathing again after the last
// piece, before next, so that it holds only this level's own trace.
TEST(RecordedPlaythrough, Level3FromTheIntroThroughEveryKind) {
    LevelHarness play(&GamePlaySceneDressUp::createScene);
    auto* level = play.level<GamePlaySceneDressUp>();
    ASSERT_NE(level, nullptr);
    const auto tapNode = [&](const eng::Node* node) { play.engine().tap(menus_test::MenuEngine::centreOf(*node)); };
    ASSERT_TRUE(play.waitFor({once("moveIn")}));
    play.seconds(1.0f);
    // Each kind once, in the bar's order but the dress first; the pages turn where the piece needs it.
    for (const auto& [category, number] : {std::pair{1, 2}, std::pair{0, 1}, std::pair{2, 7}, std::pair{3, 4},
                                           std::pair{4, 3}}) {
        play.tap("dressUpBtns/btn" + std::to_string(category));
        eng::Sprite* picture = level->gridPictures[category][number - 1];
        if (!picture->isVisible()) play.tap("up");
        tapNode(picture);
        play.seconds(1.5f);
    }
    ASSERT_TRUE(play.waitFor({looped("breathing")}));
    play.expectRecorded("GamePlaySceneDressUp");
}

TEST(RecordedPlaythrough, Level4FromTheIntroToThePopup) {
    LevelHarness play(&GamePlayScenePizza::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel4(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlayScenePizza");
}

TEST(RecordedPlaythrough, Level5FromTheIntroToThePopup) {
    LevelHarness play(&GamePlaySceneNuggets::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel5(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneNuggets");
}

TEST(RecordedPlaythrough, Level6FromTheMixerToThePopup) {
    LevelHarness play(&GamePlaySceneCupCakeMaking::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel6(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneCupCakeMaking");
}

TEST(RecordedPlaythrough, Level8FromTheIntroToThePopup) {
    LevelHarness play(&GamePlaySceneCleaning::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel8(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneCleaning");
}

TEST(RecordedPlaythrough, Level9FromTheIntroToThePopup) {
    LevelHarness play(&GamePlaySceneDishWashing::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel9(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneDishWashing");
}

TEST(RecordedPlaythrough, Level10FromTheIntroToTheClosingPopupAndHome) {
    LevelHarness play(&GamePlaySceneEating::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel10(play));
    play.seconds(1.0f);
    play.tap("levelUpMenu/home");
    play.seconds(1.0f);
    play.expectRecorded("GamePlaySceneEating");
}

}  // namespace
