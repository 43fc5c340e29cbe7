/*
 * Plays the dish washing level on a headless engine and checks its trace, its opacities and its
 * timing. A dish goes through soaping, rinsing, drying and putting away, and after the tenth the
 * sink is scrubbed and rinsed, which ends the level. Each helper waits for the looped animation
 * that arms its step and then does exactly the moves or the tap it needs, so they have to be
 * called in that order. Rubbing changes the opacity of foam, dust or drops with the moves, which
 * is how progress is read. Further tests stop a rub short, touch at busy moments and leave the
 * level.
 */
#include "levels/GamePlaySceneDishWashing/GamePlaySceneDishWashing.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::Vec2;
using Phase = Engine::TouchPhase;

// The constants and the helpers below give pieces of trace lines. A line matches when it contains
// the piece, so a piece can leave out whatever follows.
const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kRubSound = R"("path":"sounds/spongerunb.mp3")";
const char* kEffectsStop = R"("ev":"effects-stop")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
const char* kSceneChange = R"("ev":"scene")";
const char* kPopup = R"("name":"ToyRewardGiven","loop":false)";

// Closes the quote after the name, so that a name which is the start of a longer one does not
// match it, and stops after the loop value, so that further fields may follow.
std::string anim(const char* node, const std::string& name, bool loop) {
    return R"("ev":"anim","node":")" + std::string(node) + R"(","name":")" + name + R"(","loop":)" +
           (loop ? "true" : "false");
}
std::string sink(const std::string& name, bool loop = false) { return anim("dishwashing", name, loop); }
std::string dishes(const std::string& name, bool loop = false) { return anim("CrockeryBg", name, loop); }
std::string tools(const std::string& name, bool loop = false) { return anim("soapBg", name, loop); }
std::string sound(const std::string& path) { return R"("ev":"effect","path":")" + path + R"(")"; }
std::string numbered(const char* name, int i) { return name + std::to_string(i); }

// Frames of the 30 a second that a wait of so many seconds takes, give or take the one it ends in.
void expectSeconds(std::int64_t frames, float seconds, const std::string& what) {
    // 8.5 s are 255 frames, so 254 to 256 pass; the extra hundredth takes up rounding in the
    // product.
    EXPECT_NEAR(static_cast<double>(frames), seconds * 30.0, 1.01) << what;
}

// Level 9 on the headless engine, from its entry on.
class DishWashing : public ::testing::Test {
protected:
    // Runs frames until a line with every piece is traced from now on.
    void waitFor(const std::string& piece, int maxFrames = 900) {
        // The default limit of 900 frames is 30 seconds of play. The ASSERT ends just this helper,
        // so callers check HasFatalFailure before the next step.
        ASSERT_TRUE(play.waitFor({piece}, maxFrames)) << "never came: " << piece;
    }
    // Gives the latest frame, since the animations of the tools come again with each dish, and -1
    // when the piece was not traced.
    std::int64_t frameOf(const std::string& piece) {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.back();
    }
    std::uint8_t opacity(const std::string& path) { return play.find(path)->getOpacity(); }

