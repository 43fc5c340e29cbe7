/*
 * Plays level 1 frame by frame through a test harness and judges it by the trace of sounds,
 * animations and scenes it writes, and by the state of its nodes. The fixture's task helpers each
 * begin where the one before ends, so they must run in the order phone, book, bag, perfume, comb.
 * Waits are given in seconds and turned into frames at 30 a second, which makes exact frame counts
 * testable. Tests clear the trace when they need to see only what follows.
 */
#include "levels/GamePlayScene1/GamePlayScene1.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"
#include "menus/LevelUp.hpp"
#include "menus/MenuScreens.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::Engine;
using eng::Vec2;

// The pulse is due at frame 30 + 196 = 226, so this leaves two frames to spare.
constexpr int kIntroFrames = 228;  // 1 + 2 + 3.333 + 1.2 s until the phone button pulses
// The level-complete popup begins its reward.
const char* kPopup = R"("node":"levelUpMenu","name":"ToyRewardGiven")";
// In the phone and book tasks this sound comes between the task's last animation and the next
// button's pulse.
const char* kCheckReward = R"("path":"sounds/completion.mp3")";

// The closing quote is part of the piece, so a name cannot match a longer one that merely starts
// with it.
std::string played(const std::string& name) { return R"("name":")" + name + R"(")"; }
std::string effect(const std::string& path) { return R"("path":")" + path + R"(")"; }
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// Level 1 on the game's assets, past its fade and, where asked, its intro.
class Level1 : public ::testing::Test {
protected:
    void start(bool throughIntro = true) {
        ASSERT_NE(level, nullptr);
        if (throughIntro) test.frames(kIntroFrames);
    }
    static Vec2 centre(const eng::Node* node) { return menus_test::MenuEngine::centreOf(*node); }
    void tap(const eng::Node* node) { test.tap(centre(node)); }
    // The product is cut to a whole number and one frame is added, so a delay is not missed by a
    // fraction. The phone task's 11.1666 s is 334.998 frames, cut to 334 and raised to 335.
    void seconds(float s) { test.frames(static_cast<int>(s * 30.0f) + 1); }
    std::size_t count(std::initializer_list<std::string> pieces) const { return trace.matching(pieces).size(); }
    // Looks at the trace since it was last cleared, so a yes may refer to something long past.
    bool animPlayed(const std::string& name) const { return count({R"("ev":"anim")", played(name)}) > 0; }

    // Task button i of the bar, and thing i (from 0) for the bag, found by their names.
    eng::Node* taskButton(int i) { return play.find("btns/btn" + std::to_string(i)); }
    eng::Node* item(int i) { return play.find("item" + std::to_string(i + 1)); }

    // Finger down on a node, N moves to the target point, up there.
    void drag(const eng::Node* from, Vec2 to, int moves = 8) {
        // The start is read once, before the touch, so a node that follows the finger does not
        // bend the path.
        const Vec2 a = centre(from);
        test.touch(Engine::TouchPhase::Began, a);
        test.frame();
        for (int i = 1; i <= moves; ++i) {
            // Move i covers i / moves of the way, so eight moves advance an eighth each and the
            // last one reaches the target. The frame after each event lets the level handle them
            // one at a time.
            test.touch(Engine::TouchPhase::Moved, a + (to - a) * (static_cast<float>(i) / moves));
            test.frame();
        }
        test.touch(Engine::TouchPhase::Ended, to);
        test.frame();
    }
    // Moves across the second girl's head, one a frame, the finger already down.
    void rub(int moves, int framesApart = 1) {
        const Vec2 head = centre(play.find("headDummy"));
        for (int i = 0; i < moves; ++i) {
            // The sides alternate, 30 points left and then right of the head's centre, so each
            // event is a real change of position.
            test.touch(Engine::TouchPhase::Moved, head + Vec2{i % 2 ? 30.0f : -30.0f, 0.0f});
            test.frames(framesApart);
        }
    }
    // The finger stays down afterwards: a stroke is pressComb(), any number of rub() calls and
    // then lift().
    void pressComb() {
        test.touch(Engine::TouchPhase::Began, centre(taskButton(4)));
        test.frame();
    }
    void lift() {
        test.touch(Engine::TouchPhase::Ended, centre(play.find("headDummy")));
        test.frame();
    }

