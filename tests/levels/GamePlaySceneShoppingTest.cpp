/*
 * Plays the shopping level under the harness: touches and frames go in, and what comes out is
 * judged from the lines of the harness's trace and the state of the level's nodes. The fixture
 * owns a fresh run per test and builds trace pieces for a good being offered, taken or dropped. A
 * good can be dragged only after it has been offered, so tests first wait for that line. Clearing
 * the trace sets where counting and timing begin, so its place in a test matters.
 */
#include "levels/GamePlaySceneShopping/GamePlaySceneShopping.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/LevelHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <regex>
#include <string>

namespace {

using eng::Vec2;
using testing_support::LevelHarness;
using Phase = LevelHarness::Phase;

// Goods are counted from 0 here, while their picture files are counted from 1: good 0 shows 1.png.
constexpr int kGoods = GamePlaySceneShopping::kGoods;
// These are parts of trace lines, not whole ones, so field order and quotes must match what the
// trace writes.
const char* kStartVoice = R"("path":"sounds/shoppingstart.mp3")";
const char* kFallen = R"("node":"Girl","name":"itemfallen","loop":false)";
const char* kPopup = R"("node":"levelUpMenu","name":"ToyRewardGiven")";
const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kSceneEvent = R"("ev":"scene")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
// A drop point outside the trolley; a good let go here goes back to its shelf.
const Vec2 kAwayFromTheTrolley{700, 500};

// The closing quote after the name matters: the piece for itemAni1 would otherwise also be found
// in the lines of itemAni10 and itemAni11.
std::string shop(const std::string& animation) {
    return R"("node":"Shopping","name":")" + animation + R"(","loop":false)";
}
std::string offered(int good) { return shop("itemAni" + std::to_string(good)); }
std::string taken(int good) { return shop("itemEmpty" + std::to_string(good)); }

// Compares only the end of the path, so folders in front do not count. The folder in the piece
// does: "Popupitem/1.png" is not found at the end of "Popupitem/11.png". A missing sprite or
// texture counts as not showing it.
bool showsPicture(const eng::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(picture);
}

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
void expectSeconds(std::int64_t frames, float seconds, const char* what) {
    // For 6 s the expected count is 180 frames, and 179 to 181 pass.
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

// Level 2 on the game's assets from its entry.
class Shopping : public ::testing::Test {
protected:
    eng::Node* shelfGood(int k) { return testing_support::playthroughs::shelfGood(play, k); }
    eng::Node* trolleyGood(int k) { return play.find("TroyleeBackBone/item" + std::to_string(k)); }
    eng::Node* popUp() { return play.find("PopUp"); }
    // Null when the node is missing or is no sprite, which showsPicture turns into a plain
    // failure.
    const eng::Sprite* popUpItem() { return dynamic_cast<const eng::Sprite*>(play.find("PopUp/item")); }
    const eng::Sprite* fallenItem() { return dynamic_cast<const eng::Sprite*>(play.find("fallenitem")); }
    // Reads where the good is now, so after a drag it may not be the shelf place. The node must
    // exist, as it is dereferenced unchecked.
    Vec2 good(int k) { return menus_test::MenuEngine::centreOf(*shelfGood(k)); }
    Vec2 basket() { return play.centre("dummytrollee"); }
    void drag(int k, Vec2 to) { play.drag(good(k), to); }
    // The same, the finger staying down at the end.
    void dragAndHold(int k, Vec2 to) {
        // Taken before the touch begins, because the good moves with the finger and the path must
        // keep its start.
        const Vec2 from = good(k);
        play.touch(Phase::Began, from);
        // Move i goes to i/8 of the way: the fourth is halfway and the eighth exactly on the
        // target.
        for (int i = 1; i <= 8; ++i) play.touch(Phase::Moved, from + (to - from) * (static_cast<float>(i) / 8));
    }
    void tap(Vec2 point) { play.engine().tap(point); }
    void backKey() {
        // The key is only queued here; the frame after it lets the engine handle it.
        play.engine().engine().queueBackKey();
        play.frames(1);
    }
    // 600 frames are 20 s, well over the 8 s from one drop to the next offer.
    bool waitUntilOffered(int k) { return play.waitFor({offered(k)}, 600); }
    // The goods before k, each dropped into the trolley as soon as it is offered.
    void buyUpTo(int k) {
        // buyUpTo(3) buys goods 0, 1 and 2 and returns with good 3 offered; buyUpTo(0) buys
        // nothing and just waits for the first offer.
        for (int i = 0; i < k; ++i) {
            ASSERT_TRUE(waitUntilOffered(i)) << i;
            drag(i, basket());
        }
        ASSERT_TRUE(waitUntilOffered(k)) << k;
    }
    std::int64_t lastFrameOf(const std::string& piece) const {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.back();
    }
    // Counts lines since the last clear, so a test clears right before the action it wants to
    // count.
    std::size_t count(const std::string& piece) const { return trace.matching({piece}).size(); }
    // For voices picked from several files, where the exact path is not known beforehand. A line
    // counts once however often it matches.
    std::size_t countMatching(const std::regex& expression) const {
        std::size_t heard = 0;
        for (const std::string& line : trace.lines()) heard += std::regex_search(line, expression) ? 1 : 0;
        return heard;
    }

    // Must stay declared before trace and level, which are initialised from it.
    LevelHarness play{&GamePlaySceneShopping::createScene};
    testing_support::TraceRecorder& trace = play.trace();
    GamePlaySceneShopping* level = play.level<GamePlaySceneShopping>();
};

TEST_F(Shopping, SetsUpTheStoreWithItsLoopsRunningAndTheTrolleyEmpty) {
    ASSERT_NE(level, nullptr);
    play.frames(2);
    EXPECT_TRUE(trace.inOrder({R"("node":"BackBg","name":"BackAni","loop":true)",
                               R"("node":"Girl","name":"Breathing","loop":true)",
                               R"("node":"HandPointer","name":"HandAni","loop":true)"}));
    EXPECT_FALSE(level->handPointer->isVisible());
    EXPECT_EQ(popUp()->getScale(), 0.0f);
    EXPECT_FALSE(fallenItem()->isVisible());
    for (int k = 0; k < kGoods; ++k) {
        EXPECT_TRUE(shelfGood(k)->isVisible()) << k;
        EXPECT_FALSE(trolleyGood(k)->isVisible()) << k;
        // Makes sure the visibility checks above looked at two nodes, not twice at one.
        EXPECT_NE(shelfGood(k), trolleyGood(k));
    }
    // The sparkle lies over the explosion, and the exit dialog over both.
    EXPECT_EQ(level->explosion->getLocalZOrder(), 5);
    EXPECT_EQ(level->touchSparkle->getLocalZOrder(), 6);
    EXPECT_EQ(level->exitDialog->getLocalZOrder(), 100);
}

TEST_F(Shopping, IntroSpeaksOpensAndClosesTheBubbleAndOffersTheFirstGoodAfterSixSeconds) {
    // Checked before the test runs a frame of its own: the voice is already in the trace when the
    // harness hands over the level. Its frame is the zero point of the intro's times.
    ASSERT_EQ(count(kStartVoice), 1u) << "as the level shows";
    const std::int64_t start = trace.framesOf({kStartVoice}).front();
    play.seconds(3.5f);
    EXPECT_TRUE(trace.inOrder({kStartVoice, R"("node":"Girl","name":"MainAni","loop":true)"}));
    EXPECT_NEAR(popUp()->getScale(), 0.6f, 0.001f) << "open after 3 s and its 0.5 s";
    EXPECT_TRUE(showsPicture(popUpItem(), "Shopping/Popupitem/1.png")) << "the first good, from the file";
    ASSERT_TRUE(waitUntilOffered(0));
    expectSeconds(trace.framesOf({offered(0)}).front() - start, 6.0f, "good 0 is offered");
    EXPECT_EQ(popUp()->getScale(), 0.0f);
    EXPECT_FALSE(level->handPointer->isVisible());
}

// Every good in order: taken from its shelf without a sound, dropped before the finger lifts,
// falling into the trolley with its picture, a happy voice, then the girl asks for the next one.
TEST_F(Shopping, FullPlaythroughBuysTheTwelveGoodsInOrderAndEndsInThePopupForLevel2) {
    // Accepts whichever of the six voices is played; the exact counts below make sure it is just
    // one.
    const std::regex happy(R"("path":"sounds/shoppingExp/[0-5]\.mp3")");
    const std::regex request(R"("path":"sounds/shoppingApply/[0-3]\.mp3")");
    ASSERT_TRUE(waitUntilOffered(0));
    for (int k = 0; k < kGoods; ++k) {
        SCOPED_TRACE(k);
        // Cleared per good, after its offer was seen, so the counts of one below hold for this
        // good alone.
        trace.clear();
        dragAndHold(k, basket());
        ASSERT_EQ(count(kFallen), 1u) << "dropped while the finger is still down";
        EXPECT_TRUE(trace.inOrder({taken(k).c_str(), kFallen, R"("path":"sounds/put-fruits1.mp3")"}));
        EXPECT_EQ(count(kSelection), 0u) << "a good is picked up silently";
        EXPECT_TRUE(showsPicture(fallenItem(), "Shopping/troliitems/" + std::to_string(k + 1) + ".png"));
        EXPECT_FALSE(shelfGood(k)->isVisible());
        EXPECT_FALSE(level->handPointer->isVisible());
        const std::int64_t dropped = trace.framesOf({kFallen}).front();
        play.touch(Phase::Ended, basket());
        play.seconds(1.0f);
        EXPECT_TRUE(trolleyGood(k)->isVisible()) << "in the trolley 1 s after the drop";
        // The last good has no successor to wait for; the popup checked after the loop takes that
        // place.
        if (k < kGoods - 1) {
            ASSERT_TRUE(waitUntilOffered(k + 1));
            expectSeconds(trace.framesOf({offered(k + 1)}).front() - dropped, 8.0f, "the cycle after a drop");
            EXPECT_EQ(countMatching(happy), 1u);
            EXPECT_EQ(countMatching(request), 1u);
            // The bubble now asks for good k + 1, whose file number is one higher again: after
            // good 0 it shows 2.png.
            EXPECT_TRUE(showsPicture(popUpItem(), "Shopping/Popupitem/" + std::to_string(k + 2) + ".png"));
        }
    }
    ASSERT_TRUE(play.waitFor({kPopup}));
    // The trace was last cleared before the last good's drag, so the only drop in it is that one.
    const std::int64_t dropped = trace.framesOf({kFallen}).front();
    expectSeconds(trace.framesOf({kPopup}).front() - dropped, 3.0f, "the popup after the last drop");
    // Runs on to about 6 s after the last drop, so that a request or a bubble coming late would
    // still be caught.
    play.seconds(3.0f);
    EXPECT_EQ(countMatching(happy), 1u);
    EXPECT_EQ(countMatching(request), 0u) << "no request after the twelfth good";
    EXPECT_EQ(popUp()->getScale(), 0.0f) << "the bubble stays closed";
    const LevelUp* popup = play.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 2);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    EXPECT_FALSE(level->busy) << "touches are taken again under the popup";
    EXPECT_EQ(count(kPositionWrite), 0u);
}

TEST_F(Shopping, OnlyTheGoodWhoseTurnItIsCanBePickedUp) {
    // Leaves both kinds of wrong good to try: 0 to 2 are already bought, 4 and up are not yet
    // asked for.
    buyUpTo(3);
    for (int k = 0; k < kGoods; ++k) {
        if (k == 3) continue;
        SCOPED_TRACE(k);
        trace.clear();
        drag(k, basket());
        // Half a second for an unwanted animation, fall or sound to show up in the trace.
        play.frames(15);
        EXPECT_EQ(count(R"("ev":"anim","node":"Shopping")"), 0u);
        EXPECT_EQ(count(kFallen), 0u);
        EXPECT_EQ(count(R"("ev":"effect")"), 0u);
        // Shows that the level did take the touch and refused only the good.
        expectNear(level->touchSparkle->getPosition(), basket(), "the sparkle still follows the finger");
    }
    // The refused drags must not have used up the turn of good 3.
    drag(3, basket());
    EXPECT_EQ(count(kFallen), 1u);
}

TEST_F(Shopping, AGoodLetGoOutsideTheTrolleyGoesHomeIn0_3sAndIsOfferedAgainAfter0_5s) {
    ASSERT_TRUE(waitUntilOffered(0));
    const Vec2 home = shelfGood(0)->getPosition();
    // Drops the first offer from the trace, so that the offer found further down is the second
    // one.
    trace.clear();
    drag(0, kAwayFromTheTrolley);
    EXPECT_EQ(count(taken(0)), 1u);
    EXPECT_FALSE(level->handPointer->isVisible());
    EXPECT_TRUE(level->busy);
    // Eight frames are about 0.27 s, just short of the 0.3 s way home, so the good must still be
    // moving.
    play.frames(8);
    EXPECT_NE(shelfGood(0)->getPosition(), home);
    // Refused while it goes home: home does not leave, the sparkle stays where it was.
    const Vec2 sparkle = level->touchSparkle->getPosition();
    // No other frames run before the next check, so those of the tap itself must finish the way
    // home.
    tap(menus_test::MenuEngine::centreOf(*level->homeButton));
    EXPECT_EQ(shelfGood(0)->getPosition(), home) << "home after 0.3 s";
    EXPECT_EQ(level->touchSparkle->getPosition(), sparkle);
    EXPECT_EQ(count(kSceneEvent), 0u);
    ASSERT_TRUE(play.waitFor({offered(0)}, 10));
    // Lifted 9 frames after the pick-up, after the 8 moves.
    expectSeconds(trace.framesOf({offered(0)}).front() - trace.framesOf({taken(0)}).front() - 9, 0.5f,
                  "offered again after the lift");
    EXPECT_FALSE(level->busy);
    drag(0, basket());
    EXPECT_EQ(count(kFallen), 1u) << "still the good to take";
}

TEST_F(Shopping, EveryTouchIsRefusedForTheWholeCycleAfterADropHomeAndNextIncluded) {
    buyUpTo(1);
    drag(1, basket());
    // The sparkle follows accepted touches, so its staying here is the sign that a touch was
    // refused.
    const Vec2 sparkle = level->touchSparkle->getPosition();
    // Tries at about 0.5, 3.4 and 6.4 s of the 8 s cycle.
    for (float pause : {0.5f, 2.5f, 2.5f}) {
        SCOPED_TRACE(pause);
        play.seconds(pause);
        trace.clear();
        for (const eng::Node* button : std::initializer_list<const eng::Node*>{level->homeButton, level->nextButton})
            tap(menus_test::MenuEngine::centreOf(*button));
        // Good 2 is the next in order, so only the running cycle can be the reason for refusing
        // it.
        drag(2, basket());
        EXPECT_EQ(count(kSceneEvent), 0u);
        EXPECT_EQ(count(kSelection), 0u);
        EXPECT_EQ(count(kFallen), 0u);
        EXPECT_EQ(level->touchSparkle->getPosition(), sparkle);
    }
    // The refused touches must not have broken the cycle: the next offer still comes and can be
    // taken.
    ASSERT_TRUE(waitUntilOffered(2));
    drag(2, basket());
    EXPECT_EQ(count(kFallen), 1u);
}

TEST_F(Shopping, TheBackKeyMidCycleOpensTheExitDialogAndClosingItResumesTheLevel) {
    buyUpTo(0);
    drag(0, basket());
    play.seconds(1.0f);
    trace.clear();
    backKey();
    EXPECT_EQ(count(R"("name":"exitIn")"), 1u);
    // Gives the dialog a second on screen before the second press of the key, which closes it.
    play.seconds(1.0f);
    backKey();
    // Good 1 is offered only if the cycle begun by the drop goes on after the dialog.
    ASSERT_TRUE(waitUntilOffered(1));
    play.seconds(1.0f);
    drag(1, basket());
    EXPECT_EQ(count(kFallen), 1u);
}

// One way out of the level. The name becomes part of the test's name, so it may hold only letters
// and digits.
struct Exit {
    const char* name;
    bool home;
    const char* scene;
    int storedPosition;  // -1: nothing stored
};

// Shopping already is a gtest Test, so only the parameter interface is added.
class ShoppingExit : public Shopping, public ::testing::WithParamInterface<Exit> {};

TEST_P(ShoppingExit, LeavesForItsSceneWhileAGoodIsOffered) {
    ASSERT_TRUE(waitUntilOffered(0));
    trace.clear();
    tap(menus_test::MenuEngine::centreOf(GetParam().home ? *level->homeButton : *level->nextButton));
    play.frames(20);
    // Has to be fatal, since the next line takes the first match.
    ASSERT_EQ(count(kSceneEvent), 1u);
    EXPECT_NE(trace.matching({kSceneEvent}).front().find(GetParam().scene), std::string::npos);
    // The default of -1 stands for a key never written, which is what the Next case expects.
    EXPECT_EQ(play.engine().engine().store().getInt("HandPointerPosition", -1), GetParam().storedPosition);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShoppingExit,
                         ::testing::Values(Exit{"Home", true, "GamePlaySceneSelection", 2},
                                           Exit{"Next", false, "GamePlaySceneDressUp", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
