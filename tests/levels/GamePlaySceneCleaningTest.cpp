/*
 * Plays level 8 by simulated touches and checks the trace lines it produces, along with node
 * opacities, positions and timeline frames. The fixture's harness runs the level; playUpTo brings
 * it to a chosen step, then the test touches things and reads what was traced. Fragments of trace
 * lines serve both as signals to wait for and as results to count, so a test of one step clears
 * the trace once its setup is over. The tables of rubs, drags and exits feed the parameterised
 * tests, and the rub table drives the setup as well.
 */
#include "levels/GamePlaySceneCleaning/GamePlaySceneCleaning.hpp"

#include "engine/editor/Timeline.hpp"
#include "engine/scene/Menu.hpp"
#include "menus/LevelUp.hpp"
#include "menus/MenuScreens.hpp"
#include "support/LevelHarness.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using eng::Engine;
using eng::Vec2;

// These are fragments of trace lines, not whole lines. A fragment has to follow the trace's exact
// key order and punctuation, or waits on it run out and checks that it is absent pass for nothing.
const char* kSelection = R"("path":"sounds/selection.mp3")";
const char* kCompletion = R"("path":"sounds/completion.mp3")";
const char* kEffectsStop = R"("ev":"effects-stop")";
const char* kPopup = R"("node":"levelUpMenu","name":"ToyRewardGiven")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
const char* kScrubbing = R"("path":"sounds/cleaning/dust-clean.mp3","loop":true)";
const char* kWiping = R"("path":"sounds/cleaning/water-clean.mp3","loop":true)";
const char* kRubVoice = R"("path":"sounds/cleaning/speaking/dust-clean.mp3")";
const char* kEggsVoice = R"("path":"sounds/cleaning/speaking/put-eggs-in-fridge.mp3")";

// The piece ends right after the loop flag. room("itemAni1", true) gives
// "ev":"anim","node":"cleaning","name":"itemAni1","loop":true, so a one-shot and a loop of the
// same animation are told apart.
std::string room(const std::string& animation, bool loop) {
    return R"("ev":"anim","node":"cleaning","name":")" + animation + R"(","loop":)" + (loop ? "true" : "false");
}
std::string once(const std::string& animation) { return room(animation, false); }
std::string looped(const std::string& animation) { return room(animation, true); }
// The loop flag is left out, so one-shots and loops both match. The closing quote after the name
// keeps "ani1" from matching a longer name that starts the same way.
std::string girl(const std::string& animation) { return R"("node":"girl","name":")" + animation + R"(")"; }
std::string hint(const std::string& animation) { return R"("node":"indication","name":")" + animation + R"(")"; }
std::string sound(const std::string& path) { return R"("path":")" + path + R"(")"; }

// The level's steps in order; each is played once the step before has armed it.
enum class Phase { Bin, Dust, Water, Shelf, Cleaner, Mirror, Fridge, Bag, End };

// A tool rubbed over a dirt, once it is armed.
struct Rub {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    Phase phase;
    const char* armedBy;  // the trace piece that arms it
    const char* tool;
    const char* area;     // where the tool is rubbed
    const char* dirt;     // what fades
    int heldFrame;        // the main timeline's frame while it is held
    const char* hint;
    const char* sound;
    Vec2 rest;  // where the tool waits and goes back to
};