    // Each task from its button to the next one pulsing.
    void phoneTask() {
        tap(taskButton(0));
        seconds(1.3f);
        tap(play.find("mobile"));
        // 130 frames to comeToHome, 75 more to callEnd and 130 more to the book button's pulse,
        // the same 335 that the playthrough's table checks.
        seconds(4.3333f + 2.5f + 1.0f + 3.3333f);
    }
    void bookTask() {
        tap(taskButton(1));
        seconds(1.3f);
        tap(play.find("pen"));
        seconds(3.0f);
        // The pen writes twice. The second tap has to wait until the first writing is over and the
        // pen pulses again, 90 frames later.
        tap(play.find("pen"));
        seconds(3.0f + 1.0f + 3.3333f);
    }
    void packItem(int index) {
        drag(item(index), centre(play.find("bag")));
        // 45 frames, the time from one item's move into the bag to the next item's pulse.
        seconds(1.5f);
    }
    void bagTask() {
        tap(taskButton(2));
        seconds(1.3f);
        // The order matters, because the level takes only the item whose turn it is.
        for (int i = 0; i < 4; ++i) packItem(i);
        seconds(1.0f + 3.3333f + 1.2f);
    }
    // There is no button to tap first: the perfume answers directly once its button pulses. The
    // wait is 263 frames, 160 to the voice and 103 more to the comb's button.
    void perfumeTask() {
        tap(play.find("perfume"));
        seconds(5.3333f + 0.1f + 3.3333f);
    }
    // Started, with the first tasks done.
    void startAfterTasks(int done) {
        start();
        if (done > 0) phoneTask();
        if (done > 1) bookTask();
        if (done > 2) bagTask();
        if (done > 3) perfumeTask();
    }
    void combTask() {
        pressComb();
        // Each move adds one to the opacity of headDummy, and 240 of them are enough to finish the
        // combing.
        rub(240);
        lift();
        // These waits add up to 5.4333 s, about 163 frames, and reach the popup's reward.
        seconds(0.3f + 0.8f + 1.0f + 2.3333f + 1.0f);
    }

