/*
 * Plays level 5, the nuggets kitchen, on a headless engine and checks the trace it leaves:
 * animations, sounds, stored values and the frames between them. One table lists the steps in play
 * order: how the item is pointed out, what the tap starts, what follows and after how long. The
 * fixture waits until a step is armed, clears the trace and taps, so a test then reads what came
 * from that tap on. A step that changes in the level must change in the table too, at its place in
 * the order, because most tests reach their moment by playing the rows before it.
 */
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "menus/MenuScreens.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::Vec2;

// These are pieces of trace lines. A line matches when it holds the text, so a piece leaves out
// what does not matter: kExpression stops before the file name to match whichever random voice is
// picked, and kFrying has no loop field.
const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kOvenPress = R"("path":"sounds/pizza/button-machine.mp3")";
const char* kCompletion = R"("path":"sounds/completion.mp3")";
const char* kEffectsStop = R"("ev":"effects-stop")";
const char* kExpression = R"("path":"sounds/expressions/)";
const char* kFrying = R"("path":"sounds/nuggets/fry-sound.mp3")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
const char* kPopup = R"("name":"ToyRewardGiven","loop":false)";

// Joins the fields in the order the trace writes them, since a piece must match as one run of
// text. For girl2, breathing and true it gives
// "ev":"anim","node":"girl2","name":"breathing","loop":true.
std::string played(const char* node, const std::string& animation, bool loop) {
    return R"("ev":"anim","node":")" + std::string(node) + R"(","name":")" + animation + R"(","loop":)" +
           (loop ? "true" : "false");
}
std::string kitchenOnce(const std::string& animation) { return played("nuggetsMaking", animation, false); }
std::string kitchenLooped(const std::string& animation) { return played("nuggetsMaking", animation, true); }
std::string hint(const std::string& animation) { return played("indication", animation, true); }
// The loop field is part of the piece, so a looped sound such as the running water has to be asked
// for with true or it does not match.
std::string sound(const std::string& path, bool loop = false) {
    return R"("path":")" + path + R"(","loop":)" + (loop ? "true" : "false");
}

// How the armed item is pointed out: its pulse, the hint overlay, or the hand at a spot (a
// point, or the position of the step's target).
struct Pointer {
    std::string trace;            // the pulse or hint as it is traced; empty for the hand
    std::optional<Vec2> handAt{};  // the hand's spot; none for the target's own position
};
// These makers fill in either the trace or the hand's part. untilArmed goes by that: a non-empty
// trace is waited for, an empty one means watching the hand.
Pointer pulse(const char* animation) { return {kitchenLooped(animation)}; }
Pointer overlay(const char* animation) { return {hint(animation)}; }
Pointer hand(std::optional<Vec2> at = std::nullopt) { return {"", at}; }

struct Step {
    const char* name;
    const char* target;  // its node's name in the kitchen
    Pointer pointer;
    const char* start;  // the animation the tap starts
    const char* press;  // the press sound
    // Meant for a stop made by the tap itself, before the press sound. A stop that comes later
    // belongs in the chain.
    bool stopsEffectsFirst;
    std::vector<std::string> chain;  // what the chain plays after the start, in this order
    float secondsToLast;             // from the tap to the last of the chain
    int expressions;                 // random expression voices heard in the chain
};

