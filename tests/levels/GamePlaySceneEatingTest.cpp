// Level 10, the party, played through the harness and watched through the trace.
#include "levels/GamePlaySceneEating/GamePlaySceneEating.hpp"

#include "support/DrawnScreen.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::LevelHarness;
using Phase = LevelHarness::Phase;

// Builds a fragment of a trace line, not a whole one: room("eat1") becomes
// "node":"eating","name":"eat1","loop":false. The keys must stay adjacent and in the trace's own
// order. The loop flag is part of the match, so a looped and a single run of one animation are
// told apart.
std::string anim(const std::string& node, const std::string& name, bool loop) {
    return R"("node":")" + node + R"(","name":")" + name + R"(","loop":)" + (loop ? "true" : "false");
}
std::string room(const std::string& name, bool loop = false) { return anim("eating", name, loop); }
std::string effect(const std::string& path) { return R"("ev":"effect","path":")" + path + R"(")"; }
std::string music(const std::string& path) { return R"("op":"play","path":")" + path + R"(")"; }
const std::string kMusicStop = R"("op":"stop")";
// Left open after the slash on purpose, so it matches whichever voice is played from that folder.
const std::string kExpression = R"("path":"sounds/expressions/)";
const std::string kPositionWrite = R"("key":"HandPointerPosition")";
// Three seconds at 30 frames a second are 90 frames, and two more are added to be past the lock.
constexpr std::int64_t kExitDialogLockFrames = 92;

class PartyLevel : public ::testing::Test {
protected:
    // Frame of the nth match, counted from 0 and from the last clear() of the trace. A missing
    // event gives -1, so callers that subtract frames get a plainly wrong distance instead of a
    // crash.
    std::int64_t frameOf(const std::string& piece, std::size_t nth = 0) {
        const auto frames = play.trace().framesOf({piece});
        return frames.size() > nth ? frames[nth] : -1;
    }
    std::size_t count(const std::string& piece) { return play.trace().matching({piece}).size(); }
    // Tests whether the hand can be found at all, not its visible flag. find() may also return a
    // hidden node, as it does for the popup in the photo test.
    bool handShows() { return play.find("hand-XS.png") != nullptr; }

    // Taps dish k (1 to 8) as soon as it is armed: the hand then points at it.
    void eat(int k) {
        // ASSERT leaves this helper alone, not the test that called it, so callers that must stop
        // look at HasFatalFailure() themselves.
        ASSERT_TRUE(play.waitUntil([this] { return handShows(); })) << "dish " << k;
        // The exit dialog takes no touch in its first 3 s, and so lets none through.
        play.waitUntil([this] { return play.engine().frameNumber() > kExitDialogLockFrames; });
        // For dish 1 the hand shows 75 frames after entry, which can be before the dialog's lock
        // is over; for later dishes the wait above ends at once.
        play.frames(3);
        play.tap("food" + std::to_string(k));
    }
    // Relies on the tap taking the hand away: if it stayed, the next wait would end at once and
    // the next dish would be tapped while the last is still being eaten. Returns right after the
    // eighth tap, before that dish is finished.
    void eatAll() {
        for (int k = 1; k <= 8; ++k) eat(k);
    }
    // After the eighth dish: the hand at the music system, then its tap.
    void startDance() {
        ASSERT_TRUE(play.waitUntil([this] { return handShows(); }));
        play.frames(3);
        play.tap("musicSystem");
    }
    void untilClosingPopup() {
        // The looped text starts about 669 frames after the dance tap, so the limit has to stay
        // above that.
        ASSERT_TRUE(play.waitFor({anim("levelUpMenu", "TextAni", true)}, 900));
        play.frames(2);
    }

    // GoogleTest builds a new fixture for each test, so the level, its engine and the trace start
    // afresh every time.
    LevelHarness play{&GamePlaySceneEating::createScene};
};