// The order matters: the back key test picks the mirror's row as kRubs[2]. The mirror is also the
// row where the area and the dirt differ: the sponge is rubbed on dummy2 while mirror/dust2 fades.
const Rub kRubs[] = {
    {"BrushOverDust", Phase::Dust, "brushAni1", "brush", "dust1", "dust1", 570, "indication4", kScrubbing,
     {552.43f, 275.58f}},
    {"BrushOverWater", Phase::Water, "brushAni2", "brush", "water", "water", 670, "indication5", kScrubbing,
     {203.18f, 300.36f}},
    {"SpongeOverMirror", Phase::Mirror, "spongeAni1", "sponge", "dummy2", "mirror/dust2", 1440, "indication8",
     kWiping, {680.62f, 141.51f}},
    {"SpongeOverFridge", Phase::Fridge, "spongeAni2", "sponge", "dust3", "dust3", 1590, "indication7", kWiping,
     {678.6f, 79.95f}},
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// Level 8 on the game's assets, from its entry on, played by naming what to touch.
class CleaningLevel : public ::testing::Test {
protected:
    // Frames until a line with every piece is traced (now or before); false when none comes.
    bool runUntil(std::initializer_list<std::string> pieces, int maxFrames = 900) {
        // The lines already recorded are searched first, so a piece traced earlier returns at once
        // without running a frame. After trace.clear() the same call needs a new line, so where
        // the trace is cleared decides what is waited for.
        return !trace.matching(pieces).empty() || play.waitFor(pieces, maxFrames);
    }
    static std::string armedPiece(const Rub& rub) {
        // The water's brush pulses once when it is armed, the others loop.
        return rub.phase == Phase::Water ? once(rub.armedBy) : looped(rub.armedBy);
    }
    // Counts lines that hold all the pieces, from the last clear of the trace on.
    std::size_t count(std::initializer_list<std::string> pieces) const { return trace.matching(pieces).size(); }
    // Gives the frame of the first matching line, so for a repeated line the later ones are not
    // seen. The -1 for no match has to be ruled out before two frames are subtracted.
    std::int64_t frameOf(const std::string& piece) const {
        const std::vector<std::int64_t> frames = trace.framesOf({piece});
        return frames.empty() ? -1 : frames.front();
    }
    int opacityOf(const std::string& path) { return play.find(path)->getOpacity(); }

    // A failed ASSERT leaves this helper but not its caller. The test goes on unless the caller
    // looks at HasFatalFailure, as playUpTo does between phases.
    void binItem(int k) {
        ASSERT_TRUE(runUntil({looped("itemAni" + std::to_string(k))})) << "item " << k;
        play.drag("item" + std::to_string(k), "basket");
    }
    // A pot's pulse is named potAni but its node is itm: pot 2 is armed by potAni2 and dragged as
    // itm2.
    void shelfPot(int k) {
        ASSERT_TRUE(runUntil({looped("potAni" + std::to_string(k))})) << "pot " << k;
        play.drag("itm" + std::to_string(k), "dummy");
    }
    // The default of 236 moves is what clears a dirt fully. Opacity falls from 255 by one a move
    // and stands at 20 after 235 moves; the next move takes it straight to 0. With fewer moves the
    // step stays unfinished.
    void scrub(const Rub& rub, int moves = 236) {
        ASSERT_TRUE(runUntil({armedPiece(rub)})) << rub.name;
        play.rub(rub.tool, rub.area, moves);
    }
    // The spoken instruction is the sign that the bag can be tapped; it comes 45 frames after
    // eggsCome.
    void waitForBag() { ASSERT_TRUE(runUntil({kEggsVoice})); }

    // Plays one phase from its arming to its last touch, and does not wait for the chain that this
    // touch starts. The next phase does so through its own runUntil.
    void playPhase(Phase phase) {
        switch (phase) {
        case Phase::Bin:
            for (int k = 1; k <= 4; ++k) binItem(k);
            break;
        case Phase::Shelf:
            for (int k = 1; k <= 4; ++k) shelfPot(k);
            break;
        case Phase::Cleaner:
            ASSERT_TRUE(runUntil({looped("cleanerAni")}));
            play.tap("cleaner");
            break;
        case Phase::Bag:
            waitForBag();
            play.tap("bag");
            ASSERT_TRUE(runUntil({R"("path":"sounds/cleaning/flower-join.mp3")"}));
            // The joining sound does not arm the second tap by itself. The 1.1 s, 33 frames at 30
            // a second, let the first egg's chain end; a tap before that is ignored.
            play.seconds(1.1f);
            play.tap("bag");
            break;
        case Phase::End: break;
        // Dust, Water, Mirror and Fridge end up here. Each has one row in kRubs, so one scrub is
        // done. A new phase without a case or a row would be skipped silently.
        default:
            for (const Rub& rub : kRubs)
                if (rub.phase == phase) scrub(rub);
        }
    }
    // Stops before the given phase: playUpTo(Phase::Water) plays Bin and Dust, and Phase::Bin
    // plays nothing. It counts through the enum's values, so these must stay consecutive from 0
    // and in playing order.
    void playUpTo(Phase phase) {
        for (int p = 0; p < static_cast<int>(phase) && !HasFatalFailure(); ++p) playPhase(static_cast<Phase>(p));
    }

    // Must stay the first of these members. They are initialised in the order of declaration, and
    // the three below are taken from the harness.
    testing_support::LevelHarness play{&GamePlaySceneCleaning::createScene};
    menus_test::MenuEngine& test = play.engine();
    testing_support::TraceRecorder& trace = play.trace();
    GamePlaySceneCleaning* level = play.level<GamePlaySceneCleaning>();
};

// Checks one whole run in three ways: the order of the lines, the frames between chosen pairs, and
// the totals and state once the popup is there. The trace is not cleared, so the counts cover the
// level from its entry on.
TEST_F(CleaningLevel, FullPlaythroughRunsEveryStepInOrderAndEndsInThePopupForLevel8) {
    playUpTo(Phase::End);
    ASSERT_TRUE(runUntil({kPopup}));
    // The list names landmarks and leaves out lines in between: it goes from itemAni2 straight to
    // itemMove4, for example. A piece listed several times, such as the completion sound, stands
    // for its later occurrences too.
    EXPECT_TRUE(trace.inOrder(
        {R"("ev":"screen","name":"GamePlaySceneCleaning")", kEffectsStop, R"("name":"curtainsAni","loop":true)",
         R"("node":"girl","name":"ani1")", R"("path":"sounds/cleaning/speaking/start.mp3")",
         R"("name":"basketcome","loop":false)", R"("name":"itemAni1","loop":true)",
         R"("path":"sounds/cleaning/dirty-items-in-bin.mp3","loop":true)", R"("name":"indication9")",
         R"("path":"sounds/level1/join-pieces.mp3")", R"("name":"itemMove1")",
         R"("path":"sounds/cleaning/dust-bin-items.mp3")", R"("name":"itemAni2")", R"("name":"itemMove4")",
         R"("name":"basketGo")", kCompletion, R"("name":"brushCome1")", R"("name":"brushAni1","loop":true)", kRubVoice,
         R"("name":"indication4","loop":true)", kScrubbing, kEffectsStop, kCompletion,
         R"("path":"sounds/expressions/1.mp3")", R"("node":"girl","name":"ani1")", R"("name":"brushCome2")",
         R"("name":"brushAni2","loop":false)", R"("name":"indication5","loop":true)", kScrubbing, kEffectsStop,
         kCompletion, R"("path":"sounds/cleaning/speaking/when-brush-cleaning-done.mp3")",
         R"("node":"girl","name":"ani1")", R"("name":"potAni1","loop":true)", R"("name":"indication6","loop":false)",
         R"("name":"potMove1")", R"("name":"potMove4")", kCompletion, R"("name":"mirrorCome")",
         R"("name":"cleanerAni","loop":true)", R"("path":"sounds/cleaning/hand-shower.mp3","loop":true)",
         R"("name":"cleanerMove")", kEffectsStop, kCompletion, R"("name":"spongeCome1","loop":true)",
         R"("name":"spongeAni1","loop":true)", kRubVoice, R"("name":"indication8","loop":true)", kWiping,
         kEffectsStop, kCompletion, R"("name":"cleaningDone")", R"("node":"girl","name":"ani1")",
         R"("name":"fridgeCome")", R"("name":"spongeAni2","loop":true)", R"("name":"indication7","loop":true)",
         kWiping, kEffectsStop, kCompletion, R"("name":"eggsCome")", kEggsVoice, R"("name":"eggMove1")",
         R"("path":"sounds/cleaning/flower-join.mp3")", R"("name":"eggMove2")",
         R"("path":"sounds/cleaning/flower-join.mp3")", R"("name":"end","loop":false)",
         R"("node":"girl","name":"ani1")", R"("node":"girl","name":"breathing","loop":true)", kPopup}));

    // Each chain's waits, from the first frame of one line to that of a later one.
    struct Wait {
        // Both are looked up by their first occurrence. A line that repeats, such as the girl's
        // ani1, can therefore stand here just for its first time.
        std::string from, to;
        std::int64_t frames;
    };
    const std::int64_t shower = frameOf(sound("sounds/cleaning/hand-shower.mp3"));
    // The sums keep the parts of a chain visible where no line between them is measured: 27 + 105
    // + 21 is 153 frames, or 5.1 s at 30 frames a second.
    const Wait waits[] = {
        {R"("node":"curtains","name":"curtainsAni","loop":true)", girl("ani1"), 21},
        {girl("ani1"), once("basketcome"), 105},
        {once("basketcome"), looped("itemAni1"), 36},
        {once("itemMove1"), looped("itemAni2"), 45},
        {once("itemMove4"), once("basketGo"), 45},
        {once("basketGo"), once("brushCome1"), 30},
        {once("brushCome1"), looped("brushAni1"), 36},
        {sound("sounds/expressions/1.mp3"), once("brushCome2"), 27 + 105 + 21},
        {once("brushCome2"), once("brushAni2"), 30},
        {sound("sounds/cleaning/speaking/when-brush-cleaning-done.mp3"), looped("potAni1"), 27 + 105 + 21},
        {once("potMove4"), once("mirrorCome"), 45},
        {once("mirrorCome"), looped("cleanerAni"), 36},
        {once("cleanerMove"), looped("spongeCome1"), 130 + 30 + 15},
        {looped("spongeCome1"), looped("spongeAni1"), 30},
        {once("cleaningDone"), looped("spongeAni2"), 45 + 21 + 105 + 27 + 45},
        {once("eggsCome"), kEggsVoice, 45},
        {once("eggMove1"), sound("sounds/cleaning/flower-join.mp3"), 30},
        {once("eggMove2"), once("end"), 60},
        {once("end"), R"("node":"girl","name":"breathing","loop":true)", 21 + 105},
    };
    for (const Wait& wait : waits) {
        SCOPED_TRACE(wait.from + " to " + wait.to);
        const std::int64_t from = frameOf(wait.from), to = frameOf(wait.to);
        // Without these checks a missing line would count as frame -1 and give a difference that
        // looks like a real wait.
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        EXPECT_EQ(to - from, wait.frames);
    }
    // The stop line is traced after the rubs too, so the first one later than the shower's start
    // is taken. If there is none, -1 remains and the expectation of 130 frames fails.
    std::int64_t showerStops = -1;
    for (const std::int64_t stop : trace.framesOf({kEffectsStop}))
        if (showerStops < 0 && stop > shower) showerStops = stop;
    EXPECT_EQ(showerStops - shower, 130) << "the spray is heard for 4.33 s";

    EXPECT_EQ(count({sound("sounds/level1/join-pieces.mp3")}), 8u) << "four things and four pots";
    EXPECT_EQ(count({kPopup}), 1u);
    for (const Rub& rub : kRubs) EXPECT_EQ(opacityOf(rub.dirt), 0) << rub.dirt;
    // Accepts any of the nine numbered expressions, so the total does not depend on which of them
    // was played.
    const std::regex expression(R"("path":"sounds/expressions/[0-8]\.mp3")");
    int expressions = 0;
    for (const std::string& line : trace.lines()) expressions += std::regex_search(line, expression) ? 1 : 0;
    EXPECT_EQ(expressions, 7) << "the dust's own, three visits, two eggs and the end";

    const LevelUp* popup = play.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber, 8);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty()) << "only home writes the position";
}