// The order of the rows is the order of play. A row out of place would make the helpers wait for
// an item that the level has not armed yet.
const std::vector<Step>& steps() {
    // The chicken and the oven button each serve two rows, so a step is looked up by its name and
    // not by its node. The tongs row repeats its start animation twice in the chain, because one
    // tap gives three plays.
    static const std::vector<Step> table = {
        {"chickenToTub", "chicken", overlay("indication10"), "chickenMoveToTub", kSelection, false,
         {kCompletion, sound("sounds/nuggets/speaking/wash-meat.mp3")}, 1.1f, 0},
        {"tap", "tabDummy", hand(Vec2{460, 460}), "tabOn", kSelection, false,
         {sound("sounds/water-tab.mp3", true), kEffectsStop, kCompletion, kExpression}, 7.66667f, 1},
        {"chickenToPlate", "chicken", hand(Vec2{475, 275}), "chickenMoveToPlate", kSelection, false,
         {kCompletion, kitchenOnce("washingBgGo"), kitchenLooped("knifeAni"),
          sound("sounds/nuggets/speaking/cut-it-properly.mp3")},
         3.6f, 0},
        {"knife", "knife", pulse("knifeAni"), "cut", kSelection, false,
         {sound("sounds/pizza/knife-sound.mp3", true), kEffectsStop, kCompletion, kExpression,
          kitchenOnce("ingriedentsCome1"), kitchenLooped("flourAni")},
         5.7666f, 1},
        {"flour", "flour", pulse("flourAni"), "flourMove", kSelection, false,
         {sound("sounds/pizza/salt-pouring.mp3", true), kEffectsStop, kCompletion, kExpression,
          kitchenLooped("saltAni1")},
         4.2326f, 1},
        {"salt1", "salt1", pulse("saltAni1"), "saltMove1", kSelection, false,
         {sound("sounds/pizza/salt-pouring.mp3", true), kEffectsStop, kCompletion, kExpression,
          kitchenLooped("saltAni2")},
         4.2333f, 1},
        {"salt2", "salt2", pulse("saltAni2"), "saltMove2", kSelection, false,
         {sound("sounds/pizza/salt-pouring.mp3", true), kEffectsStop, kCompletion, kitchenOnce("ingriedentsCome2"),
          kitchenLooped("inegarAni")},
         5.3333f, 0},
        {"vinegar", "vinegar", pulse("inegarAni"), "vinegarMove", kSelection, false,
         {sound("sounds/pizza/cream-pour.mp3", true), kEffectsStop, kCompletion, kExpression,
          kitchenLooped("sauceAni")},
         4.23266f, 1},
        {"sauce", "sauce", pulse("sauceAni"), "sauceMove", kSelection, false,
         {sound("sounds/pizza/cream-pour.mp3", true), kEffectsStop, kCompletion, kExpression,
          kitchenOnce("fridgeCome")},
         4.33266f, 1},
        {"fridge", "fridgeDummy", hand(), "opendoor", kSelection, false, {hint("indication11")}, 1.0f, 0},
        {"bowl", "bowl", overlay("indication11"), "bowlMoveToFridge", kSelection, false,
         {sound("sounds/nuggets/put-items.mp3"), kCompletion, kitchenOnce("fridgeMoveOiut"), kitchenOnce("oevnCome"),
          sound("sounds/nuggets/speaking/fry-it.mp3")},
         5.1f, 0},
        {"ovenOn", "ovenBtn", hand(Vec2{373, 138}), "ovenOn", kOvenPress, false,
         {sound("sounds/nuggets/fry-sound.mp3", true)}, 3.2f, 0},
        {"tongs", "chimta", hand(), "chimptaWorking", kSelection, false,
         {kitchenOnce("chimptaWorking"), kitchenOnce("chimptaWorking"), kExpression}, 9.9999f, 1},
        {"ovenOff", "ovenBtn", hand(Vec2{373, 138}), "ovenOff", kOvenPress, true,
         {sound("sounds/nuggets/speaking/all-nuggets-done.mp3"), kCompletion, kExpression, kPopup}, 5.0f, 1},
    };
    return table;
}

// An unknown name throws, so a misspelt step fails its test at once. The names are compared by
// content, as one side is a std::string.
const Step& step(const std::string& name) {
    for (const Step& each : steps())
        if (each.name == name) return each;
    throw std::invalid_argument(name);
}