    // One step of the cycle, each once it is armed, the rubs with exactly the moves they need.
    void soapDish() {
        waitFor(tools("soapHandAni", true));
        // Foam and dust change by two a move: 120 moves reach 240 of foam and leave 15 of dust,
        // and the next one ends the rub.
        play.rub("soaphand", "dummy", 121);
    }
    void rinseDish() {
        waitFor(sink("Nullindication", true));
        play.tap("dummynull");
    }
    void dryDish(int i) {
        waitFor(tools("TowalAni", true));
        // The drops lose two a move from 255. After 118 moves 19 are left, and the 119th move ends
        // the drying.
        play.rub("towal", numbered("item", i), 119);
    }
    void putDishAway(int i) {
        waitFor(dishes(numbered("itemAni", i), true));
        play.tap(numbered("item", i));
    }
    void washDish(int i) {
        // A step is armed by the chain of the one before, so after a failure the rest would wait
        // in vain and is skipped.
        soapDish();
        if (!HasFatalFailure()) rinseDish();
        if (!HasFatalFailure()) dryDish(i);
        if (!HasFatalFailure()) putDishAway(i);
    }
    void washAllDishes() {
        for (int i = 0; i < GamePlaySceneDishWashing::kDishes && !HasFatalFailure(); ++i) washDish(i);
    }
    void scrubSink() {
        waitFor(tools("sponageAni", true));
        // The foam in the sink grows by one a move, half as fast as on a dish, hence about twice
        // the moves.
        play.rub("soap", "sinkbubble", 241);
    }
    // Down on a node, then moves at a point, one a frame; the finger stays down.
    void holdAndMove(const std::string& press, Vec2 at, int moves) {
        play.touch(Phase::Began, play.centre(press));
        // Moves swing 20 to either side of the point, so that no two in a row are at the same
        // place. An even number of moves ends on the right.
        for (int i = 0; i < moves; ++i) play.touch(Phase::Moved, at + Vec2{i % 2 ? 20.0f : -20.0f, 0.0f});
    }
    // Looks at what was traced since the last clear: home would store a position, and both buttons
    // would change the scene.
    bool leftTheLevel() {
        return !trace.matching({kSceneChange}).empty() || !trace.matching({kPositionWrite}).empty();
    }

    // Has to stay the first member, because the trace and the level below are taken from it when
    // the fixture is built.
    testing_support::LevelHarness play{&GamePlaySceneDishWashing::createScene};
    testing_support::TraceRecorder& trace = play.trace();
    GamePlaySceneDishWashing* level = play.level<GamePlaySceneDishWashing>();
};

TEST_F(DishWashing, EntryBringsTheFirstDishAndTheSoapHand) {
    waitFor(tools("soapHandAni", true));
    EXPECT_TRUE(trace.inOrder({R"("ev":"screen","name":"GamePlaySceneDishWashing")",
                               R"("path":"sounds/dishwashingstart.mp3")", dishes("itemcomeinsink0").c_str(),
                               tools("soapHandCome").c_str(), R"("path":"sounds/add-soapstr.mp3")",
                               tools("soapHandAni", true).c_str()}));
    // The opening voice is the zero point: dish, soap hand and its waiting loop follow after 90,
    // 120 and 150 frames.
    const std::int64_t start = frameOf(sound("sounds/dishwashingstart.mp3"));
    expectSeconds(frameOf(dishes("itemcomeinsink0")) - start, 3.0f, "the first dish comes");
    expectSeconds(frameOf(tools("soapHandCome")) - start, 4.0f, "the soap hand comes");
    expectSeconds(frameOf(tools("soapHandAni", true)) - start, 5.0f, "the soap hand waits");
    // Dirty, no foam, no drops, as the rubs assume.
    EXPECT_EQ(opacity("item0/dust"), 255);
    EXPECT_EQ(opacity("item0/bubble"), 0);
    EXPECT_EQ(opacity("item0/waterDrop"), 0);
    EXPECT_EQ(opacity("sinkbubble"), 0);
}