// --- the rubs --------------------------------------------------------------------------------

class CleaningRub : public CleaningLevel, public ::testing::WithParamInterface<Rub> {};

// Splits the 236 moves into strokes of 100, 135 and 1, so progress has to survive two lifts. The
// opacity goes 255, 155, 20 and then 0, and the three strokes start the sound three times.
TEST_P(CleaningRub, TheDirtIsClearedOnThe236thCountedMoveAndALiftKeepsTheProgress) {
    const Rub& rub = GetParam();
    playUpTo(rub.phase);
    ASSERT_TRUE(runUntil({armedPiece(rub)}));
    ASSERT_EQ(opacityOf(rub.dirt), 255);
    trace.clear();
    // Rubs directly and not through scrub, which would first wait for the arming line that has
    // just been cleared.
    play.rub(rub.tool, rub.area, 100);
    EXPECT_EQ(opacityOf(rub.dirt), 155) << "one step a move";
    EXPECT_EQ(count({rub.sound}), 1u) << "the scrubbing loop starts once a stroke";
    EXPECT_EQ(count({kEffectsStop}), 1u) << "the lift stops it";
    // Besides showing that nothing fades while the tool is let go, the pause gives it time to get
    // back to its place before the next stroke picks it up.
    play.seconds(0.5f);
    EXPECT_EQ(opacityOf(rub.dirt), 155) << "the lift keeps the progress";
    play.rub(rub.tool, rub.area, 135);
    EXPECT_EQ(opacityOf(rub.dirt), 20);
    EXPECT_TRUE(trace.matching({kCompletion}).empty());
    play.seconds(0.5f);
    play.rub(rub.tool, rub.area, 1);
    EXPECT_EQ(opacityOf(rub.dirt), 0) << "the 236th move clears it";
    EXPECT_EQ(count({kCompletion}), 1u);
    EXPECT_EQ(count({rub.sound}), 3u);
}