// Level 5 on the headless engine, from its entry on.
class NuggetsLevel : public ::testing::Test {
protected:
    // Where the step's hand points: its spot, or its target's position.
    Vec2 handSpot(const Step& step) { return step.pointer.handAt.value_or(play.find(step.target)->getPosition()); }
    // For a spot of (475, 275) this accepts x within 0.01 of 475 and y from 269.99 to 275.01. A
    // hidden hand fails even in the right place.
    bool handShowsAt(Vec2 spot) {
        const Vec2 at = level->handPointer->getPosition();
        // The hand nods 5 points down and up over its spot.
        return level->handPointer->isVisible() && std::abs(at.x - spot.x) < 0.01f && at.y <= spot.y + 0.01f &&
               at.y >= spot.y - 5.01f;
    }
    // Runs until the step is pointed out the way it says, then a few frames more.
    void untilArmed(const Step& step) {
        if (!step.pointer.trace.empty()) {
            ASSERT_TRUE(play.runUntil({step.pointer.trace})) << step.name;
        } else {
            // Gives up after 600 frames, 20 seconds at 30 frames a second. The spot is worked out
            // again on each round, because a target without a fixed spot may still be moving into
            // place.
            for (int i = 0; i < 600 && !handShowsAt(handSpot(step)); ++i) test.frame();
            // A failed ASSERT leaves this helper but not the test, so callers have to ask
            // HasFatalFailure before they go on.
            ASSERT_TRUE(handShowsAt(handSpot(step))) << step.name;
        }
        test.frames(3);
    }
    void tapWhenArmed(const Step& step) {
        untilArmed(step);
        if (::testing::Test::HasFatalFailure()) return;
        // Cleared between the wait and the tap. Any later and the press sound and start animation
        // would be lost; any earlier and the lines from the arming would be counted with the
        // tap's.
        trace.clear();
        test.tap(play.centre(step.target));
    }
    // Plays the steps before the one named, each tapped as soon as it is armed.
    void playUpTo(const std::string& name) {
        // Returns right after the tap on the step before, so that step's chain is still to run and
        // the named step still has to be waited for. Naming the first step taps nothing.
        for (const Step& each : steps()) {
            if (each.name == name) return;
            tapWhenArmed(each);
        }
    }