TEST_F(DishWashing, OneDishIsSoapedRinsedDriedAndPutAwayWithTheChainsWaits) {
    soapDish();
    waitFor(sink("Nullindication", true));
    const std::int64_t pickedUp = frameOf(tools("soapHandEmpty"));
    // Picked up on the touch's frame, done on the 121st move, away 0.5 s later.
    EXPECT_EQ(frameOf(tools("soapHandRemove")) - pickedUp, 121 + 15);
    expectSeconds(frameOf(sink("Nullindication", true)) - frameOf(tools("soapHandRemove")), 1.0f, "tap armed");
    // A sound comes with every 40th move, so 121 moves give three.
    EXPECT_EQ(trace.matching({kRubSound}).size(), 3u) << "on the 40th, 80th and 120th moves";
    // The end of the rub completes what the moves began: 121 moves at two each would make 242 of
    // foam and leave 13 of dust, but 255 and 0 are reached.
    EXPECT_EQ(opacity("item0/bubble"), 255);
    EXPECT_EQ(opacity("item0/dust"), 0);

    play.tap("dummynull");
    waitFor(tools("TowalAni", true));
    // The rinse is timed from the tap. The water runs from 1.0 s to 4.0 s, the dish comes out 3 s
    // later, and the towel can be used after 9.5 s, which is 285 frames.
    const std::int64_t tapped = frameOf(sink("NullStart"));
    EXPECT_TRUE(trace.inOrder({kSelection, sink("NullStart").c_str(), R"("path":"sounds/water-tab.mp3","loop":true)",
                               sink("NullwaterAni", true).c_str(), kEffectsStop, sink("NullEnd").c_str(),
                               dishes("itemOutinsink0").c_str(), tools("TowalCome").c_str(),
                               R"("path":"sounds/clean-carefullystr.mp3")", tools("TowalAni", true).c_str()}));
    expectSeconds(frameOf(sink("NullwaterAni", true)) - tapped, 1.0f, "the water runs");
    expectSeconds(frameOf(sink("NullEnd")) - tapped, 4.0f, "the tap shuts");
    expectSeconds(frameOf(dishes("itemOutinsink0")) - tapped, 7.0f, "the dish comes out");
    expectSeconds(frameOf(tools("TowalCome")) - tapped, 8.5f, "the towel comes");
    expectSeconds(frameOf(tools("TowalAni", true)) - tapped, 9.5f, "the towel waits");
    EXPECT_EQ(opacity("item0/bubble"), 0) << "rinsed off";
    EXPECT_EQ(opacity("item0/waterDrop"), 255) << "wet";

    play.rub("towal", "item0", 119);
    waitFor(dishes("itemAni0", true));
    // Exact, with no frame of tolerance: 119 moves at one a frame and then 15 frames, half a
    // second, before the towel leaves.
    EXPECT_EQ(frameOf(tools("TowalOut")) - frameOf(tools("TowalEmpty")), 119 + 15);
    expectSeconds(frameOf(dishes("itemAni0", true)) - frameOf(tools("TowalOut")), 1.0f, "the dish waits");
    EXPECT_TRUE(trace.inOrder({tools("TowalOut").c_str(), R"("path":"sounds/place-on-positionstr.mp3")",
                               dishes("itemAni0", true).c_str()}));
    EXPECT_EQ(opacity("item0/waterDrop"), 0);

    // Drops the lines of the first soaping, so that the order below is looked for among those of
    // the second dish.
    trace.clear();
    play.tap("item0");
    waitFor(tools("soapHandAni", true));
    const std::int64_t placed = frameOf(dishes("itemPlace0"));
    EXPECT_TRUE(trace.inOrder({kSelection, dishes("itemPlace0").c_str(), R"("path":"sounds/place-items.mp3")",
                               R"("path":"sounds/dishwashingexp/)", dishes("itemcomeinsink1").c_str(),
                               tools("soapHandCome").c_str(), R"("path":"sounds/add-soapstr.mp3")"}));
    // The piece stops after the folder, because which praise is played varies.
    expectSeconds(frameOf(R"("path":"sounds/dishwashingexp/)") - placed, 1.5f, "the praise");
    expectSeconds(frameOf(dishes("itemcomeinsink1")) - placed, 3.5f, "the next dish comes");
    expectSeconds(frameOf(tools("soapHandAni", true)) - placed, 5.5f, "the soap hand waits again");
}

