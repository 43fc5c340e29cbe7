/*
 * Checks the popup shown over a finished level: the timing of its reward sequence, which touches
 * it takes and which it leaves to the level below, and where its buttons lead. open() adds the
 * popup to a plain layer that plays the level, starts it and notes the frame, and after() gives
 * trace frames counted from there. The buttons answer only once buttonsActive is set, so button
 * tests call untilLive() before they tap. A button touch can play the selection sound, store the
 * position, start the menu music and change the scene, in this order.
 */
#include "MenuScreens.hpp"
#include "core/HitTest.hpp"
#include "engine/editor/Timeline.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListener.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/LevelUp.hpp"
#include "promo/exitMenu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using Frames = std::vector<std::int64_t>;
using eng::Engine;

const char* kSelection = R"("ev":"effect","path":"sounds/selection.mp3")";
const char* kMenuMusic = R"("ev":"music","op":"play","path":"sounds/bg.mp3")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
const char* kSceneEvent = R"("ev":"scene")";

// The popup over a finished level, as the level end puts it there; frames count from the frame
// the reward sequence was started in.
class LevelUpPopup : public ::testing::Test {
protected:
    // The engine and the level layer are already built when this runs, so what their creation
    // recorded is dropped and each test starts with an empty trace.
    LevelUpPopup() { trace.clear(); }

    LevelUp* open(int levelNumber, eng::Menu* menu = nullptr) {
        popup = level->add(LevelUp::createLevelUp(menu, level, levelNumber), 20);
        popup->showLevel();
        // frameNumber() is the frame to run next, so one less is the frame last run. What
        // showLevel() records at once therefore counts as frame 0, and the first test.frame()
        // after open() is frame 1.
        start = test.frameNumber() - 1;
        return popup;
    }
    // Gives one entry for each matching line, so comparing with a list of one frame also proves
    // that the event came only once.
    Frames after(std::initializer_list<std::string> pieces) const {
        Frames frames = trace.framesOf(pieces);
        for (auto& f : frames) f -= start;
        return frames;
    }
    // Runs up to the frame in which the buttons come alive.
    void untilLive() {
        while (!popup->buttonsActive && test.frameNumber() < start + 90) test.frame();
        // The loop above gives up 90 frames after the start, twice the 45 that the sequence needs,
        // so a popup that never comes alive fails here instead of hanging the test.
        ASSERT_TRUE(popup->buttonsActive);
    }
    void tapNode(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        test.tap(menus_test::MenuEngine::centreOf(*node));
    }
    // A listener of the level below the popup, counting the touches that reach it.
    const int& countLevelTouches() {
        auto listener = eng::TouchListener::create();
        // Takes the touch for itself, as a level would.
        listener->setSwallowTouches(true);
        // The count is at least 1 after the increment, so this returns true each time and claims
        // the touch. Only the press is counted, which makes a tap one touch.
        listener->onTouchBegan = [this](eng::Touch&) { return ++levelTouches_ > 0; };
        // Tied to the level node, so the order against the popup's listener follows from where the
        // two stand in the scene.
        test.engine().events().addListener(std::move(listener), level);
        // A reference to the running count: callers bind it before the touches and read the later
        // value through it.
        return levelTouches_;
    }

    testing_support::TraceRecorder trace;
    menus_test::MenuEngine test;
    // Needs the scene of test, so it has to stay declared after it.
    eng::Layer* level = test.scene().add(eng::Layer::create());
    LevelUp* popup = nullptr;
    std::int64_t start = 0;

private:
    int levelTouches_ = 0;
};

TEST_F(LevelUpPopup, SetUpPutsTheStoppedPopupAboveTheLevel) {
    auto menu = eng::Menu::create();
    open(4, menu.get());
    test.frame();
    // The menu handed over is switched off as well as hidden, so that it cannot be pressed behind
    // the popup.
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(menu->isVisible());
    ASSERT_NE(popup->popupRoot, nullptr);
    EXPECT_EQ(popup->popupRoot->getLocalZOrder(), 15);
    EXPECT_EQ(popup->popupRoot->getGlobalZOrder(), 10.0f);
    EXPECT_EQ(popup->popupRoot->getPosition(), eng::Vec2(480, 320));
    for (const eng::Node* node : {popup->homeButton, popup->replayButton, popup->nextButton, popup->captureButton,
                                  static_cast<eng::Node*>(popup->rewardText)})
        EXPECT_NE(node, nullptr);
    for (const eng::ParticleSystem* burst : {popup->heartBurst1, popup->heartBurst2, popup->starBurst}) {
        ASSERT_NE(burst, nullptr);
        // The bursts exist from the beginning but must wait for their step in the reward sequence.
        EXPECT_FALSE(burst->isActive());
    }
    EXPECT_EQ(popup->levelNumber, 4);
    EXPECT_EQ(popup->hostLayer, level);
}

