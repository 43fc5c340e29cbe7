// The level frame's pieces on plain nodes: taps from a table, a drag to a target, a rub.
#include "core/DragToTarget.hpp"
#include "core/RubToClean.hpp"
#include "core/TapSteps.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Vec2;

// The anchor is the centre, so a box of 40 at (100, 100) covers 80 to 120 on both axes. The parent
// owns the node; the returned pointer is only borrowed.
eng::Node* box(eng::Node& parent, Vec2 position, float size = 40) {
    auto node = eng::Node::create();
    node->setContentSize({size, size});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    return parent.add(std::move(node));
}

class Pieces : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    // Refers into the engine above, so it has to be declared after it.
    eng::Node& scene = test.scene();
};

TEST_F(Pieces, ATapStepStartsOnlyWhileArmedAndOnceAStepArmsTheNextOnlyForTheNextTouch) {
    eng::Node* knife = box(scene, {100, 100});
    bool first = false, second = false;
    std::vector<std::string> heard;
    TapSteps steps;
    // Both rows share one node, and the first action arms the second row. If a touch looked at the
    // flags again after running an action, a single tap would run both steps.
    steps.set({{&first, knife, [&] { heard.push_back("first"); second = true; }},
               {&second, knife, [&] { heard.push_back("second"); }, "sounds/other.mp3"}});
    const auto sound = [&](const char* path) { heard.push_back(path); };
    steps.touch({100, 100}, sound);
    EXPECT_TRUE(heard.empty()) << "nothing armed";
    first = true;
    steps.touch({300, 300}, sound);
    steps.touch({100, 100}, sound);
    // The first row names no sound and gets the default one, which is played before the action.
    EXPECT_EQ(heard, (std::vector<std::string>{"sounds/selection.mp3", "first"}));
    EXPECT_FALSE(first);
    steps.touch({100, 100}, sound);
    EXPECT_EQ(heard.back(), "second");
    // Two entries from each of the two taps that hit an armed row: the sound, then the action.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Pieces, ARowWithoutAFlagAlwaysListensAndARowWhileShownOnlyWhileItsTargetShows) {
    eng::Node* glass = box(scene, {100, 100});
    eng::Node* done = box(scene, {300, 100});
    bool doneReady = true;
    int glassTaps = 0, doneTaps = 0;
    TapSteps steps;
    // A null flag means the row has nothing to arm or clear, and the closing true ties the second
    // row to its target being visible.
    steps.set({{nullptr, glass, [&] { ++glassTaps; }, nullptr},
               {&doneReady, done, [&] { ++doneTaps; }, nullptr, true}});
    const auto sound = [](const char*) {};
    steps.touch({100, 100}, sound);
    steps.touch({100, 100}, sound);
    EXPECT_EQ(glassTaps, 2) << "no flag to clear";
    done->setVisible(false);
    steps.touch({300, 100}, sound);
    EXPECT_EQ(doneTaps, 0);
    EXPECT_TRUE(doneReady) << "a hidden target keeps its step armed";
    done->setVisible(true);
    steps.touch({300, 100}, sound);
    EXPECT_EQ(doneTaps, 1);
    EXPECT_FALSE(doneReady);
}

// Counts the calls of each drag callback, so a test can tell a call that came twice from one that
// came once.
struct DragEvents {
    int picked = 0, dropped = 0, missed = 0, hints = 0;
};

class Drag : public Pieces {
protected:
    eng::Node* item = box(scene, {100, 100});
    eng::Node* bag = box(scene, {400, 100});
    DragEvents seen;
    // Comes last because it is built from the item and the bag, and its callbacks write to seen.
    DragToTarget drag{scene, item, bag, {100, 100},
                      {.pickedUp = [this] { ++seen.picked; }, .dropped = [this] { ++seen.dropped; },
                       .missed = [this] { ++seen.missed; }, .hintAgain = [this] { ++seen.hints; }}};
};