TEST_F(PartyLevel, IntroSpeaksThenTheHandPointsAtTheFirstDishWhileItSwells) {
    // Waits for the last event of the intro; the earlier ones are then already in the trace and
    // can be measured backwards.
    ASSERT_TRUE(play.waitFor({room("indication10", true)}));
    const std::int64_t entered = frameOf(R"("ev":"screen","name":"GamePlaySceneEating")");
    // At 30 frames a second the greeting comes 1.5 s after entry, and the first dish starts to
    // swell at 2.5 s (75 frames).
    EXPECT_EQ(frameOf(effect("sounds/eating/speaking/start.mp3")) - entered, 45);
    EXPECT_EQ(frameOf(anim("girl2", "breathing", true)) - entered, 45);
    EXPECT_EQ(frameOf(room("indication10", true)) - entered, 75);
    EXPECT_TRUE(handShows());
    const eng::Node* hand = play.find("hand-XS.png");
    EXPECT_NEAR(hand->getPosition().x, 383.0f, 0.01f);
}

TEST_F(PartyLevel, EachDishIsEatenByItsGirlWithItsSoundThenTheNextIsPointedAt) {
    struct Row {
        const char* eater;
        const char* sound;
        int framesToIdle;  // from the dish's sound to the eater's idle
    };
    // Odd dishes go to girl1 and even ones to girl2. The last two are drinks and take 105 frames
    // (3.5 s) instead of 90 (3 s).
    const Row rows[] = {{"girl1", "eat", 90},  {"girl2", "eat", 90},  {"girl1", "eat", 90},  {"girl2", "eat", 90},
                        {"girl1", "eat", 90},  {"girl2", "eat", 90},  {"girl1", "drink", 105}, {"girl2", "drink", 105}};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const Row& row = rows[k - 1];
        // Without this, frameOf() would find the first dish that used the same sound: for dish 3,
        // the "eat" of dish 1. The hand is read from the scene, so clearing loses nothing that
        // eat() waits for.
        play.trace().clear();
        eat(k);
        if (HasFatalFailure()) return;
        // The voice closes a dish's chain, so the whole chain is in the trace once it is heard.
        ASSERT_TRUE(play.waitFor({kExpression}));
        const std::string sound = effect(std::string("sounds/eating/") + row.sound + ".mp3");
        // Checks the order from the accepted tap to the voice. The strings behind the c_str()
        // calls live until this full expression ends, so the call must not be split up.
        EXPECT_TRUE(play.trace().inOrder({effect("sounds/selection.mp3").c_str(), room("eat" + std::to_string(k)).c_str(),
                                          sound.c_str(), anim(row.eater, "eat", false).c_str(),
                                          anim(row.eater, "breathing", false).c_str(), "sounds/completion.mp3",
                                          kExpression.c_str()}));
        // Half a second passes between the dish's animation and its sound.
        EXPECT_EQ(frameOf(sound) - frameOf(room("eat" + std::to_string(k))), 15);
        EXPECT_EQ(frameOf(anim(row.eater, "breathing", false)) - frameOf(sound), row.framesToIdle);
        EXPECT_FALSE(handShows()) << "hidden while she eats";
    }
    ASSERT_TRUE(play.waitFor({room("musicSystem")}));
    // This idle is looped, unlike the single "breathing" run checked in the loop above.
    EXPECT_TRUE(play.waitFor({anim("girl2", "breathing", true)}, 400));
    // The trace was last cleared before dish 8, so this counts from that dish on.
    EXPECT_EQ(count(anim("girl1", "ani1", false)), 1u);
    play.frames(2);
    ASSERT_TRUE(handShows());
    EXPECT_NEAR(play.find("hand-XS.png")->getPosition().x, 218.0f, 0.01f);
}