TEST_F(LevelUpPopup, TheCameraThatNothingAnswersNeverShows) {
    open(5);
    // Goes past frame 45, the last step of the sequence, so the camera button is not merely still
    // waiting to appear.
    test.frames(60);
    ASSERT_NE(popup->captureButton, nullptr);
    EXPECT_FALSE(popup->captureButton->isVisible());
    // Shows that it is the camera button that is hidden and not the popup as a whole.
    EXPECT_TRUE(popup->homeButton->isVisible());
}

TEST_F(LevelUpPopup, NamesItselfInTheTraceOnceWhenItComesUp) {
    open(4);
    test.frames(60);
    // Frame 0 means that showLevel() itself writes the line, before another frame has run.
    EXPECT_EQ(after({R"("ev":"screen","name":"LevelUp")"}), Frames{0});
}

TEST_F(LevelUpPopup, RewardSequenceRunsAtItsTimes) {
    open(6);
    // The bursts are watched through isActive() after each frame, and the optionals keep only the
    // first frame in which each was running.
    std::optional<std::int64_t> firstHearts, secondHearts;
    for (int i = 0; i < 60; ++i) {
        test.frame();
        const std::int64_t f = test.frameNumber() - 1 - start;
        if (!firstHearts && popup->heartBurst1->isActive()) firstHearts = f;
        if (!secondHearts && popup->heartBurst2->isActive()) secondHearts = f;
    }
    // The first step comes in the next frame; then 0.33 s, 0.48 s and 1.48 s at 30 frames a second.
    EXPECT_EQ(after({R"("ev":"anim")", R"("name":"ToyRewardGiven","loop":false)"}), Frames{1});
    // Times end on the next whole frame: 0.33 s is 9.9 frames and gives 10, 0.48 s is 14.4 and
    // gives 15, 1.48 s is 44.4 and gives 45.
    EXPECT_EQ(firstHearts, 10);
    EXPECT_EQ(secondHearts, 15);
    EXPECT_EQ(after({R"("ev":"effect","path":"sounds/congradulation.mp3")"}), Frames{15});
    EXPECT_EQ(after({R"("ev":"anim")", R"("name":"TextAni","loop":true)"}), Frames{45});
    // The star burst has no part in this sequence and is still at rest after 60 frames.
    EXPECT_FALSE(popup->starBurst->isActive());
}

TEST_F(LevelUpPopup, ATouchBeforeTheButtonsAreLiveDoesNothingAndIsSilent) {
    open(4);
    // After 44 frames the next one to run is 45.
    test.frames(44);
    // Down in frame 45, whose actions bring the buttons alive after its input was handled.
    test.tap(menus_test::MenuEngine::centreOf(*popup->homeButton));
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    // The buttons are alive now although the press was lost, so a press is judged by the state at
    // the time it is handled.
    EXPECT_TRUE(popup->buttonsActive);
    tapNode(popup->homeButton);
    // The lost tap used frames 45 and 46, press and release, so this one is pressed in 47. The
    // sound belongs to the press, not to the release.
    EXPECT_EQ(after({kSelection}), Frames{47});
}

TEST_F(LevelUpPopup, ATouchBesideTheButtonsOnlyPlaysTheSelectionSound) {
    open(2);
    untilLive();
    test.addWitness();
    test.tap({12, 12});
    test.frames(20);
    EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    // The listeners are removed only when the popup leaves for another scene, and here it stays.
    EXPECT_TRUE(test.witnessHears()) << "the listeners stay";
}

TEST_F(LevelUpPopup, AHiddenNextButtonDoesNothingButTheSound) {
    open(8);
    untilLive();
    popup->nextButton->setVisible(false);
    tapNode(popup->nextButton);
    test.frames(20);
    // The sound comes before any question of which button was hit, so a live popup plays it for a
    // hidden button too.
    EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
}

TEST_F(LevelUpPopup, TouchesBesideTheButtonsReachTheLevelBelow) {
    const int& levelTouches = countLevelTouches();
    open(5);
    test.tap({12, 12});
    untilLive();
    test.tap({12, 12});
    // One tap fell before the buttons were live and one after; the popup held back neither.
    EXPECT_EQ(levelTouches, 2);
}