TEST_F(Drag, OnlyTheArmedItemCanBePickedUpAndItDropsTheMomentItMeetsTheTarget) {
    EXPECT_FALSE(drag.canPickUp({100, 100}));
    drag.arm();
    EXPECT_FALSE(drag.canPickUp({300, 300}));
    ASSERT_TRUE(drag.canPickUp({100, 100}));
    drag.pickUp();
    // The bag covers x 380 to 420. The item covers 230 to 270 here and does not touch it; at 390
    // it covers 370 to 410 and does.
    drag.move({250, 100});
    EXPECT_EQ(seen.dropped, 0);
    drag.move({390, 100});
    EXPECT_EQ(seen.dropped, 1) << "before the finger lifts";
    EXPECT_FALSE(drag.isArmed());
    // The drop has already disarmed the drag, so the rest of the gesture must count neither as a
    // second drop nor as a miss.
    drag.move({395, 100});
    drag.release();
    EXPECT_EQ(seen.dropped, 1);
    EXPECT_EQ(seen.missed, 0);
}

TEST_F(Drag, AMissedItemGoesHomeAndHintsAgainUnlessPickedUpMeanwhile) {
    drag.arm();
    drag.pickUp();
    drag.move({250, 300});
    drag.release();
    EXPECT_EQ(seen.missed, 1);
    // 7 frames are 0.23 s, just past the way home; the 10 after them make 0.57 s, just past the
    // hint's delay.
    test.frames(7);
    EXPECT_EQ(item->getPosition(), Vec2(100, 100)) << "home in 0.2 s";
    test.frames(10);
    EXPECT_EQ(seen.hints, 1) << "0.5 s after the miss";

    drag.pickUp();
    drag.move({250, 300});
    drag.release();
    // Picks the item up 5 frames after the miss, before the hint is due at 15. The 20 frames that
    // follow run past that moment, so a hint that was not cancelled would show.
    test.frames(5);
    drag.pickUp();
    drag.move({400, 100});
    test.frames(20);
    EXPECT_EQ(seen.hints, 1) << "the hint of a stale miss never plays";
}

class Rub : public Pieces {
protected:
    eng::Node* tool = box(scene, {50, 50}, 20);
    eng::Node* handle = box(scene, {50, 50}, 30);
    eng::Node* dirt = box(scene, {300, 300}, 100);
    int counted = 0, cleaned = 0, released = 0;
    // Each counted move takes 1 off the dirt's opacity, and 250 already passes as clean, so five
    // counted moves finish the job. The callbacks capture the fixture and not the returned object,
    // so handing that out by value is fine.
    RubToClean make(RubToClean::Over over) {
        dirt->setOpacity(255);
        return RubToClean(tool, handle, dirt, over, {{dirt, -1}},
                          {.pickedUp = {},
                           .counted = [this](int) { ++counted; },
                           .isClean = [this] { return dirt->getOpacity() <= 250; },
                           .cleaned = [this] { ++cleaned; },
                           .released = [this] { ++released; }});
    }
};

TEST_F(Rub, MovesCountOnlyOverTheAreaAndTheProgressOutlivesALift) {
    RubToClean rub = make(RubToClean::Over::ToolMeetsArea);
    EXPECT_FALSE(rub.canPickUp({50, 50})) << "not armed";
    rub.arm();
    rub.pickUp();
    // Far from the dirt, which covers 250 to 350 on both axes, so this move does not count and the
    // next two do.
    rub.move({600, 600});
    rub.move({300, 300});
    rub.move({310, 300});
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(dirt->getOpacity(), 253);
    rub.release();
    EXPECT_EQ(released, 1);
    rub.move({300, 300});
    EXPECT_EQ(counted, 2) << "a lifted tool rubs nothing";
    rub.pickUp();
    // Opacity stands at 253, so three moves bring it to 250 and the fourth must take nothing more.
    for (int i = 0; i < 4; ++i) rub.move({300, 300});
    EXPECT_EQ(dirt->getOpacity(), 250);
    EXPECT_EQ(cleaned, 1) << "on the move that finds it clean";
    EXPECT_FALSE(rub.isArmed());
    // Getting the dirt clean has already ended the rub, so this lift is not reported and the count
    // stays at 1.
    rub.release();
    EXPECT_EQ(released, 1);
}

TEST_F(Rub, WithTheFingerRuleTheToolsBoxDoesNotCount) {
    RubToClean rub = make(RubToClean::Over::FingerInArea);
    rub.arm();
    rub.pickUp();
    // The dirt's right edge is at 350: a finger at 365 is outside it and one at 340 is inside,
    // which leaves one counted move.
    rub.move({365, 300});  // the tool's box reaches in, the finger does not
    rub.move({340, 300});
    EXPECT_EQ(counted, 1);
}

}  // namespace
