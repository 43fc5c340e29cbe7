/*
 * Stops actions from inside their own callbacks and checks that nothing of them runs on. A chain
 * of delays and marks is interrupted at frame 15, and the same chain is run alone and inside
 * several composites, because a stop has to reach through every level of nesting. The fixture's
 * log of marks is the witness: a mark that should have been cancelled would appear there with its
 * frame. The last tests cover the count of running actions and the stopping of a single one.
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

namespace {

using namespace eng;
using action_testing::Marks;

// How the chain under test is wrapped: composites inside composites must all stop.
struct WrapCase {
    const char* name;
    // Takes over the chain and returns the action to run. It is a plain function pointer, so the
    // lambdas in the table capture nothing and spell out the base class as their return type.
    std::unique_ptr<Action> (*wrap)(std::unique_ptr<Sequence> chain);
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

const WrapCase kWraps[] = {
    {"Alone", [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> { return chain; }},
    {"InASequence",
     [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> {
         return sequence(std::move(chain), DelayTime::create(1.0f));
     }},
    {"InASpawn",
     [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> {
         // The delay outlasts the chain, so the spawn would go on running if only its first part
         // were stopped.
         return spawn(std::move(chain), DelayTime::create(3.0f));
     }},
    {"InARepeat",
     [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> { return Repeat::create(std::move(chain), 3); }},
    {"InARepeatForever",
     [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> {
         return RepeatForever::create(std::move(chain));
     }},
    {"InAnEase",
     [](std::unique_ptr<Sequence> chain) -> std::unique_ptr<Action> {
         return Ease::create(std::move(chain), easing::linear);
     }},
};

class StopInsideAChain : public action_testing::ActionFixture, public ::testing::WithParamInterface<WrapCase> {
protected:
    // The interruption falls in frame 15. Without a stop, "after" would be logged in that same
    // step and "later" in frame 30, so the two marks catch both an immediate and a late
    // continuation.
    std::unique_ptr<Sequence> chainWith(std::unique_ptr<FiniteTimeAction> interruption) {
        return sequence(DelayTime::create(0.5f), std::move(interruption), mark("after"), DelayTime::create(0.5f),
                        mark("later"));
    }
};

TEST_P(StopInsideAChain, StopAllActionsFromACallbackCancelsTheRestAndEveryOtherAction) {
    // The move only takes x upwards from 0, so -1 would show that the callback never ran.
    float stoppedAtX = -1.0f;
    node_->runAction(GetParam().wrap(chainWith(CallFunc::create([&] {
        node_->stopAllActions();
        // The callback still uses its captures after stopping the action it belongs to, so that
        // action has to stay alive until the call returns.
        stoppedAtX = node_->getPositionX();
    }))));
    node_->runAction(MoveBy::create(4.0f, {120.0f, 0.0f}));
    frames(15);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    // Long enough for all three rounds of the repeated chain, 3 × 30 = 90 frames, if any of it had
    // survived.
    frames(100);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(node_->getPositionX(), stoppedAtX);
}

TEST_P(StopInsideAChain, ACallbackMayStopEverythingAndStartAfresh) {
    node_->runAction(GetParam().wrap(chainWith(CallFunc::create([this] {
        node_->stopAllActions();
        node_->runAction(sequence(DelayTime::create(0.5f), mark("fresh")));
    }))));
    frames(100);
    // The new chain starts in frame 15 and takes its first step in frame 16, so its 15 frames end
    // at 30. It must not be swept away by the stop that came just before it.
    EXPECT_EQ(marks(), (Marks{{"fresh", 30}}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_P(StopInsideAChain, RemoveSelfEndsTheChainAndTheNodeGoesAtTheEndOfThatFrame) {
    node_->runAction(GetParam().wrap(chainWith(RemoveSelf::create())));
    // The handle can be asked whether the node still exists; node_ itself must not be used once
    // the node is gone.
    const NodeHandle handle(node_);
    frames(14);
    // The check is fatal because the rest of the test means nothing if the node has vanished
    // before the chain reaches RemoveSelf.
    ASSERT_EQ(world_.scene().getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(world_.scene().getChildrenCount(), 0u);
    EXPECT_FALSE(handle);
    frames(60);
    EXPECT_TRUE(marks().empty());
}

TEST_P(StopInsideAChain, ACallbackThatRemovesTheNodeEndsTheChain) {
    // Here the removal comes from ordinary code in a callback, and the chain must end even though
    // no action was told to stop.
    node_->runAction(GetParam().wrap(chainWith(CallFunc::create([this] { node_->removeFromParent(); }))));
    frames(75);
    EXPECT_EQ(world_.scene().getChildrenCount(), 0u);
    EXPECT_TRUE(marks().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, StopInsideAChain, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

using ActionCount = action_testing::ActionFixture;

TEST_F(ActionCount, CountsTopLevelActionsUntilEachEnds) {
    node_->runAction(sequence(spawn(DelayTime::create(0.5f), DelayTime::create(1.0f)), DelayTime::create(0.5f)));
    node_->runAction(MoveBy::create(1.0f, {10.0f, 0.0f}));
    // Only the two actions given to the node count, not the delays nested in the first.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
    frames(30);
    // The move ends at frame 30. The sequence lasts as long as the longer delay of its spawn plus
    // the last one, 1.0 + 0.5 s, which is frame 45.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(15);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCount, StoppingOneActionLeavesTheOthersRunning) {
    // runAction returns a plain pointer to the action now owned by the node, and stopAction uses
    // it to pick out this one.
    Action* chain = node_->runAction(sequence(DelayTime::create(0.5f), mark("chain")));
    node_->runAction(sequence(DelayTime::create(0.5f), mark("other")));
    frames(5);
    node_->stopAction(chain);
    frames(30);
    EXPECT_EQ(marks(), (Marks{{"other", 15}}));
}

}  // namespace