    // Declared first because the three members below are taken from it, and members are
    // initialized in the order of their declaration.
    testing_support::LevelHarness play{&GamePlayScene1::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    GamePlayScene1* level = play.level<GamePlayScene1>();
};

TEST_F(Level1, IntroPlaysItsVoicesAndAnimationsThenThePhoneButtonPulses) {
    // From the frame the level entered.
    const std::int64_t begin = trace.framesOf({R"("ev":"screen","name":"GamePlayScene1")"}).at(0);
    test.frames(kIntroFrames);
    // Gives the first matching line's frame counted from the level's entry. A missing line gives
    // -1, which equals none of the frames expected below.
    const auto at = [&](std::initializer_list<std::string> pieces) {
        const auto frames = trace.framesOf(pieces);
        return frames.empty() ? -1 : frames.front() - begin;
    };
    const std::int64_t voice = at({effect("sounds/level1/speaking/start.mp3")});
    EXPECT_EQ(voice, 30);
    EXPECT_EQ(at({played("curtainsAni"), R"("loop":true)"}), voice);
    EXPECT_EQ(at({played("tvAni"), R"("loop":true)"}), voice);
    EXPECT_EQ(at({R"("node":"girl2")", played("breathing")}), voice);
    EXPECT_EQ(at({effect("sounds/level1/speaking/when-see-tv.mp3")}), voice + 60);
    EXPECT_EQ(at({R"("node":"girl1")", played("ani5"), R"("loop":true)"}), voice + 60);
    // The 60 frames up to the second voice plus 3.333 s, which is 100 more. The button follows 1.2
    // s, or 36 frames, after that.
    EXPECT_EQ(at({played("moveIn"), R"("loop":false)"}), voice + 160);
    EXPECT_EQ(at({played("btnAni1"), R"("loop":true)"}), voice + 196);
    tap(taskButton(0));
    EXPECT_TRUE(animPlayed("mobileZoomInCome")) << "the phone's button is armed";
}

TEST_F(Level1, FullPlaythroughFromTheIntroToThePopup) {
    start();
    phoneTask();
    EXPECT_TRUE(animPlayed("btnAni2"));
    bookTask();
    EXPECT_TRUE(animPlayed("btnAni3"));
    bagTask();
    EXPECT_TRUE(animPlayed("btnAni4"));
    perfumeTask();
    EXPECT_TRUE(animPlayed("btnAni5")) << "the comb's button pulses";
    combTask();

    // Only the order is checked here, and the table of waits further down checks the distances.
    // The completion sound is listed twice, once for the phone and once for the book.
    EXPECT_TRUE(trace.inOrder({R"("name":"btnAni1")", R"("name":"mobileZoomInCome")", R"("name":"calling")",
                               "sounds/level1/ringMobile.mp3", R"("name":"comeToHome")", R"("name":"callEnd")",
                               kCheckReward, R"("name":"btnAni2")", R"("name":"bookCome")", R"("name":"penAni1")",
                               R"("name":"penWrite1")", "sounds/level1/pen.mp3", R"("name":"penAni2")",
                               R"("name":"penWrite2")", R"("name":"penDone")", kCheckReward, R"("name":"btnAni3")",
                               R"("name":"bagCome")", R"("name":"itemAni1")", R"("name":"itemMve1")",
                               R"("name":"itemAni2")", R"("name":"itemMve2")", R"("name":"itemAni3")",
                               R"("name":"itemMve3")", R"("name":"itemAni4")", R"("name":"itemMve4")",
                               R"("name":"bagDone")", R"("name":"girlZoomIn")", R"("name":"btnAni4")",
                               "sounds/level1/spray.mp3", R"("name":"perfumeMove")",
                               "sounds/level1/speaking/perfume.mp3", R"("name":"btnAni5")",
                               R"("name":"indication3")", "sounds/level1/comb-sound.mp3",
                               "sounds/level1/speaking/hair-style.mp3", "sounds/star-particles-2.mp3", kPopup}));
    EXPECT_EQ(count({kPopup}), 1u);
    // Each chain's waits, from the first frame of one line to that of a later one.
    struct Wait {
        std::string from, to;
        std::int64_t frames;
    };
    // The numbers are the level's delays at 30 frames a second, with no tolerance: bagCome to
    // itemAni1 is 1.3 s, or 39 frames, and penDone to btnAni3 is 1 + 3.3333 s, or 130.
    const Wait waits[] = {
        {effect("sounds/level1/press-button.mp3"), played("comeToHome"), 130},
        {effect("sounds/level1/press-button.mp3"), played("callEnd"), 205},
        {effect("sounds/level1/press-button.mp3"), played("btnAni2"), 335},
        {played("penWrite1"), effect("sounds/level1/pen.mp3"), 15},
        {played("penWrite1"), played("penAni2"), 90},
        {played("penWrite2"), played("penDone"), 90},
        {played("penDone"), played("btnAni3"), 130},
        {played("bagCome"), played("itemAni1"), 39},
        {played("itemMve1"), played("itemAni2"), 45},
        {played("itemMve4"), played("bagDone"), 45},
        {played("bagDone"), played("girlZoomIn"), 130},
        {played("girlZoomIn"), played("btnAni4"), 36},
        {played("perfumeMove"), effect("sounds/level1/speaking/perfume.mp3"), 160},
        {played("perfumeMove"), played("btnAni5"), 263},
        {effect("sounds/level1/speaking/hair-style.mp3"), kPopup, 164},
    };
    for (const Wait& wait : waits) {
        SCOPED_TRACE(wait.from + " to " + wait.to);
        // Looping or repeated lines may match more than once, so the first match on each side is
        // the one measured.
        const auto from = trace.framesOf({wait.from}), to = trace.framesOf({wait.to});
        ASSERT_FALSE(from.empty());
        ASSERT_FALSE(to.empty());
        EXPECT_EQ(to.front() - from.front(), wait.frames);
    }
    // One of each sound for each of the four items, so neither is doubled or left out.
    EXPECT_EQ(count({effect("sounds/level1/join-pieces.mp3")}), 4u);
    EXPECT_EQ(count({effect("sounds/cleaning/dust-bin-items.mp3")}), 4u);
    // Combing has brought the head to full opacity, and the three loose strands must be gone in
    // its place.
    EXPECT_EQ(play.find("headDummy")->getOpacity(), 255);
    for (const char* strand : {"hair1", "hair2", "hair3"})
        EXPECT_FALSE(play.find(std::string("girl2/hairBone1/") + strand)->isVisible()) << strand;
    // These two are checked by scale, since they are shrunk to nothing when the popup is up.
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    LevelUp* popup = nullptr;
    // The popup is looked for by type among the level's direct children, which also proves that it
    // was added to the level itself.
    for (eng::Node* child : level->getChildren())
        if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 1);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
}