// Sends the touch phases one by one to look at the state between them: picked up, held still for a
// second, moved over the dirt and let go there. Letting go over the dirt still sends the tool back
// to its rest.
TEST_P(CleaningRub, HoldingTheToolParksTheRoomAndShowsTheHintUntilItMeetsTheDirt) {
    const Rub& rub = GetParam();
    playUpTo(rub.phase);
    ASSERT_TRUE(runUntil({armedPiece(rub)}));
    trace.clear();
    const Vec2 tool = play.centre(rub.tool);
    play.touch(Engine::TouchPhase::Began, tool);
    EXPECT_TRUE(trace.inOrder({kSelection, hint(rub.hint).c_str()}));
    EXPECT_EQ(count({hint(rub.hint), R"("loop":true)"}), 1u);
    EXPECT_EQ(level->mainTimeline->getCurrentFrame(), rub.heldFrame);
    play.seconds(1.0f);
    EXPECT_EQ(level->mainTimeline->getCurrentFrame(), rub.heldFrame) << "held there";
    EXPECT_TRUE(level->indicationTimeline->isPlaying());
    // One single move event lands on the dirt, which is why the opacity checked at the end is 255
    // - 1 = 254.
    play.touch(Engine::TouchPhase::Moved, play.centre(rub.area));
    EXPECT_FALSE(level->indicationTimeline->isPlaying()) << "the hint goes once the tool is over the dirt";
    EXPECT_EQ(level->indicationTimeline->getCurrentFrame(), 0);
    play.touch(Engine::TouchPhase::Ended, play.centre(rub.area));
    play.seconds(0.3f);
    // Asks for the loop even for the water's brush. Its first pulse plays once, but the one after
    // it returns loops, so armedPiece would not fit here.
    EXPECT_EQ(count({looped(rub.armedBy)}), 1u) << "back at its place, pulsing";
    expectNear(play.find(rub.tool)->getPosition(), rub.rest);
    EXPECT_EQ(opacityOf(rub.dirt), 254) << "the one move over it";
}

