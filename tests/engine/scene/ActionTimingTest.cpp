/*
 * Checks on which frame the parts of composed actions run and on which frame an action ends, at 30
 * frames a second. A table pairs a builder for an action with the marks expected from it; the
 * parameterised test hands the builder a mark maker, steps frame by frame and compares both the
 * marks and the end. The tests after the table cover when an action's clock runs: before its node
 * is in the scene, from inside a callback and across a halt of the frame loop.
 */
#include "ActionFixture.hpp"

#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/Repeat.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/Spawn.hpp"

#include <functional>
#include <initializer_list>

namespace {

using namespace eng;
using action_testing::Marks;

using MarkMaker = std::function<std::unique_ptr<CallFunc>(const char* label)>;

struct TimingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing: the table is built
    // before a fixture exists, and the mark maker reaches them as an argument.
    std::unique_ptr<Action> (*make)(const MarkMaker& mark);
    int framesToRun;
    Marks expected;
    int doneAtFrame;  // the frame whose step finishes the action; 0: it never finishes
};

// The step must be positive, since the loop advances by it. every(3, 18, "R") marks 3, 6, 9, 12,
// 15 and 18.
Marks every(int step, int last, const char* label) {
    Marks marks;
    for (int f = step; f <= last; f += step) marks.emplace_back(label, f);
    return marks;
}

// A frame listed twice stands for two marks made in one step.
Marks at(std::initializer_list<int> frames, const char* label) {
    Marks marks;
    for (int f : frames) marks.emplace_back(label, f);
    return marks;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

const TimingCase kCases[] = {
    {"SequenceSplitsTimeExactly",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // 1 s is 30 frames and 0.5 s another 15. B takes no time, so the sequence ends in the
         // step that runs it.
         return sequence(DelayTime::create(1.0f), mark("A"), DelayTime::create(0.5f), mark("B"));
     },
     60, {{"A", 30}, {"B", 45}}, 45},
    {"InstantPartsAtTheStartRunInTheFirstStep",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         return sequence(mark("A"), DelayTime::create(1.0f), mark("B"));
     },
     40, {{"A", 1}, {"B", 30}}, 30},
    {"SpawnLastsAsLongAsItsLongestPart",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // The inner sequence is through at frame 15, but B waits for the 30-frame delay beside
         // it.
         return sequence(spawn(DelayTime::create(1.0f), sequence(DelayTime::create(0.5f), mark("A"))), mark("B"));
     },
     40, {{"A", 15}, {"B", 30}}, 30},
    {"RepeatRunsItsRoundsBackToBack",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // 0.1 s is 3 frames, so four rounds take 12, and "end" shares frame 12 with the last
         // round.
         return sequence(Repeat::create(sequence(DelayTime::create(0.1f), mark("R")), 4), mark("end"));
     },
     20, {{"R", 3}, {"R", 6}, {"R", 9}, {"R", 12}, {"end", 12}}, 12},
    {"NestedRepeatsCarryTimeOver",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         return Repeat::create(Repeat::create(sequence(DelayTime::create(0.1f), mark("R")), 2), 3);
     },
     30, every(3, 18, "R"), 18},
    {"RepeatForeverLosesNoFramePerRound",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // 300 frames hold 100 rounds of 3; a frame lost at a restart would shift the marks from
         // the second round on.
         return RepeatForever::create(sequence(DelayTime::create(0.1f), mark("R")));
     },
     300, every(3, 300, "R"), 0},
    // A round of a frame and a half: the half frame left over goes into the next round.
    {"RepeatForeverCarriesTimeOverIntoTheNextRound",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // Rounds end after 1.5, 3, 4.5 and 6 frames, and a mark falls on the first whole frame
         // that reaches its end: 2, 3, 5, 6.
         return RepeatForever::create(sequence(DelayTime::create(0.05f), mark("R")));
     },
     12, at({2, 3, 5, 6, 8, 9, 11, 12}, "R"), 0},
    {"RepeatCarriesTimeOverIntoTheNextRound",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         return Repeat::create(sequence(DelayTime::create(0.05f), mark("R")), 4);
     },
     12, at({2, 3, 5, 6}, "R"), 6},
    // Rounds shorter than a frame: several finish in one step, none is skipped.
    {"RepeatForeverRunsEveryRoundThatEndsWithinAStep",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // A round is 0.6 of a frame, so the ends lie at 0.6, 1.2, 1.8, 2.4 and 3.0: one in frame
         // 1, two each in frames 2 and 3.
         return RepeatForever::create(sequence(DelayTime::create(0.02f), mark("R")));
     },
     3, at({1, 2, 2, 3, 3}, "R"), 0},
    {"RepeatForeverOfInstantsRunsOncePerStep",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> { return RepeatForever::create(sequence(mark("I"))); },
     4, {{"I", 1}, {"I", 2}, {"I", 3}, {"I", 4}}, 0},
    // cubicIn(t) reaches the middle at t = 0.794: frame 24 of 30.
    {"EaseBendsTheTimeOfItsParts",
     [](const MarkMaker& mark) -> std::unique_ptr<Action> {
         // At frame 23 the eased time is (23/30)³ = 0.45, still short of A; at frame 24 it is
         // 0.51. The whole still takes 30 frames.
         return Ease::create(sequence(DelayTime::create(0.5f), mark("A"), DelayTime::create(0.5f)), easing::cubicIn);
     },
     40, {{"A", 24}}, 30},
};