TEST_F(LevelUpPopup, WithTheSceneTouchFlagOffItsButtonsAreTheLevelsTouchesAndDoNothing) {
    const int& levelTouches = countLevelTouches();
    open(3);
    untilLive();
    // Set after the buttons are live, so only the flag stands between the touch and the next
    // button.
    test.store().setBool("touchState", false);
    trace.clear();
    tapNode(popup->nextButton);
    test.frames(20);
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    // A refused touch is not swallowed either: it goes on to the level.
    EXPECT_EQ(levelTouches, 1);
}

eng::Rect worldBox(const eng::Node& node) {
    // A bounding box is given in the space of the node's parent, so the parent's transform takes
    // it to the world. The node must have a parent.
    return node.getParent()->nodeToWorldTransform().apply(node.getBoundingBox());
}

// The level's back key opens its exit dialog over the popup; "no" partly covers the next button.
TEST_F(LevelUpPopup, NoInTheExitDialogAboveDoesNotPressTheNextButton) {
    const int& levelTouches = countLevelTouches();
    exitMenu* dialog = level->add(exitMenu::createExitMenu(nullptr, level), 30);
    // The popup's root has global order 10 too, so the dialog's local order of 30 against 20 is
    // what places it on top.
    dialog->setGlobalZOrder(10);
    // Waits out the time in which the dialog refuses touches before the popup is opened, so that
    // the tap on "no" counts.
    test.frames(91);
    open(4);
    untilLive();
    test.engine().queueBackKey();
    test.frames(60);
    ASSERT_NE(dialog->exitPanel.noButton, nullptr);
    const eng::Rect no = worldBox(*dialog->exitPanel.noButton);
    const eng::Rect next = worldBox(*popup->nextButton);
    // The middle of the overlap, from the larger of the low edges to the smaller of the high ones.
    // Boxes from 100 to 200 and from 180 to 260 overlap from 180 to 200 and give 190. Without an
    // overlap the point would fall into the gap, and the assertion below ends the test.
    const eng::Vec2 both{(std::max(no.minX(), next.minX()) + std::min(no.maxX(), next.maxX())) / 2,
                         (std::max(no.minY(), next.minY()) + std::min(no.maxY(), next.maxY())) / 2};
    ASSERT_TRUE(no.containsPoint(both) && next.containsPoint(both));
    trace.clear();

    test.tap(both);
    test.frames(30);

    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    // Proves that the tap did press "no", so the silence of the popup is not just a missed touch.
    EXPECT_EQ(trace.matching({R"("ev":"anim")", R"("name":"exitOut")"}).size(), 1u);
    // The dialog keeps the touch from the level as well as from the popup.
    EXPECT_EQ(levelTouches, 0);
    tapNode(popup->nextButton);
    test.frames(20);
    // The popup was opened for level 4, so next leads to level 5.
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneNuggets") << "the popup takes touches again";
}

// One button press: the popup's level, what is stored before, and what has to follow. An empty
// storedPosition leaves the key absent; an empty writtenPosition means that the press must not
// write it.
struct ButtonCase {
    const char* name;
    // The name of the node under popupRoot, by which the test finds the button.
    const char* button;
    int level;
    std::optional<int> storedPosition;  // "HandPointerPosition" before the touch
    const char* scene;
    std::optional<int> writtenPosition;
    bool menuMusic;
};

class PopupButton : public LevelUpPopup, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PopupButton, LeavesForItsSceneWithTheLevelNineMusicRule) {
    const ButtonCase& c = GetParam();
    if (c.storedPosition) test.store().setInt("HandPointerPosition", *c.storedPosition);
    open(c.level);
    untilLive();
    // Also drops the write made by the test itself above, so the count of position writes covers
    // only the popup's own.
    trace.clear();
    test.addWitness();
    tapNode(popup->popupRoot->getChildByName(c.button));
    test.frames(20);
    EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
    ASSERT_EQ(trace.matching({kSceneEvent}).size(), 1u);
    EXPECT_EQ(test.runningScene()->traceName(), c.scene);
    const auto writes = trace.matching({kPositionWrite});
    if (c.writtenPosition) {
        ASSERT_EQ(writes.size(), 1u);
        // The closing brace is part of the search, so that 1 is not found in a value such as 10.
        EXPECT_NE(writes[0].find(R"("value":)" + std::to_string(*c.writtenPosition) + "}"), std::string::npos);
    } else {
        EXPECT_TRUE(writes.empty());
    }
    EXPECT_EQ(trace.matching({kMenuMusic}).size(), c.menuMusic ? 1u : 0u);
    EXPECT_FALSE(test.witnessHears()) << "every input listener goes";
}