TEST_F(DishWashing, FullPlaythroughWashesTheTenDishesInOrderThenTheSinkAndEndsInThePopupForLevel9) {
    // Accepts the three praise files 0 to 2 and no other, unlike a piece that ends at the folder.
    const std::regex praise(R"("path":"sounds/dishwashingexp/[0-2]\.mp3")");
    washAllDishes();
    scrubSink();
    ASSERT_FALSE(HasFatalFailure());
    waitFor(sink("Nullindication", true));
    EXPECT_EQ(frameOf(tools("Sponageremove")) - frameOf(tools("sponageEmpty")), 241 + 15);
    EXPECT_EQ(opacity("sinkbubble"), 255);
    // The same tap that rinses the dishes now rinses the sink, and this time its chain leads to
    // the popup.
    play.tap("dummynull");
    waitFor(kPopup);

    for (int i = 0; i < GamePlaySceneDishWashing::kDishes; ++i) {
        SCOPED_TRACE(i);
        for (const char* name : {"itemcomeinsink", "itemOutinsink", "itemPlace"})
            EXPECT_EQ(trace.matching({dishes(numbered(name, i))}).size(), 1u) << name;
        if (i > 0) {
            // A dish may come only after the one before has been put away, so there is never more
            // than one in the sink.
            EXPECT_LT(frameOf(dishes(numbered("itemPlace", i - 1))), frameOf(dishes(numbered("itemcomeinsink", i))));
        }
    }
    // The tap shuts eleven times, once for each of the ten dishes and once for the sink; the first
    // letter picks that count. The soap hand and the towel come and go ten times.
    for (const char* name : {"soapHandCome", "soapHandRemove", "TowalCome", "TowalOut", "NullEnd"})
        EXPECT_EQ(trace.matching({name + std::string(R"(","loop":false)")}).size(), name[0] == 'N' ? 11u : 10u)
            << name;
    int praised = 0;
    for (const std::string& line : trace.lines()) praised += std::regex_search(line, praise) ? 1 : 0;
    // One praise for each dish; scrubbing and rinsing the sink bring none.
    EXPECT_EQ(praised, 10);
    EXPECT_TRUE(trace.inOrder({dishes("itemPlace9").c_str(), tools("sponageCome").c_str(),
                               R"("path":"sounds/add-soapstr.mp3")", tools("sponageAni", true).c_str(),
                               tools("Sponageremove").c_str(), sink("Nullindication", true).c_str(),
                               sink("NullStart").c_str(), sink("NullEnd").c_str(), kPopup}));
    // The sponge comes 135 frames after the last dish is placed, a second later than a next dish
    // would.
    expectSeconds(frameOf(tools("sponageCome")) - frameOf(dishes("itemPlace9")), 4.5f, "the sponge comes");
    expectSeconds(frameOf(kPopup) - frameOf(sink("NullStart")), 7.0f, "the level ends");
    EXPECT_EQ(opacity("sinkbubble"), 0) << "rinsed away";

    testing_support::LevelHarness::expectLevelEnded(*level, 9);
    // Nothing in this test clears the trace, so this holds from the entry to the popup.
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty()) << "the level itself writes no position";
}

// A rub stopped one move short keeps what it reached; the tool goes home, waits there again after
// half a second, and picked up again, the next move ends the rub.
enum class Stage { Soap, Towel, Sponge };

// One tool's case: how to bring it to use, how far one move less than needed gets it, and what it
// does when let go and when done.
struct ShortRub {
    const char* name;
    Stage stage;
    const char* press;
    const char* over;
    int movesShort;  // one move less than the rub needs
    // Node paths and the opacity each has after the short rub.
    std::vector<std::pair<const char*, int>> reached;
    // The tool's resting position, to which it returns when the finger lifts.
    Vec2 home;
    const char* idle;
    const char* away;  // the tool's way out once the rub is done
};

class DishWashingShortRub : public DishWashing, public ::testing::WithParamInterface<ShortRub> {
protected:
    // Gets to the tool through real play. The sponge is armed after ten whole dishes, the towel
    // after one soaping and rinse, and the soap hand by the entry alone.
    void reach(Stage stage) {
        if (stage == Stage::Sponge) {
            washAllDishes();
            waitFor(tools("sponageAni", true));
        } else if (stage == Stage::Towel) {
            soapDish();
            rinseDish();
            waitFor(tools("TowalAni", true));
        } else {
            waitFor(tools("soapHandAni", true));
        }
    }
};

TEST_P(DishWashingShortRub, KeepsItsProgressAndTheNextMoveEndsIt) {
    const ShortRub& rub = GetParam();
    reach(rub.stage);
    ASSERT_FALSE(HasFatalFailure());
    // Without this the first idle loop, the one reach waited for, would be counted together with
    // the one after the let-go.
    trace.clear();
    play.rub(rub.press, rub.over, rub.movesShort);
    // Covers the half second in which a tool just let go refuses touches.
    play.seconds(1.0f);
    for (const auto& [path, value] : rub.reached) EXPECT_EQ(opacity(path), value) << path;
    EXPECT_TRUE(trace.matching({tools(rub.away)}).empty()) << "not done yet";
    // Whole division gives the sounds due so far: 3 for 120 moves, 2 for 118 and 6 for 240.
    EXPECT_EQ(trace.matching({kRubSound}).size(), static_cast<std::size_t>(rub.movesShort / 40));
    EXPECT_EQ(play.find(rub.press)->getPosition(), rub.home);
    EXPECT_EQ(trace.matching({tools(rub.idle, true)}).size(), 1u) << "waits again, still armed";
    // A single move is enough because the progress was kept; had it started over, the tool would
    // not leave.
    play.rub(rub.press, rub.over, 1);
    // 18 frames, just past the 15 between the end of a rub and the tool's way out.
    play.seconds(0.6f);
    EXPECT_EQ(trace.matching({tools(rub.away)}).size(), 1u) << "done on the next move";
}

// The opacities follow from the moves: soap 2 x 120 = 240 and 255 - 240 = 15, towel 255 - 2 x 118
// = 19, sponge 1 x 240 = 240.
INSTANTIATE_TEST_SUITE_P(
    Tools, DishWashingShortRub,
    ::testing::Values(ShortRub{"SoapAt120Moves", Stage::Soap, "soaphand", "dummy", 120,
                               {{"item0/bubble", 240}, {"item0/dust", 15}}, {893.95f, 62.57f}, "soapHandAni",
                               "soapHandRemove"},
                      ShortRub{"TowelAt118Moves", Stage::Towel, "towal", "item0", 118, {{"item0/waterDrop", 19}},
                               {497.45f, 147.8f}, "TowalAni", "TowalOut"},
                      ShortRub{"SpongeAt240Moves", Stage::Sponge, "soap", "sinkbubble", 240, {{"sinkbubble", 240}},
                               {391.35f, 140.62f}, "sponageAni", "Sponageremove"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DishWashing, TheSoapHandMovedOutsideTheWashingAreaFollowsTheFingerAndChangesNothing) {
    waitFor(tools("soapHandAni", true));
    trace.clear();
    const Vec2 aside{150, 520};
    // Sixty moves over the dish would bring the foam to 120 and play one rub sound, so the
    // unchanged values below show that moves out here do not count.
    holdAndMove("soaphand", aside, 60);
    // The last move has the odd index 59 and so ends 20 to the right of the point.
    EXPECT_EQ(play.find("soaphand")->getPosition(), (aside + Vec2{20, 0}));
    EXPECT_TRUE(level->touchSparkle->isActive()) << "the trail follows the finger while it holds the hand";
    play.touch(Phase::Ended, aside);
    EXPECT_EQ(opacity("item0/bubble"), 0);
    EXPECT_EQ(opacity("item0/dust"), 255);
    EXPECT_TRUE(trace.matching({kRubSound}).empty());
}

// Touches while a chain runs or just after a tool was let go do nothing, home and next included.
class DishWashingBusy : public DishWashing, public ::testing::WithParamInterface<const char*> {
protected:
    // Stops inside one of the level's locked stretches. The names have to match those in the list
    // of values, since an unknown one would run nothing.
    void reach(const std::string& moment) {
        if (moment == "JustAfterLettingGoOfATool") {
            waitFor(tools("soapHandAni", true));
            play.rub("soaphand", "dummy", 30);
            // Inside the half second after a let-go; the 30 moves are far from the 121 that would
            // end the rub.
            play.seconds(0.3f);
        } else if (moment == "WhileTheSoapHandGoes") {
            soapDish();
            // The hand leaves 0.5 s after the last move and the tap is armed a second later, so
            // 0.7 s lies between the two.
            play.seconds(0.7f);
        } else if (moment == "WhileTheWaterRuns") {
            soapDish();
            rinseDish();
            // The water runs from 1 s to 4 s after the tap was touched.
            play.seconds(2.0f);
        } else if (moment == "WhileADishIsPutAway") {
            washDish(0);
            // Before the praise at 1.5 s and the next dish at 3.5 s.
            play.seconds(1.0f);
        }
    }
    void tapButtonsAndTap() {
        play.engine().tap(menus_test::MenuEngine::centreOf(*level->homeButton));
        play.engine().tap(menus_test::MenuEngine::centreOf(*level->nextButton));
        play.tap("dummynull");
        play.frames(2);
    }
};

TEST_P(DishWashingBusy, RefusesEveryTouchHomeAndNextIncluded) {
    reach(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    trace.clear();
    tapButtonsAndTap();
    EXPECT_FALSE(leftTheLevel());
    // A touch that is taken plays the selection sound, so silence shows that none of the three
    // was.
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    EXPECT_TRUE(trace.matching({sink("NullStart")}).empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, DishWashingBusy,
                         ::testing::Values("JustAfterLettingGoOfATool", "WhileTheSoapHandGoes", "WhileTheWaterRuns",
                                           "WhileADishIsPutAway"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DishWashing, HomeTakesTouchesAgainOnceTheLetGoIsOverAndLeaves9) {
    waitFor(tools("soapHandAni", true));
    play.rub("soaphand", "dummy", 30);
    // Half a second is 15 frames; the limit of 16 makes the lock's length part of the check.
    waitFor(tools("soapHandAni", true), 16);
    trace.clear();
    play.engine().tap(menus_test::MenuEngine::centreOf(*level->homeButton));
    play.frames(20);
    // The default of -1 tells a position that was not stored from a wrong one.
    EXPECT_EQ(play.engine().store().getInt("HandPointerPosition", -1), 9);
    EXPECT_EQ(play.scene()->traceName(), "GamePlaySceneSelection");
}

TEST_F(DishWashing, NextGoesToTheEatingPartyWithoutLeavingAPosition) {
    waitFor(tools("soapHandAni", true));
    trace.clear();
    play.engine().tap(menus_test::MenuEngine::centreOf(*level->nextButton));
    play.frames(20);
    // The sounds stop before the click is played, since stopping them afterwards would cut it off.
    EXPECT_TRUE(trace.inOrder({kEffectsStop, R"("key":"touchState","value":false)", kSelection,
                               R"("ev":"scene","name":"GamePlaySceneEating")"}));
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
}

TEST_F(DishWashing, TapsOnStepsNotYetArmedDoNothingAndASecondTapNeverStartsAChainTwice) {
    waitFor(tools("soapHandAni", true));
    trace.clear();
    play.tap("dummynull");
    play.tap("item0");
    EXPECT_TRUE(trace.matching({sink("NullStart")}).empty()) << "the dish is not soaped yet";
    EXPECT_TRUE(trace.matching({dishes("itemPlace0")}).empty());
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    // Now the tap is armed but the dish is still wet, so of the taps that follow only the first on
    // dummynull may start something.
    play.rub("soaphand", "dummy", 121);
    waitFor(sink("Nullindication", true));
    play.tap("item0");
    play.tap("dummynull");
    play.tap("dummynull");
    play.seconds(1.0f);
    EXPECT_TRUE(trace.matching({dishes("itemPlace0")}).empty()) << "the dish is not dry yet";
    EXPECT_EQ(trace.matching({sink("NullStart")}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("path":"sounds/water-tab.mp3")"}).size(), 1u);
}

TEST_F(DishWashing, TheBackKeyDuringTheRinseOpensTheDialogAndClosingItLetsTheLevelGoOn) {
    soapDish();
    rinseDish();
    // The water has been running for half a second, so the dialog opens over a chain with a looped
    // sound.
    play.seconds(1.5f);
    trace.clear();
    play.engine().engine().queueBackKey();
    play.frames(2);
    EXPECT_EQ(trace.matching({R"("name":"exitIn")"}).size(), 1u);
    // Waited for while the dialog is open: the rinse has to go on through to the armed towel.
    waitFor(tools("TowalAni", true));
    EXPECT_TRUE(trace.inOrder({kEffectsStop, sink("NullEnd").c_str(), dishes("itemOutinsink0").c_str()}))
        << "the chain went on under the dialog";
    play.engine().engine().queueBackKey();
    play.seconds(1.0f);
    EXPECT_EQ(trace.matching({R"("name":"exitOut")"}).size(), 1u);
    // A full drying after the dialog has closed shows that the level takes touches again.
    play.rub("towal", "item0", 119);
    waitFor(dishes("itemAni0", true));
}

}  // namespace