INSTANTIATE_TEST_SUITE_P(Rubs, CleaningRub, ::testing::ValuesIn(kRubs),
                         [](const auto& info) { return std::string(info.param.name); });

// The brush is pressed and let go on the spot, without a move. A single stop is expected for both
// events, so a stop on picking it up as well would fail the test.
TEST_F(CleaningLevel, LettingGoOfTheBrushStopsEverySoundEvenTheInstruction) {
    playUpTo(Phase::Dust);
    ASSERT_TRUE(runUntil({kRubVoice}));
    trace.clear();
    play.touch(Engine::TouchPhase::Began, play.centre("brush"));
    play.touch(Engine::TouchPhase::Ended, play.centre("brush"));
    EXPECT_EQ(count({kEffectsStop}), 1u) << "the instruction, 2 frames in, is cut off";
}

// --- the drags -------------------------------------------------------------------------------

// One of the things dragged to a target.
struct Thing {
    const char* name;
    Phase phase;
    int number;  // 1 to 4
    // Chooses the whole family of names: pots use itm, potAni, potMove, indication6 and the target
    // dummy; the others use item, itemAni, itemMove, indication9 and the basket.
    bool pot;
    // Where it rests before the drag and must be again after a missed drop.
    Vec2 home;
    // The main timeline's frame while it is held. The frames lie 100 apart within a group: 70 to
    // 370 for the items and 720 to 1020 for the pots.
    int heldFrame;
};