// The targets of the five tasks, each while its own flag is off.
struct Target {
    const char* name;
    const char* path;  // its node in the room
};
// The phone's own button, btn0, is left out because it is armed after the intro and a tap would
// start its task.
const Target kTargets[] = {
    {"phone", "mobile"}, {"book button", "btns/btn1"}, {"pen", "pen"},         {"bag button", "btns/btn2"},
    {"item 1", "item1"}, {"item 4", "item4"},          {"perfume", "perfume"}, {"comb button", "btns/btn4"},
};

TEST_F(Level1, ATargetWhoseFlagIsOffOnlyMovesTheSparkle) {
    start();
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        eng::Node* node = play.find(target.path);
        ASSERT_NE(node, nullptr);
        // Cleared for each target, so that a sound counted below belongs to this tap.
        trace.clear();
        tap(node);
        // Gives a chain started by mistake a second and a half to show itself.
        test.frames(45);
        EXPECT_EQ(count({effect("sounds/selection.mp3")}), 0u);
        EXPECT_EQ(count({R"("node":"party")"}), 0u);
        // The centre is in world coordinates but the sparkle's position is in the level's, hence
        // the conversion.
        expectNear(level->touchSparkle->getPosition(), level->convertToNodeSpace(centre(node)));
    }
    // The refused taps must not have used up or switched off the one target that is armed.
    tap(taskButton(0));
    EXPECT_TRUE(animPlayed("mobileZoomInCome")) << "the phone's button is armed";
}

TEST_F(Level1, ASecondPressWhileTheTaskRunsIsIgnored) {
    start();
    tap(taskButton(0));
    tap(taskButton(0));
    seconds(1.3f);
    // If the second tap had been taken, the zoom and the selection sound would each be counted
    // twice.
    EXPECT_EQ(count({played("mobileZoomInCome")}), 1u);
    EXPECT_EQ(count({effect("sounds/selection.mp3")}), 1u);
    EXPECT_TRUE(level->handPointer->isVisible());
    EXPECT_EQ(level->handPointer->getPosition().x, 786.0f);
}

TEST_F(Level1, ItemsArePackedOnlyInTheirOrder) {
    startAfterTasks(2);
    tap(taskButton(2));
    seconds(1.3f);
    packItem(0);
    trace.clear();
    const Vec2 home = item(2)->getPosition();
    // Index 2 is the third item, while the second is the one due. The drag must leave it at home
    // and play nothing.
    drag(item(2), centre(play.find("bag")));
    seconds(1.0f);
    expectNear(item(2)->getPosition(), home);
    EXPECT_EQ(count({effect("sounds/selection.mp3")}), 0u);
    EXPECT_FALSE(animPlayed("itemMve3"));
    // The refused drag must not upset the sequence: the second item still goes in and arms the
    // third.
    packItem(1);
    EXPECT_TRUE(animPlayed("itemMve2"));
    EXPECT_TRUE(animPlayed("itemAni3"));
}