    // Members are initialised in this order. The two references and the level pointer are taken
    // from play, so play has to stay first.
    testing_support::LevelHarness play{&GamePlaySceneNuggets::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    GamePlaySceneNuggets* level = play.level<GamePlaySceneNuggets>();
};

using testing_support::expectSeconds;

TEST_F(NuggetsLevel, IntroBringsTheGirlAndTheWashingCornerAndPointsAtTheChicken) {
    ASSERT_TRUE(play.runUntil({hint("indication10")}));
    EXPECT_TRUE(trace.inOrder({R"("ev":"screen","name":"GamePlaySceneNuggets")", kEffectsStop,
                               R"("path":"sounds/nuggets/speaking/start.mp3")", R"("name":"curtainsAni","loop":true)",
                               R"("name":"girlsCome","loop":false)", R"("node":"girl2","name":"breathing","loop":true)",
                               R"("name":"washingBgCome","loop":false)", R"("name":"indication10","loop":true)"}));
    // The later waits are both counted from the voice line and not from each other: 2.0 s is 60
    // frames and 3.0 s is 90. The 1.5 s before it, 45 frames, runs from the screen's entry.
    const std::int64_t start = play.frameOf("sounds/nuggets/speaking/start.mp3");
    expectSeconds(start - play.frameOf(R"("ev":"screen","name":"GamePlaySceneNuggets")"), 1.5f, "the first wait");
    expectSeconds(play.frameOf(kitchenOnce("washingBgCome")) - start, 2.0f, "the washing corner comes");
    expectSeconds(play.frameOf(hint("indication10")) - start, 3.0f, "the chicken is pointed at");
    EXPECT_FALSE(level->handPointer->isVisible());
}

TEST_F(NuggetsLevel, TheGirlBreathesAndCheersInTurnForEver) {
    ASSERT_TRUE(play.runUntil({played("girl2", "breathing", true)}));
    const std::int64_t first = play.frameOf(played("girl2", "breathing", true));
    // A turn of 6.6666 s is 200 frames, so the cheer falls 200 frames after the first breath and
    // the next breath 400 after it. A window of 420 holds both and ends before another cheer at
    // 600.
    test.frames(420);
    const std::vector<std::int64_t> cheers = trace.framesOf({played("girl2", "ani1", false)});
    const std::vector<std::int64_t> breaths = trace.framesOf({played("girl2", "breathing", true)});
    ASSERT_EQ(cheers.size(), 1u);
    ASSERT_EQ(breaths.size(), 2u);
    expectSeconds(cheers.front() - first, 6.6666f, "her cheer");
    expectSeconds(breaths.back() - cheers.front(), 6.6666f, "her breath again");
}

TEST_F(NuggetsLevel, FullPlaythroughRunsEveryStepInOrderAndEndsInThePopupForLevel5) {
    // Takes one digit from 0 to 8, so a voice with another file name is not counted and the number
    // heard falls short.
    const std::regex expression(R"("path":"sounds/expressions/[0-8]\.mp3")");
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.name);
        tapWhenArmed(step);
        if (HasFatalFailure()) return;
        const std::int64_t tapped = play.frameOf(kitchenOnce(step.start));
        ASSERT_GE(tapped, 0);
        if (step.stopsEffectsFirst) {
            EXPECT_TRUE(trace.inOrder({kEffectsStop, step.press, kitchenOnce(step.start).c_str()}));
        } else {
            EXPECT_TRUE(trace.inOrder({step.press, kitchenOnce(step.start).c_str()}));
            // Looked at before the chain is run on, because several chains, the water's for one,
            // stop the effects later.
            EXPECT_TRUE(trace.matching({kEffectsStop}).empty()) << "nothing stopped by the tap";
        }
        ASSERT_TRUE(play.runUntil({step.chain.back()}));
        test.frames(2);
        // The start animation goes in front, so a chain that ran ahead of it would be noticed. For
        // the tongs the list then holds the same animation three times and a voice.
        std::vector<std::string> order{kitchenOnce(step.start)};
        order.insert(order.end(), step.chain.begin(), step.chain.end());
        EXPECT_TRUE(trace.inOrder(order)) << "the chain's sounds and animations in their order";
        int heard = 0;
        for (const std::string& line : trace.lines()) heard += std::regex_search(line, expression) ? 1 : 0;
        EXPECT_EQ(heard, step.expressions) << "random expression voices";
        const std::vector<std::int64_t> last = trace.framesOf({step.chain.back()});
        // For the water, 7.66667 s is 230 frames from the start animation to the voice. The start
        // animation's frame stands for the moment of the tap.
        expectSeconds(last.back() - tapped, step.secondsToLast, "the chain's waits");
    }
    play.expectLevelComplete(5);
}

TEST_F(NuggetsLevel, TheHandPointsOnlyWhereAStepSaysAndGoesWithTheTap) {
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.name);
        // Waits without tapping, so that the hand can be looked at while the step is armed. The
        // tap comes below.
        untilArmed(step);
        if (HasFatalFailure()) return;
        if (step.pointer.trace.empty()) {
            EXPECT_TRUE(handShowsAt(handSpot(step)));
        } else {
            EXPECT_FALSE(level->handPointer->isVisible()) << "pointed out by its pulse or the hint";
        }
        tapWhenArmed(step);
        EXPECT_FALSE(level->handPointer->isVisible()) << "hidden by the tap";
    }
}

TEST_F(NuggetsLevel, TheHintOverlayShowsUntilItsThingIsTapped) {
    const std::map<std::string, std::string> fingers = {{"chickenToTub", "chickenHand"}, {"bowl", "bowlHand"}};
    for (const Step& step : steps()) {
        SCOPED_TRACE(step.name);
        const auto finger = fingers.find(step.name);
        if (finger == fingers.end()) {
            tapWhenArmed(step);
            continue;
        }
        untilArmed(step);
        // The overlay's first frame hides the finger, so its animation needs some frames before
        // the finger can be seen.
        test.frames(20);
        eng::Node* hint = play.find("indication/" + finger->second);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        tapWhenArmed(step);
        test.frames(20);
        EXPECT_FALSE(hint->isVisible()) << "the overlay rests at its first frame";
        // No row after the bowl uses the overlay, so the rest of the level need not be played.
        if (step.name == std::string("bowl")) return;
    }
}

