// The fixed playthroughs of the levels, compared frame for frame with their recorded traces.
#include "levels/GamePlayScene1/GamePlayScene1.hpp"
#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"
#include "levels/GamePlaySceneCupCakeMaking/GamePlaySceneCupCakeMaking.hpp"
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"
#include "levels/GamePlaySceneDressUp/GamePlaySceneDressUp.hpp"
#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"
#include "levels/GamePlaySceneJuiceMaking/GamePlaySceneJuiceMaking.hpp"
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"
#include "support/LevelHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::LevelHarness;
namespace playthroughs = testing_support::playthroughs;

// Each test builds its own harness, so its trace starts at the level's entry and holds nothing
// from another level.
TEST(RecordedPlaythrough, Level1FromTheIntroToThePopup) {
    LevelHarness play(&GamePlayScene1::createScene);
    // The playthrough asserts inside a helper, and a fatal failure there ends just the helper.
    // This wrapper ends the test too, so a trace cut short is not compared with the recording.
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel1(play));
    // These 3 s, 90 frames, run on after the popup and belong to the compared trace. Another
    // length here would need a new recording.
    play.seconds(3.0f);
    // Comes last, because whatever the level plays after this call is not compared. The name
    // selects the recording.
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
    // No extra seconds follow, unlike in the levels that end in a popup: the helper's own last
    // step is the end of the trace.
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel3(play));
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

TEST(RecordedPlaythrough, Level7FromTheKnifeToThePopup) {
    LevelHarness play(&GamePlaySceneJuiceMaking::createScene);
    ASSERT_NO_FATAL_FAILURE(playthroughs::playLevel7(play));
    play.seconds(3.0f);
    play.expectRecorded("GamePlaySceneJuiceMaking");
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
    // The popup gets a second before its button is tapped; this wait shifts the frames of
    // everything after it in the recording.
    play.seconds(1.0f);
    // The path picks the home button inside the popup, not one of the level's own.
    play.tap("levelUpMenu/home");
    // Keeps what the tap sets off within the trace, so this recording covers leaving the level as
    // well, where the others stop before that.
    play.seconds(1.0f);
    play.expectRecorded("GamePlaySceneEating");
}

}  // namespace