TEST_F(PartyLevel, TheDanceSwitchesTheMusicAsWrittenAndEndsInTheClosingPopup) {
    eatAll();
    startDance();
    if (HasFatalFailure()) return;
    untilClosingPopup();
    // "sit1" starts with the accepted tap and serves as frame zero for the whole timeline.
    const std::int64_t tap = frameOf(room("sit1"));
    ASSERT_GE(tap, 0);
    struct At {
        std::string piece;
        std::size_t nth;
        int frames;  // after the tap
    };
    // The nth value picks among repeats: the dance music starts at 0, stops at 120, starts again
    // at 200 and stops at 341. The trace is not cleared in this test, so another music stop during
    // the meal would shift these counts.
    const At timeline[] = {
        {music("sounds/eating/dance.mp3"), 0, 0},     {kMusicStop, 0, 120},
        {anim("girl1Sitting", "breathing", true), 0, 140}, {music("sounds/eating/dance.mp3"), 1, 200},
        {room("chairsGo"), 0, 200},                   {room("sit2"), 0, 245},
        {kMusicStop, 1, 341},                          {music("sounds/bg.mp3"), 0, 360},
        {anim("girl2Sitting_0", "ani1", false), 0, 360}, {room("popUpCome"), 0, 460},
        {effect("sounds/eating/congradulation.mp3"), 0, 475}, {room("popUpGo"), 0, 550},
        {anim("levelUpMenu", "ToyRewardGiven", false), 0, 625}, {effect("sounds/congradulation.mp3"), 0, 639},
        {anim("levelUpMenu", "TextAni", true), 0, 669},
    };
    // One frame of rounding is allowed. A missing event gives -1 minus the tap's frame, which is
    // negative and misses every row. EXPECT lets all the rows report in one run.
    for (const At& at : timeline) EXPECT_NEAR(frameOf(at.piece, at.nth) - tap, at.frames, 1) << at.piece;
    EXPECT_FALSE(play.level<GamePlaySceneEating>()->homeButton->isVisible()) << "the scene's home hides for the popup";
    EXPECT_NE(play.find("replay.png"), nullptr);
    // Looks for the button's image; the node "next_btn" can still be tapped by name, as a later
    // test does.
    EXPECT_EQ(play.find("next.png"), nullptr) << "no next level after the last";
}

TEST_F(PartyLevel, ADishOutOfTurnOrTwiceOnlyMovesTheSparkle) {
    eat(1);
    play.tap("food1");
    play.tap("food5");
    play.tap("musicSystem");
    // One second is long enough for a wrongly accepted tap to show up, yet shorter than the 105
    // frames dish 1 needs from its animation to the idle, so dish 2's turn has not come.
    play.seconds(1.0f);
    EXPECT_EQ(count(room("eat1")), 1u);
    EXPECT_EQ(count(room("eat5")), 0u);
    // An accepted tap plays the selection sound, so a count of one means the three later taps were
    // all refused.
    EXPECT_EQ(count(effect("sounds/selection.mp3")), 1u);
    EXPECT_EQ(count(room("sit1")), 0u);
}

struct PopupExit {
    const char* name;
    const char* button;
    const char* scene;
    bool writesPosition;
};

// PartyLevel already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PartyPopupExit : public PartyLevel, public ::testing::WithParamInterface<PopupExit> {};