const Thing kThings[] = {
    {"Item1", Phase::Bin, 1, false, {369.1f, 74.76f}, 70},    {"Item2", Phase::Bin, 2, false, {306, 244}, 170},
    {"Item3", Phase::Bin, 3, false, {427.45f, 166.76f}, 270}, {"Item4", Phase::Bin, 4, false, {612.35f, 84.67f}, 370},
    {"Pot1", Phase::Shelf, 1, true, {754.91f, 193.81f}, 720}, {"Pot2", Phase::Shelf, 2, true, {876.27f, 151.05f}, 820},
    {"Pot3", Phase::Shelf, 3, true, {455.22f, 241.93f}, 920}, {"Pot4", Phase::Shelf, 4, true, {65.07f, 181.1f}, 1020},
};

std::string nodeOf(const Thing& thing) { return (thing.pot ? "itm" : "item") + std::to_string(thing.number); }
// The number is passed separately so that a test can also ask for the pulse of the next thing.
std::string pulseOf(const Thing& thing, int number) { return (thing.pot ? "potAni" : "itemAni") + std::to_string(number); }

class CleaningDrag : public CleaningLevel, public ::testing::WithParamInterface<Thing> {
protected:
    // Up to the moment this thing is armed.
    void armIt() {
        const Thing& thing = GetParam();
        playUpTo(thing.phase);
        // Things of one group are armed one after another, so the earlier ones have to be
        // delivered first. For Pot3 this shelves pots 1 and 2 after the phases before the shelf.
        for (int k = 1; k < thing.number; ++k) thing.pot ? shelfPot(k) : binItem(k);
        ASSERT_TRUE(runUntil({looped(pulseOf(thing, thing.number))}));
    }
};

// Follows one drag by its separate touch events, with no end event at all: the drop has to come
// from the move that meets the target. The hint plays once here, while the tools' hints loop.
TEST_P(CleaningDrag, HoldingItParksTheRoomAtItsFrameAndMarksTheTarget) {
    const Thing& thing = GetParam();
    armIt();
    trace.clear();
    play.touch(Engine::TouchPhase::Began, play.centre(nodeOf(thing)));
    EXPECT_TRUE(trace.inOrder({kSelection, hint(thing.pot ? "indication6" : "indication9").c_str()}));
    EXPECT_EQ(count({R"("loop":false)", hint(thing.pot ? "indication6" : "indication9")}), 1u);
    EXPECT_EQ(level->mainTimeline->getCurrentFrame(), thing.heldFrame);
    // A point away from the target, so that the thing stays in hand during the second of waiting.
    play.touch(Engine::TouchPhase::Moved, {480, 600});
    play.seconds(1.0f);
    EXPECT_EQ(level->mainTimeline->getCurrentFrame(), thing.heldFrame) << "still held there";
    play.touch(Engine::TouchPhase::Moved, play.centre(thing.pot ? "dummy" : "basket"));
    const std::string move = (thing.pot ? "potMove" : "itemMove") + std::to_string(thing.number);
    EXPECT_EQ(count({once(move)}), 1u) << "dropped as it meets the target, before the finger lifts";
    EXPECT_EQ(level->indicationTimeline->getCurrentFrame(), 0);
}

