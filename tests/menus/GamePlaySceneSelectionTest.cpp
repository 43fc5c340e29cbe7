/*
 * Opens the level selection screen on a test engine and checks its layout, where the indicator
 * stands, and which screen each touch leads to. Every test but one starts with open(), which fills
 * the selection pointer that the other helpers read; touch tests then wait until the exit dialog
 * lets touches through. Results are read from the screen's nodes, from the recorded trace and from
 * the name of the running scene. A tap that leaves the screen goes through afterTapAt(), which
 * also checks that there was one scene change, one selection sound and no input listener left.
 */
#include "MenuScreens.hpp"
#include "core/GamePlayLevel.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "levels/GamePlayScenePizza/GamePlayScenePizza.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "promo/exitMenu.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using eng::Vec2;

const char* kSceneEvent = R"("ev":"scene")";
const char* kSelection = R"("ev":"effect","path":"sounds/selection.mp3")";

// The selection as the running scene; the exit dialog keeps touches off for its first 3 s.
class Selection : public ::testing::Test {
protected:
    // With no argument the key is not written at all, which is the state of a first run. The value
    // is stored before the scene is created, so that the screen finds it whenever it reads it.
    GamePlaySceneSelection* open(std::optional<int> handPointerPosition = std::nullopt) {
        if (handPointerPosition) test.store().setInt("HandPointerPosition", *handPointerPosition);
        auto scene = GamePlaySceneSelection::createScene();
        // Taken before the move below hands the scene to the director. It is a plain pointer into
        // that scene, so it must not be used once another scene has taken its place.
        selection = dynamic_cast<GamePlaySceneSelection*>(scene->getChildren().front());
        test.engine().director().replaceScene(std::move(scene));
        test.frame();
        return selection;
    }
    // At 30 frames a second the 3 s are 90 frames; the extra one puts the touch past their end.
    void untilTouchable() { test.frames(91); }
    // Taps the point, lets the fade run and tells which screen is running then.
    std::string afterTapAt(Vec2 point) {
        untilTouchable();
        // Opening the screen left a scene event of its own, so the trace is emptied for the counts
        // below to hold only what the tap caused.
        trace.clear();
        // A listener that has nothing to do with the screen. If it still hears a touch afterwards,
        // leaving did not remove all listeners.
        test.addWitness();
        test.tap(point);
        test.frames(20);
        EXPECT_EQ(trace.matching({kSceneEvent}).size(), 1u);
        EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
        EXPECT_FALSE(test.witnessHears()) << "every input listener goes";
        return test.runningScene()->traceName();
    }
    // Levels count from 1 and the array from 0, so level 10 is levelButtons[9]. The index is not
    // checked here; callers pass 1 to 10.
    eng::Node* button(int level) const { return selection->levelButtons[level - 1]; }
    // Worked out at the time of the call, so a test that moves a button or its bar has to do that
    // first.
    Vec2 centreOf(int level) const { return menus_test::MenuEngine::centreOf(*button(level)); }

    // Declared before the engine, so the recorder exists while the engine is built and outlives it
    // when the members are destroyed in reverse order.
    testing_support::TraceRecorder trace;
    menus_test::MenuEngine test;
    GamePlaySceneSelection* selection = nullptr;
};

TEST_F(Selection, ShowsTheMapWithItsButtonsHomeSoundAndExitDialog) {
    open();
    for (int level = 1; level <= 10; ++level) {
        // An ASSERT, because the next line follows the pointer.
        ASSERT_NE(button(level), nullptr) << "button " << level;
        EXPECT_EQ(button(level)->getParent(), selection->buttonBar);
    }
    ASSERT_NE(selection->selectionRoot, nullptr);
    EXPECT_EQ(selection->selectionRoot->getParent(), selection);
    EXPECT_EQ(selection->selectionRoot->getLocalZOrder(), 0);
    ASSERT_NE(selection->homeButton, nullptr);
    EXPECT_EQ(selection->homeButton->getPosition(), Vec2(736, 50));
    EXPECT_EQ(selection->homeButton->getLocalZOrder(), 1);
    ASSERT_NE(selection->soundItem, nullptr);
    EXPECT_EQ(selection->soundItem->getPosition(), Vec2(805.94f, 50));
    ASSERT_NE(selection->clickBurst, nullptr);
    EXPECT_EQ(selection->clickBurst->getLocalZOrder(), 6);
    EXPECT_FALSE(selection->clickBurst->isActive());
    ASSERT_NE(selection->exitDialog, nullptr);
    EXPECT_EQ(selection->exitDialog->getLocalZOrder(), 30);
    EXPECT_EQ(selection->exitDialog->getGlobalZOrder(), 10.0f);
    EXPECT_TRUE(test.engine().events().isAccelerometerEnabled());
    // The trace is not cleared in this test, so each animation may have started only once since
    // the screen was opened.
    test.frames(2);
    EXPECT_EQ(trace.matching({R"("ev":"anim")", R"("name":"ani1","loop":true)"}).size(), 1u) << "the clouds drift";
    EXPECT_EQ(trace.matching({R"("name":"btnsAni","loop":true)"}).size(), 1u) << "once the entry has finished";
}

// One stored value and the point it leads to; an empty position means that the key is absent, not
// that it is 0.
struct IndicatorCase {
    const char* name;
    std::optional<int> handPointerPosition;
    Vec2 expected;
};