// A tap where nothing is armed changes nothing but the sparkle, and the armed step still waits.
struct IdleTap {
    const char* name;
    const char* after;  // the step whose chain is running (or waiting) when the finger comes
    const char* tapped;  // its node's name in the kitchen
    // Compare it with the step's secondsToLast: 2.0 s falls inside the washing of 7.66667 s, while
    // 4.0 s after ovenOn lies past that chain's 3.2 s.
    float secondsAfterTap;  // how long after that step's tap
    const char* next;       // the step that must still work afterwards
};

class NuggetsIdleTap : public NuggetsLevel, public ::testing::WithParamInterface<IdleTap> {};

TEST_P(NuggetsIdleTap, OnlyMovesTheSparkle) {
    const IdleTap& idle = GetParam();
    playUpTo(idle.after);
    tapWhenArmed(step(idle.after));
    play.seconds(idle.secondsAfterTap);
    // Drops the running step's own press sound and start animation, so the checks below see what
    // happens from the idle taps on.
    trace.clear();
    ASSERT_NE(play.find(idle.tapped), nullptr);
    // Taken once, so the three taps land on one point even if the item moves meanwhile.
    const Vec2 at = play.centre(idle.tapped);
    for (int i = 0; i < 3; ++i) {
        test.tap(at);
        test.frames(10);
    }
    EXPECT_EQ(level->touchSparkle->getPosition(), at);
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    EXPECT_TRUE(trace.matching({kOvenPress}).empty());
    for (const Step& each : steps()) {
        // A running chain may play its start animation again by itself, as the tongs' does, so
        // that one is left out.
        if (each.name == std::string(idle.after)) continue;
        EXPECT_TRUE(trace.matching({kitchenOnce(each.start)}).empty()) << each.start;
    }
    // Waits for the next step to be armed and clears the trace again, so the single start counted
    // below belongs to this tap.
    tapWhenArmed(step(idle.next));
    EXPECT_EQ(trace.matching({kitchenOnce(step(idle.next).start)}).size(), 1u) << "the next step still works";
}

// The lambda turns the name field into the end of the test's name, so GoogleTest needs the names
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, NuggetsIdleTap,
    ::testing::Values(IdleTap{"ChickenWhileItIsWashed", "tap", "chicken", 2.0f,
                              "chickenToPlate"},
                      IdleTap{"TapAgainWhileTheWaterRuns", "tap", "tabDummy", 4.0f,
                              "chickenToPlate"},
                      IdleTap{"KnifeWhileItCuts", "knife", "knife", 1.0f, "flour"},
                      IdleTap{"OvenButtonWhileItFries", "ovenOn", "ovenBtn", 4.0f,
                              "tongs"},
                      IdleTap{"TongsWhileTheyWork", "tongs", "chimta", 1.0f,
                              "ovenOff"}),
    [](const auto& info) { return info.param.name; });

TEST_F(NuggetsLevel, TheChickenWaitsInTheTubUntilTheHandMovesToIt) {
    playUpTo("tap");
    tapWhenArmed(step("tap"));
    // Tapping the chicken all through the washing.
    for (int i = 0; i < 60 && !handShowsAt({475, 275}); ++i) {
        // 60 rounds of 4 frames make 240, a little more than the washing's 230. The loop ends once
        // the hand is seen at the chicken, which leaves the first tap on the armed chicken to the
        // code below.
        test.tap(play.centre("chicken"));
        test.frames(4);
    }
    EXPECT_TRUE(trace.matching({kitchenOnce("chickenMoveToPlate")}).empty());
    ASSERT_TRUE(handShowsAt({475, 275}));
    test.tap(play.centre("chicken"));
    EXPECT_EQ(trace.matching({kitchenOnce("chickenMoveToPlate")}).size(), 1u);
}