TEST_F(Level1, AnItemDroppedOutsideTheBagReturnsHomeAndPulsesAgain) {
    startAfterTasks(2);
    tap(taskButton(2));
    seconds(1.3f);
    // Done twice, because a first miss must leave the item ready to be dragged and missed again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        trace.clear();
        drag(item(0), {900, 420});
        EXPECT_FALSE(level->handPointer->isVisible());
        // Six frames are enough for the way home but not for the new pulse, which is due 15 frames
        // after the drop. The first list must therefore be empty, and the one taken ten frames
        // later must hold a single line.
        test.frames(6);
        expectNear(item(0)->getPosition(), {643.49f, 250.88f});
        const auto pulses = trace.framesOf({played("itemAni1"), R"("loop":true)"});
        test.frames(10);
        const auto later = trace.framesOf({played("itemAni1"), R"("loop":true)"});
        EXPECT_TRUE(pulses.empty());
        ASSERT_EQ(later.size(), 1u) << "0.5 s after the drop";
    }
    packItem(0);
    EXPECT_TRUE(animPlayed("itemMve1"));
    EXPECT_GT(count({played("itemAni2"), R"("loop":true)"}), 0u) << "the next item is armed";
}

TEST_F(Level1, LiftingTheFingerWhileCombingKeepsTheProgress) {
    startAfterTasks(4);
    // Later checks are relative to this value, so they do not depend on the opacity the head
    // starts with.
    const int before = play.find("headDummy")->getOpacity();
    trace.clear();
    pressComb();
    rub(50);
    lift();
    EXPECT_EQ(play.find("headDummy")->getOpacity(), before + 50) << "one step per move";
    EXPECT_EQ(count({effect("sounds/level1/comb-sound.mp3")}), 1u) << "once per stroke";
    // The comb needs this long to get home, where it is hidden and its picture on the button shows
    // again.
    seconds(0.3f);
    EXPECT_FALSE(play.find("comb")->isVisible());
    expectNear(play.find("comb")->getPosition(), {84.89f, 170.86f});
    EXPECT_TRUE(play.find("btns/btn4/item")->isVisible());
    EXPECT_EQ(count({played("btnAni5")}), 1u) << "the button pulses again";

    pressComb();
    rub(30);
    lift();
    // The second stroke adds to the first, 50 + 30 = 80, instead of starting over.
    EXPECT_EQ(play.find("headDummy")->getOpacity(), before + 80);
    EXPECT_EQ(count({effect("sounds/level1/comb-sound.mp3")}), 2u);
    EXPECT_EQ(count({kPopup}), 0u);
}

class Level1Stroke : public Level1, public ::testing::WithParamInterface<int> {};

// The 40 moves take 40 frames in one case and 160 in the other, and must give the same 40 steps.
TEST_P(Level1Stroke, CombingProgressCountsMovesNotTime) {
    startAfterTasks(4);
    const int before = play.find("headDummy")->getOpacity();
    pressComb();
    rub(40, GetParam());
    EXPECT_EQ(play.find("headDummy")->getOpacity(), before + 40);
}

INSTANTIATE_TEST_SUITE_P(FramesApart, Level1Stroke, ::testing::Values(1, 4),
                         [](const auto& info) { return info.param == 1 ? "Fast" : "Slow"; });

TEST_F(Level1, ThePerfumeIsTappedItselfAndItsShelfButtonHasNoHitTest) {
    startAfterTasks(3);
    ASSERT_TRUE(animPlayed("btnAni4"));
    trace.clear();
    // This button is pulsing by now, yet a tap on it must do nothing. Only the perfume's own node
    // starts the spray.
    tap(taskButton(3));
    test.frames(10);
    EXPECT_EQ(count({effect("sounds/level1/spray.mp3")}), 0u);
    tap(play.find("perfume"));
    EXPECT_EQ(count({effect("sounds/level1/spray.mp3"), R"("loop":true)"}), 1u);
    EXPECT_TRUE(animPlayed("perfumeMove"));
}