class Indicator : public Selection, public ::testing::WithParamInterface<IndicatorCase> {};

// The stored number is the level played last, so the indicator stands one further: 4 stored gives
// the place of level 5. An absent key gives the same point as the lowest entry, (568.9, 98).
TEST_P(Indicator, StandsBesideTheLevelToPlayNext) {
    open(GetParam().handPointerPosition);
    ASSERT_NE(selection->indicator, nullptr);
    EXPECT_EQ(selection->indicator->getParent(), selection->selectionRoot);
    EXPECT_EQ(selection->indicator->getPosition(), GetParam().expected);
}

// Only 0 to 9 are written; a stored value outside the table stands at its nearest end.
INSTANTIATE_TEST_SUITE_P(Positions, Indicator,
                         ::testing::Values(IndicatorCase{"FirstRun", std::nullopt, {568.9f, 98}},
                                           IndicatorCase{"AfterLevel4", 4, {359.05f, 315}},
                                           IndicatorCase{"AfterLevel9", 9, {787.07f, 183.72f}},
                                           IndicatorCase{"BelowTheTable", -3, {568.9f, 98}},
                                           IndicatorCase{"AboveTheTable", 42, {787.07f, 183.72f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the test stores nothing itself: the home button of the level has to write the position and
// the new selection has to read it. The expected point is that of the AfterLevel4 case above.
TEST_F(Selection, AfterLeavingLevel4ThroughItsHomeTheIndicatorStandsAtLevel5) {
    test.engine().director().replaceScene(GamePlayScenePizza::createScene());
    // The same wait as open() and untilTouchable() together, 1 + 91 frames.
    test.frames(92);
    auto* level = dynamic_cast<GamePlayLevel*>(test.runningScene()->getChildren().front());
    ASSERT_NE(level, nullptr);
    test.tap(menus_test::MenuEngine::centreOf(*level->homeButton));
    test.frames(20);
    ASSERT_EQ(test.runningScene()->traceName(), "GamePlaySceneSelection");
    // This test never called open(), so the selection member is still null and the screen is
    // fetched from the running scene.
    auto* shown = dynamic_cast<GamePlaySceneSelection*>(test.runningScene()->getChildren().front());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->indicator->getPosition(), Vec2(359.05f, 315));
}

class LevelButton : public Selection, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LevelButton, OpensItsLevel) {
    open();
    EXPECT_EQ(afterTapAt(centreOf(GetParam().first)), GetParam().second);
    // The name alone would not show that the level was created with physics.
    EXPECT_NE(test.runningScene()->getPhysicsWorld(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelButton,
                         ::testing::Values(std::pair{1, "GamePlayScene1"}, std::pair{2, "GamePlaySceneShopping"},
                                           std::pair{3, "GamePlaySceneDressUp"}, std::pair{4, "GamePlayScenePizza"},
                                           std::pair{5, "GamePlaySceneNuggets"},
                                           std::pair{6, "GamePlaySceneCupCakeMaking"},
                                           std::pair{7, "GamePlaySceneJuiceMaking"},
                                           std::pair{8, "GamePlaySceneCleaning"},
                                           std::pair{9, "GamePlaySceneDishWashing"},
                                           std::pair{10, "GamePlaySceneEating"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

TEST_F(Selection, OverlappingButtonsOpenTheLowerLevel) {
    open();
    // Level 7's button, drawn above level 3's, on top of it.
    button(7)->setPosition(button(3)->getPosition());
    // Both buttons now share this point. Going by drawing order would pick level 7 and give
    // GamePlaySceneJuiceMaking.
    EXPECT_EQ(afterTapAt(centreOf(3)), "GamePlaySceneDressUp");
}

TEST_F(Selection, ButtonsAreTestedInTheButtonBarsSpace) {
    open();
    // The buttons keep their own positions while they appear 100 to the right and 50 up. A hit
    // test that left out the bar's offset would look for them in the old place.
    selection->buttonBar->setPosition(100, 50);
    EXPECT_EQ(afterTapAt(centreOf(2)), "GamePlaySceneShopping");
}

TEST_F(Selection, HomeNeverAlsoOpensALevel) {
    open();
    // convertToNodeSpace turns the home button's point into the bar's coordinates, so that level
    // 5's button lies right under the home button.
    button(5)->setPosition(selection->buttonBar->convertToNodeSpace(selection->homeButton->getPosition()));
    // The check for a single scene event in afterTapAt() is what would catch level 5 opening as
    // well.
    EXPECT_EQ(afterTapAt(selection->homeButton->getPosition()), "MainMenu");
}

TEST_F(Selection, ATouchBesideTheButtonsOnlyBurstsThere) {
    open();
    untilTouchable();
    trace.clear();
    test.tap({880, 600});
    test.frames(20);
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    // The burst moves to the finger although no button was hit, which shows that the touch did
    // reach the screen.
    EXPECT_EQ(selection->clickBurst->getPosition(), Vec2(880, 600));
}

TEST_F(Selection, TouchesAreRefusedWhileSceneTouchIsOff) {
    open();
    untilTouchable();
    // Switched off only after the wait, so the flag is the one thing left that can refuse the
    // touch.
    test.store().setBool("touchState", false);
    trace.clear();
    test.tap(centreOf(1));
    test.frames(20);
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    // Unlike a touch beside the buttons, a refused one does not even move the burst.
    EXPECT_NE(selection->clickBurst->getPosition(), centreOf(1));
}

}  // namespace