TEST_F(NuggetsLevel, OneTapWorksTheTongsThreeTimesAThirdOfTenSecondsApart) {
    playUpTo("tongs");
    tapWhenArmed(step("tongs"));
    // The voice comes 9.9999 s after the tap, about 300 frames, so 400 leave room. The three
    // plays, about 100 frames apart, are in the trace by then.
    ASSERT_TRUE(play.runUntil({kExpression}, 400));
    const std::vector<std::int64_t> plays = trace.framesOf({kitchenOnce("chimptaWorking")});
    ASSERT_EQ(plays.size(), 3u);
    expectSeconds(plays[1] - plays[0], 3.3333f, "the second turn");
    expectSeconds(plays[2] - plays[1], 3.3333f, "the third turn");
    EXPECT_EQ(trace.matching({kSelection}).size(), 1u);
    // The looped frying began in the ovenOn step, before the trace was cleared. A line here would
    // mean that it was started a second time.
    EXPECT_EQ(trace.matching({kFrying}).size(), 0u) << "the frying goes on from before the tap";
    EXPECT_TRUE(trace.matching({kEffectsStop}).empty());
}

TEST_F(NuggetsLevel, TheBackKeyMidChainOpensTheExitDialogAndClosingItResumesTheLevel) {
    playUpTo("tap");
    tapWhenArmed(step("tap"));
    const std::int64_t tapped = play.frameOf(kitchenOnce("tabOn"));
    play.seconds(1.0f);
    test.engine().queueBackKey();
    test.frames(2);
    EXPECT_EQ(trace.matching({R"("name":"exitIn")"}).size(), 1u);
    // The default given is true, so a false must come from the stored value.
    EXPECT_FALSE(test.store().getBool("touchState", true));
    play.seconds(1.0f);
    test.engine().queueBackKey();
    ASSERT_TRUE(play.runUntil({R"("key":"touchState","value":true)"}));
    ASSERT_TRUE(play.runUntil({kCompletion}));
    // Counted from the tap made before the dialog opened and still 230 frames, so the chain's
    // waits are not held up while the dialog shows.
    expectSeconds(play.frameOf(kCompletion) - tapped, 7.66667f, "the washing went on under the dialog");
    tapWhenArmed(step("chickenToPlate"));
    EXPECT_EQ(trace.matching({kitchenOnce("chickenMoveToPlate")}).size(), 1u);
}

// Going out of the level: home stores 5, next opens level 6, from any step and with no popup;
// every effect stops, the frying too.
struct Exit {
    const char* name;
    Vec2 button;
    const char* scene;
    bool writesPosition;
    const char* during;  // the step whose chain runs as the button is pressed
};

class NuggetsLevelExit : public NuggetsLevel, public ::testing::WithParamInterface<Exit> {};

TEST_P(NuggetsLevelExit, LeavesMidStepWithoutThePopupAndStopsEverySound) {
    playUpTo(GetParam().during);
    tapWhenArmed(step(GetParam().during));
    play.seconds(1.0f);
    const std::int64_t pressed = test.frameNumber();
    test.tap(GetParam().button);
    test.frames(30);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_TRUE(trace.matching({kPopup}).empty());
    // The order matters: touches go off, the effects stop, and then the button's own sound plays.
    // With the stop last, that sound would be cut off as well.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", kEffectsStop, kSelection}));
    const std::vector<std::int64_t> stops = trace.framesOf({kEffectsStop});
    // Compares with the frame of the press, so a stop made earlier by the step's chain is not
    // enough. Emptiness is tested first because back() on an empty vector is undefined.
    EXPECT_FALSE(stops.empty() || stops.back() < pressed);
    if (GetParam().writesPosition) {
        EXPECT_EQ(trace.matching({kPositionWrite, R"("value":5)"}).size(), 1u);
    } else {
        EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    }
}

// The two moments differ in what is sounding: the water looped by the running step, or the frying
// left over from an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NuggetsLevelExit,
    ::testing::Values(Exit{"HomeWhileWashing", {55, 550}, "GamePlaySceneSelection", true, "tap"},
                      Exit{"NextWhileWashing", {195, 550}, "GamePlaySceneCupCakeMaking", false, "tap"},
                      Exit{"HomeWhileTheTongsWork", {55, 550}, "GamePlaySceneSelection", true, "tongs"},
                      Exit{"NextWhileTheTongsWork", {195, 550}, "GamePlaySceneCupCakeMaking", false, "tongs"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