// Home and next store the level just finished, replay stores nothing. The music starts only in
// level 9 cases: replay stays silent with 0 stored and plays with 9 or with no key, while home and
// next play although 0 was stored before, having written 9 themselves.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PopupButton,
    ::testing::Values(
        ButtonCase{"HomeFromLevel4", "home", 4, std::nullopt, "GamePlaySceneSelection", 4, false},
        ButtonCase{"HomeFromLevel9StartsTheMusic", "home", 9, 0, "GamePlaySceneSelection", 9, true},
        ButtonCase{"ReplayOfLevel5", "replay", 5, std::nullopt, "GamePlaySceneNuggets", std::nullopt, false},
        ButtonCase{"ReplayOfLevel9AfterTheMainMenuIsSilent", "replay", 9, 0, "GamePlaySceneDishWashing",
                   std::nullopt, false},
        ButtonCase{"ReplayOfLevel9AfterLevel9StartsTheMusic", "replay", 9, 9, "GamePlaySceneDishWashing",
                   std::nullopt, true},
        ButtonCase{"ReplayOfLevel9WithNoPositionStoredStartsTheMusic", "replay", 9, std::nullopt,
                   "GamePlaySceneDishWashing", std::nullopt, true},
        ButtonCase{"NextFromLevel1", "next_btn", 1, 0, "GamePlaySceneShopping", 1, false},
        ButtonCase{"NextFromLevel9StartsTheMusic", "next_btn", 9, 0, "GamePlaySceneEating", 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps of a button touch, in the order the trace shows them.
bool inOrder(const std::vector<std::string>& lines, std::initializer_list<const char*> pieces) {
    // The search goes on behind the last match, so other lines may lie between the pieces but two
    // pieces cannot share a line. Lines A, C, B satisfy A then B, but not B then A.
    auto line = lines.begin();
    for (const char* piece : pieces) {
        line = std::find_if(line, lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
        if (line == lines.end()) return false;
        ++line;
    }
    return true;
}

TEST_F(LevelUpPopup, HomeFromLevel9PlaysTheSoundThenStoresThenStartsTheMusicThenLeaves) {
    open(9);
    untilLive();
    trace.clear();
    tapNode(popup->homeButton);
    // Read straight after the tap, without the usual 20 frames, so the request for the new scene
    // comes within the tap itself.
    EXPECT_TRUE(inOrder(trace.lines(), {kSelection, kPositionWrite, kMenuMusic, kSceneEvent}));
}

TEST_F(LevelUpPopup, ReplayOfLevel9StartsTheMusicBeforeItLeaves) {
    // Replay stores nothing, so the 9 has to be there beforehand for the music to start.
    test.store().setInt("HandPointerPosition", 9);
    open(9);
    untilLive();
    trace.clear();
    tapNode(popup->replayButton);
    EXPECT_TRUE(inOrder(trace.lines(), {kSelection, kMenuMusic, kSceneEvent}));
}

class SceneNumber : public LevelUpPopup, public ::testing::WithParamInterface<std::pair<unsigned, const char*>> {};

TEST_P(SceneNumber, GoesToTheLevelOfTheTable) {
    // Called directly, without a touch and before the buttons are live. The popup belongs to level
    // 1 each time, so only the argument can decide the target.
    open(1)->runSceneNumber(GetParam().first);
    test.frames(2);
    EXPECT_EQ(trace.matching({kSceneEvent}).size(), 1u);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().second);
    EXPECT_NE(test.runningScene()->getPhysicsWorld(), nullptr) << "levels carry a physics world";
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneNumber,
                         ::testing::Values(std::pair{1u, "GamePlayScene1"}, std::pair{2u, "GamePlaySceneShopping"},
                                           std::pair{3u, "GamePlaySceneDressUp"}, std::pair{4u, "GamePlayScenePizza"},
                                           std::pair{5u, "GamePlaySceneNuggets"},
                                           std::pair{6u, "GamePlaySceneCupCakeMaking"},
                                           std::pair{7u, "GamePlaySceneJuiceMaking"},
                                           std::pair{8u, "GamePlaySceneCleaning"},
                                           std::pair{9u, "GamePlaySceneDishWashing"},
                                           std::pair{10u, "GamePlaySceneEating"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

TEST_F(LevelUpPopup, ANumberOutsideTheTableDoesNothing) {
    open(9);
    // The numbers just outside 1 to 10, and the largest 32-bit value, which is what -1 becomes as
    // unsigned.
    for (unsigned number : {0u, 11u, 4294967295u}) popup->runSceneNumber(number);
    test.frames(20);
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
    // Compares the scene objects themselves, so a fresh scene of the same name would fail too.
    EXPECT_EQ(test.runningScene(), &test.scene());
}

}  // namespace