// Misses the target twice in a row, which shows that the return arms the thing again, and then
// delivers it properly. At 30 frames a second the 0.2 s are 6 frames, checked as 5 without a pulse
// and 1 more with it.
TEST_P(CleaningDrag, LetGoAwayFromTheTargetItGoesHomeIn0_2sAndPulsesAgain) {
    const Thing& thing = GetParam();
    armIt();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Clears the pulse of the arming or of the attempt before, which would otherwise be
        // counted as this one's.
        trace.clear();
        // Up on the wall on the left, far from both targets.
        play.drag(nodeOf(thing), Vec2{150, 420});
        EXPECT_EQ(level->indicationTimeline->getCurrentFrame(), 0) << "the hint goes";
        EXPECT_FALSE(level->handPointer->isVisible());
        play.frames(5);
        EXPECT_TRUE(trace.matching({looped(pulseOf(thing, thing.number))}).empty()) << "not before it is home";
        play.frames(1);
        expectNear(play.find(nodeOf(thing))->getPosition(), thing.home);
        EXPECT_EQ(count({looped(pulseOf(thing, thing.number))}), 1u) << "0.2 s after the release";
    }
    // The pulse of the last attempt is still in the trace, so the helper's wait returns at once
    // and the drag follows.
    thing.pot ? shelfPot(thing.number) : binItem(thing.number);
    // The fourth thing has no successor in its group; its delivery leads on to another phase.
    if (thing.number < 4) {
        EXPECT_TRUE(runUntil({looped(pulseOf(thing, thing.number + 1))}));
    }
}

INSTANTIATE_TEST_SUITE_P(Things, CleaningDrag, ::testing::ValuesIn(kThings),
                         [](const auto& info) { return std::string(info.param.name); });

// Drags everything except the armed item1 to its proper target, so a refusal can't come from a
// wrong target. Neither a selection sound nor a room animation may follow, and item1 must still
// work afterwards.
TEST_F(CleaningLevel, OnlyTheArmedThingCanBePickedUp) {
    ASSERT_TRUE(runUntil({looped("itemAni1")}));
    trace.clear();
    for (const char* other : {"item2", "item3", "item4"}) play.drag(other, "basket");
    for (const char* pot : {"itm1", "itm2", "itm3", "itm4"}) play.drag(pot, "dummy");
    play.seconds(1.0f);
    EXPECT_TRUE(trace.matching({kSelection}).empty());
    EXPECT_TRUE(trace.matching({R"("ev":"anim","node":"cleaning")"}).empty());
    expectNear(play.find("item3")->getPosition(), {427.45f, 166.76f});
    expectNear(play.find("itm2")->getPosition(), {876.27f, 151.05f});
    play.drag("item1", "basket");
    EXPECT_EQ(count({once("itemMove1")}), 1u);
}

// --- taps ------------------------------------------------------------------------------------

TEST_F(CleaningLevel, TheBagsSecondTapIsArmedOnlyAtTheEndOfTheFirstEggChain) {
    playUpTo(Phase::Bag);
    waitForBag();
    EXPECT_TRUE(level->handPointer->isVisible());
    trace.clear();
    play.tap("bag");
    EXPECT_FALSE(level->handPointer->isVisible());
    // The taps are spread over 50 frames. The joining sound comes 30 frames after eggMove1, so the
    // taps go on beyond it and must still be ignored.
    for (int i = 0; i < 5; ++i) {
        play.frames(10);
        play.tap("bag");
    }
    EXPECT_EQ(count({once("eggMove1")}), 1u);
    EXPECT_TRUE(trace.matching({once("eggMove2")}).empty());
    EXPECT_EQ(count({kSelection}), 1u);
    // The sound may already be in the trace from the taps above. The second that follows then runs
    // from here, not from the sound.
    ASSERT_TRUE(runUntil({R"("path":"sounds/cleaning/flower-join.mp3")"}));
    play.seconds(1.0f);
    EXPECT_TRUE(level->handPointer->isVisible()) << "pointing at the bag again";
    play.tap("bag");
    EXPECT_EQ(count({once("eggMove2")}), 1u);
}

// The spray is heard for 130 frames, about 4.33 s, so a tap after 0.5 s falls well inside it.
// Waiting for the sponge lets the whole chain pass before the counts, so a second spray along the
// way would show.
TEST_F(CleaningLevel, TheCleanerTappedAgainWhileItSpraysSpraysOnce) {
    playUpTo(Phase::Cleaner);
    ASSERT_TRUE(runUntil({looped("cleanerAni")}));
    trace.clear();
    play.tap("cleaner");
    play.seconds(0.5f);
    play.tap("cleaner");
    ASSERT_TRUE(runUntil({looped("spongeAni1")}));
    EXPECT_EQ(count({once("cleanerMove")}), 1u);
    EXPECT_EQ(count({R"("path":"sounds/cleaning/hand-shower.mp3")"}), 1u);
}