TEST_F(Level1, TheRewardVoiceIsOneOfNine) {
    startAfterTasks(2);
    const auto voices = trace.matching({R"("path":"sounds/expressions/)"});
    ASSERT_EQ(voices.size(), 4u) << "a random one and the cheer, after each of the two tasks";
    for (const std::string& line : voices) {
        // 12 is the length of "expressions/", so this is the first character of the file name.
        // Requiring a dot right after the digit rules out names such as 10.
        const auto at = line.find("expressions/") + 12;
        EXPECT_TRUE(line[at] >= '0' && line[at] <= '8' && line[at + 1] == '.') << line;
    }
}

// The flag picks which button is tapped and whether the stored pointer position is expected to be
// reset.
struct Exit {
    const char* button;
    bool home;
    const char* scene;
};

class Level1Exit : public Level1, public ::testing::WithParamInterface<Exit> {};

TEST_P(Level1Exit, LeavesForItsScene) {
    start();
    // A marker value: Home must set it back to 1 and Next must leave it at 7. The default of -1
    // used when reading would reveal a key that had vanished.
    test.store().setInt("HandPointerPosition", 7);
    trace.clear();
    tap(GetParam().home ? level->homeButton : level->nextButton);
    test.frames(20);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_EQ(test.store().getInt("HandPointerPosition", -1), GetParam().home ? 1 : 7);
    // The effects are stopped before the selection sound starts, since the other way round the
    // stop would cut that sound off.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", R"("ev":"effects-stop")",
                               R"("path":"sounds/selection.mp3")", R"("ev":"scene")"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Level1Exit,
                         ::testing::Values(Exit{"Home", true, "GamePlaySceneSelection"},
                                           Exit{"Next", false, "GamePlaySceneShopping"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(Level1, TheCameraShowsAfterAPhotoAndTakesTheNext) {
    start();
    EXPECT_FALSE(level->cameraButton->isVisible());
    // Called directly in place of a real capture, with the result the level would be told.
    level->onScreenShot(true, "GalleryImageName.png");
    EXPECT_TRUE(level->cameraButton->isVisible());
    EXPECT_FALSE(level->photoFrame->isVisible());
    trace.clear();
    tap(level->cameraButton);
    EXPECT_EQ(count({effect("sounds/camera.mp3")}), 1u);
    EXPECT_FALSE(level->homeButton->isVisible());
    EXPECT_FALSE(level->cameraButton->isVisible());
    level->onScreenShot(false, "");
    EXPECT_FALSE(level->homeButton->isVisible()) << "a failed capture leaves the buttons hidden";
}

// What the level's timing used to allow: a tap, a press or a button inside a chain's window.
TEST_F(Level1, AnItemPickedUpAgainSoonAfterAMissStaysInTheBag) {
    startAfterTasks(2);
    tap(taskButton(2));
    seconds(1.3f);
    drag(item(0), {900, 420});
    trace.clear();
    // The drag takes 1 + 8 + 1 = 10 frames, so the item is picked up before the miss's pulse is
    // due at 15. The waits that follow run well past that point, where a pulse not cancelled would
    // appear.
    packItem(0);
    test.frames(30);
    EXPECT_EQ(count({played("itemAni1"), R"("loop":true)"}), 0u) << "no hint from the earlier miss";
}

TEST_F(Level1, TheCombPressedAgainWhileOnItsWayHomeStaysInTheHand) {
    startAfterTasks(4);
    pressComb();
    rub(10);
    lift();
    // The way home takes 0.3 s, or 9 frames, so the second press falls in the middle of it. The 15
    // frames after it pass the moment when the first trip would have hidden the comb.
    test.frames(3);
    pressComb();
    test.frames(15);
    EXPECT_TRUE(play.find("comb")->isVisible());
    rub(5);
    EXPECT_TRUE(play.find("comb")->isVisible());
}

TEST_F(Level1, HomeDuringTheCombsFinishBuildsNoPopup) {
    startAfterTasks(4);
    pressComb();
    rub(240);
    lift();
    // Lands 16 frames into a finish of about 163, with the popup still to come. The 200 frames
    // after the tap outlast the rest, so a chain that survived the change of scene would be
    // caught.
    seconds(0.5f);
    trace.clear();
    tap(level->homeButton);
    test.frames(200);
    EXPECT_EQ(count({kPopup}), 0u);
    EXPECT_EQ(test.runningScene()->traceName(), "GamePlaySceneSelection");
}

}  // namespace