TEST_P(PartyPopupExit, LeavesTheGameWhereItSays) {
    eatAll();
    startDance();
    untilClosingPopup();
    if (HasFatalFailure()) return;
    play.trace().clear();
    play.tap(GetParam().button);
    play.frames(30);
    EXPECT_EQ(play.scene()->traceName(), GetParam().scene);
    // Joins key and value into one fragment, so just a stored 0 counts: one write for Home, none
    // for Replay.
    EXPECT_EQ(count(kPositionWrite + R"(,"value":0)"), GetParam().writesPosition ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PartyPopupExit,
                         ::testing::Values(PopupExit{"Home", "levelUpMenu/home", "GamePlaySceneSelection", true},
                                           PopupExit{"Replay", "levelUpMenu/replay", "GamePlaySceneEating", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartyLevel, TheHiddenNextOfThePopupNeverReacts) {
    eatAll();
    startDance();
    untilClosingPopup();
    play.trace().clear();
    play.tap("levelUpMenu/next_btn");
    play.frames(30);
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneEating");
    EXPECT_EQ(count(effect("sounds/selection.mp3")), 0u);
}

TEST_F(PartyLevel, HomeMidDanceStoresZeroAndPutsTheGamesMusicBack) {
    eatAll();
    startDance();
    ASSERT_TRUE(play.waitFor({room("chairsGo")}));
    // The second start of the dance music falls at the same 200 frames as "chairsGo". Clearing
    // here drops it, so the zero count at the end speaks for the time after the home tap.
    play.trace().clear();
    play.tap("home.png");
    play.frames(30);
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneSelection");
    EXPECT_EQ(count(kPositionWrite + R"(,"value":0)"), 1u);
    // Left alone, the dance would bring this music back 160 frames after "chairsGo". Seeing it
    // within 30 frames shows that leaving the level did it.
    EXPECT_TRUE(play.trace().inOrder({music("sounds/bg.mp3").c_str(), R"("ev":"effects-stop")"}));
    EXPECT_EQ(count(music("sounds/eating/dance.mp3")), 0u);
}

TEST_F(PartyLevel, WhileThePhotoIsPendingEveryTouchIsRefusedAndAFailedOneBringsThePopupBack) {
    eatAll();
    startDance();
    untilClosingPopup();
    play.trace().clear();
    // Taken while the popup is still shown, because the tap on it has to be sent to a bare screen
    // point once the popup is hidden.
    const eng::Vec2 home = play.centre("levelUpMenu/home");
    play.tap("levelUpMenu/capture");
    EXPECT_EQ(count(effect("sounds/camera.mp3")), 1u);
    EXPECT_FALSE(play.find("levelUpMenu")->isVisible());
    play.engine().tap(home);
    play.engine().tap({40, 550});
    // The capture is due half a second after the tap, so this wait runs past it with no answer
    // given.
    play.seconds(1.0f);
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneEating");
    EXPECT_EQ(count(kPositionWrite), 0u);
    // This engine draws nothing, so the capture's answer is given by hand.
    play.level<GamePlaySceneEating>()->onScreenShot(false, "");
    EXPECT_TRUE(play.find("levelUpMenu")->isVisible());
    EXPECT_NE(play.find("levelUpMenu/camera.png"), nullptr) << "the popup's capture shows again";
    // Leaving by home also proves that the touch lock was lifted along with the popup's return.
    play.tap("levelUpMenu/home");
    play.frames(30);
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneSelection");
}

// The level drawn on an offscreen screen from the popup on, so that the photo is really taken.
class DrawnPartyLevel : private testing_support::DrawnScreen, public PartyLevel {
protected:
    // DrawnScreen is the first base, so the screen is built before the harness in PartyLevel and
    // destroyed after it. Swapping the bases would let the engine outlive the screen it draws on.
    DrawnPartyLevel() : DrawnScreen(960, 640) {}
    // Must run before the capture button is tapped, or no picture is drawn to answer the request.
    void startDrawing() { drawWith(play.engine().engine()); }
};

TEST_F(DrawnPartyLevel, ThePhotoOpensTheSnapshotThroughAnEightTenthsFade) {
    eatAll();
    startDance();
    untilClosingPopup();
    startDrawing();
    play.trace().clear();
    play.tap("levelUpMenu/capture");
    ASSERT_TRUE(play.waitFor({R"("ev":"capture")", R"("ok":true)"}, 60));
    EXPECT_NEAR(frameOf(R"("ev":"capture")") - frameOf(effect("sounds/camera.mp3")), 15, 2) << "0.5 s after the tap";
    eng::Director& director = play.engine().engine().director();
    ASSERT_TRUE(play.waitUntil([&] { return director.isInTransition(); }, 5));
    int fading = 0;
    // Counts the frames until the fade ends. The cap of 60 makes a stuck transition fail the check
    // below instead of hanging the test; 0.8 s at 30 frames a second are 24.
    for (; director.isInTransition() && fading < 60; ++fading) play.frames(1);
    EXPECT_NEAR(fading, 24, 2) << "the fade lasts 0.8 s";
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneSnapShot");
}

TEST_F(PartyLevel, EveryExpressionVoiceIsOneOfNine) {
    eatAll();
    ASSERT_TRUE(play.waitFor({kExpression}));
    // Accepts a single digit from 0 to 8, so "9.mp3" or "10.mp3" would not count and the sum would
    // fall short of one voice for each of the eight dishes.
    const std::regex voice(R"("path":"sounds/expressions/[0-8]\.mp3")");
    int heard = 0;
    for (const std::string& line : play.trace().lines()) heard += std::regex_search(line, voice) ? 1 : 0;
    EXPECT_EQ(heard, 8);
}

}  // namespace