TEST_F(CleaningLevel, TheCameraWaitsHiddenInTheCornerAndTakesNoPhoto) {
    ASSERT_TRUE(runUntil({looped("itemAni1")}));
    EXPECT_FALSE(level->cameraButton->isVisible());
    EXPECT_EQ(level->cameraButton->getPosition(), Vec2(1, 1));
    EXPECT_FALSE(level->photoFrame->isVisible());
    trace.clear();
    // Taps right beside the button's position at (1, 1). Being invisible has to keep it from
    // reacting, not just from being drawn.
    test.tap({10, 10});
    play.frames(2);
    EXPECT_TRUE(trace.matching({R"("path":"sounds/camera.mp3")"}).empty());
    EXPECT_TRUE(trace.matching({R"("ev":"capture")"}).empty());
}

// --- leaving and the back key mid-chain ------------------------------------------------------

struct Exit {
    const char* name;
    // Compared with "home"; any other text makes the test tap the next button.
    const char* button;
    const char* scene;
    // Home stores the level's number, 8, as HandPointerPosition; next must not write that key.
    bool writesPosition;
};

class CleaningExit : public CleaningLevel, public ::testing::WithParamInterface<Exit> {};

TEST_P(CleaningExit, LeavesMidChainAndLeavesNoLoopPlaying) {
    // Playing up to the mirror includes the tap on the cleaner, so the chain is already running
    // when this returns.
    playUpTo(Phase::Mirror);
    ASSERT_TRUE(runUntil({R"("path":"sounds/cleaning/hand-shower.mp3","loop":true)"}));
    play.seconds(1.0f);
    trace.clear();
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    const Vec2 button = GetParam().button == std::string("home") ? Vec2{250, 550} : Vec2{390, 550};
    test.tap(button);
    play.seconds(2.0f);
    EXPECT_EQ(test.runningScene()->traceName(), GetParam().scene);
    EXPECT_TRUE(trace.matching({kCompletion}).empty()) << "the chain stopped with the level";
    if (GetParam().writesPosition) {
        EXPECT_TRUE(trace.inOrder({kPositionWrite, R"("key":"touchState","value":false)", kEffectsStop,
                                   kSelection, R"("ev":"scene")"}))
            << "8 is written first";
        // The fallback of -1 keeps a key that was not written from passing as 8.
        EXPECT_EQ(test.store().getInt("HandPointerPosition", -1), 8);
    } else {
        EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", kEffectsStop, kSelection,
                                   R"("ev":"scene")"}));
        EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, CleaningExit,
                         ::testing::Values(Exit{"Home", "home", "GamePlaySceneSelection", true},
                                           Exit{"Next", "next", "GamePlaySceneDishWashing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the dialog during the cleaner's chain and closes it with a second back key once the sponge
// is armed. Finishing the mirror afterwards shows that touches work again and the level can go on.
TEST_F(CleaningLevel, TheBackKeyMidChainOpensTheExitDialogAndClosingItGoesOn) {
    playUpTo(Phase::Mirror);
    ASSERT_TRUE(runUntil({once("cleanerMove")}));
    trace.clear();
    test.engine().queueBackKey();
    play.frames(1);
    EXPECT_EQ(count({R"("name":"exitIn")"}), 1u);
    // The fallback is the opposite of the expected value, here and after closing, so a missing key
    // fails both checks.
    EXPECT_FALSE(test.store().getBool("touchState", true));
    ASSERT_TRUE(runUntil({looped("spongeAni1")})) << "the chain goes on under the dialog";
    test.engine().queueBackKey();
    play.seconds(1.0f);
    EXPECT_TRUE(test.store().getBool("touchState", false));
    // This is the mirror's row. Its arming line was traced while the dialog was open and has not
    // been cleared, so the scrub starts without waiting.
    scrub(kRubs[2]);
    EXPECT_TRUE(runUntil({once("cleaningDone")}));
}

}  // namespace