// The fixture is already a GoogleTest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class ActionTiming : public action_testing::ActionFixture,
                     public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, PartsAndEndsFallOnExactFrames) {
    const TimingCase& c = GetParam();
    node_->runAction(c.make([this](const char* label) { return mark(label); }));
    int doneAt = 0;
    // The loop goes on after the action has ended, so that a surplus mark would show up in the
    // comparison.
    for (int f = 1; f <= c.framesToRun; ++f) {
        frames(1);
        // Keeps the first frame that leaves the node without actions; an endless action leaves
        // doneAt at 0, as its case expects.
        if (doneAt == 0 && node_->getNumberOfRunningActions() == 0) doneAt = f;
    }
    EXPECT_EQ(marks(), c.expected);
    EXPECT_EQ(doneAt, c.doneAtFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, ActionTiming, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ActionStart = action_testing::ActionFixture;

TEST_F(ActionStart, ActionRunBeforeTheNodeIsAddedStartsWhenItEnters) {
    auto loose = Node::create();
    loose->runAction(MoveBy::create(1.0f, {30.0f, 0.0f}));
    // These ten frames must not count: if they did, x would be 25 and not 15 after the next
    // fifteen.
    frames(10);
    EXPECT_EQ(loose->getPosition().x, 0.0f);

    Node* added = world_.scene().add(std::move(loose));
    frames(15);
    EXPECT_FLOAT_EQ(added->getPosition().x, 15.0f);
    frames(15);
    EXPECT_FLOAT_EQ(added->getPosition().x, 30.0f);
    EXPECT_EQ(added->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionStart, ActionRunFromACallbackCountsFromTheFrameOfTheCall) {
    // The callback runs in frame 15 and the new half second ends in frame 30. Counting the frame
    // of the call as its first step would give 29, starting a frame late 31.
    node_->runAction(sequence(DelayTime::create(0.5f), CallFunc::create([this] {
                                  node_->runAction(sequence(DelayTime::create(0.5f), mark("B")));
                              })));
    frames(40);
    EXPECT_EQ(marks(), (Marks{{"B", 30}}));
}

TEST_F(ActionStart, ActionsStandStillWhileTheFrameLoopIsStoppedAndGoOnWhereTheyWere) {
    node_->runAction(MoveBy::create(1.0f, {30.0f, 0.0f}));
    frames(10);
    world_.engine().director().stopAnimation();
    // Stopped: the host runs no frames, however long the app stays in the background.
    ASSERT_FALSE(world_.engine().director().isAnimating());
    EXPECT_FLOAT_EQ(node_->getPosition().x, 10.0f);

    // The action resumes with 20 of its 30 frames left, so ten more bring it to 20 without a jump.
    world_.engine().director().startAnimation();
    frames(10);
    EXPECT_FLOAT_EQ(node_->getPosition().x, 20.0f);
    frames(10);
    EXPECT_FLOAT_EQ(node_->getPosition().x, 30.0f);
}

}  // namespace
