/*
 * Runs actions on a node frame by frame and checks the node's values part of the way and at the
 * end. A step is 1/30 s, so frames(15) is half a second, and the checks depend on these exact
 * counts. Most tests start one or more actions on the fixture's node_, which then advance
 * together; the ones for pictures and progress bars add their own node to the scene.
 */
#include "ActionFixture.hpp"

#include "engine/action/Animate.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/Ease.hpp"
#include "engine/action/Easing.hpp"
#include "engine/action/FadeActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/ProgressActions.hpp"
#include "engine/action/RepeatForever.hpp"
#include "engine/action/RotateActions.hpp"
#include "engine/action/ScaleActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/action/Spawn.hpp"
#include "engine/action/TintTo.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/ProgressTimer.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace eng;
using action_testing::Marks;

// The tolerance absorbs the rounding that builds up when a move is added in many small steps.
void expectAt(const Node& node, Vec2 expected) {
    EXPECT_NEAR(node.getPositionX(), expected.x, 1e-3f);
    EXPECT_NEAR(node.getPositionY(), expected.y, 1e-3f);
}

using ActionEffect = action_testing::ActionFixture;

// Each MoveBy has to add its own share per step. If it wrote start plus offset instead, the two
// would overwrite each other and x or y would stay at 100.
TEST_F(ActionEffect, MovesRunningAtOnceAddUp) {
    node_->setPosition(100.0f, 100.0f);
    node_->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    node_->runAction(MoveBy::create(0.5f, {0.0f, 30.0f}));
    frames(15);
    expectAt(*node_, {130.0f, 130.0f});
    frames(15);
    expectAt(*node_, {160.0f, 130.0f});
}

TEST_F(ActionEffect, ABobbingNodeCanBeMovedByAnotherAction) {
    node_->runAction(RepeatForever::create(
        sequence(MoveBy::create(0.5f, {0.0f, 10.0f}), MoveBy::create(0.5f, {0.0f, -10.0f}))));
    node_->runAction(MoveBy::create(1.0f, {90.0f, 0.0f}));
    // Frame 15 is the top of the first bob, frame 30 its return to 0 and frame 45 the top of the
    // second, while x stops at 90 once its move is over.
    frames(15);
    expectAt(*node_, {45.0f, 10.0f});
    frames(15);
    expectAt(*node_, {90.0f, 0.0f});
    frames(15);
    expectAt(*node_, {90.0f, 10.0f});
}

TEST_F(ActionEffect, AMoveCarriesOverAPositionSetWhileItRuns) {
    node_->runAction(MoveBy::create(1.0f, {30.0f, 0.0f}));
    frames(10);
    // Set after a third of the move, at x = 10. The remaining 20 steps must build on the new
    // position, which gives (30, 50) and not a return to y = 0.
    node_->setPosition(node_->getPosition() + Vec2{0.0f, 50.0f});
    frames(20);
    expectAt(*node_, {30.0f, 50.0f});
}

TEST_F(ActionEffect, EaseShapesTheMove) {
    node_->runAction(Ease::create(MoveBy::create(1.0f, {100.0f, 0.0f}), easing::cubicIn));
    frames(15);
    expectAt(*node_, {12.5f, 0.0f});  // 100 × 0.5³
    frames(15);
    expectAt(*node_, {100.0f, 0.0f});
}

// backOut passes 1 before it settles. A sequence has to hand that excess to its last part and a
// spawn to its children; clamping at 1 would hold y at 10 and the scale at 2. At the end both must
// land exactly on their targets.
TEST_F(ActionEffect, AnOvershootingEaseCarriesThroughCompositesToTheirLastPart) {
    auto rightThenUp = sequence(MoveBy::create(0.5f, {10.0f, 0.0f}), MoveBy::create(0.5f, {0.0f, 10.0f}));
    node_->runAction(Ease::create(std::move(rightThenUp), easing::backOut));
    node_->runAction(Ease::create(spawn(ScaleTo::create(1.0f, 2.0f), FadeTo::create(0.5f, 0)), easing::backOut));
    frames(23);
    EXPECT_GT(node_->getPositionY(), 11.0f);  // backOut(23/30) = 1.058: 10 × (2 × 1.058 − 1)
    EXPECT_GT(node_->getScale(), 2.05f);
    frames(7);
    expectAt(*node_, {10.0f, 10.0f});
    EXPECT_EQ(node_->getScale(), 2.0f);
    EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(ActionEffect, TintAndFadeReachTheirEndsExactly) {
    node_->setOpacity(0);
    node_->runAction(TintTo::create(1.0f, 11, 201, 1));
    node_->runAction(sequence(FadeIn::create(0.5f), FadeTo::create(0.5f, 77)));
    frames(15);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->getColor(), (Color3B{133, 228, 128}));  // halfway from white
    frames(14);
    // One frame before the end red is still about 19, so the exact colour must come from the last
    // step and not from early rounding.
    EXPECT_NE(node_->getColor(), (Color3B{11, 201, 1}));
    frames(1);
    EXPECT_EQ(node_->getOpacity(), 77);
    EXPECT_EQ(node_->getColor(), (Color3B{11, 201, 1}));

    node_->runAction(FadeOut::create(0.2f));
    frames(6);
    EXPECT_EQ(node_->getOpacity(), 0);
}

// A start and an end angle in degrees, with the angle expected after half the time.
struct TurnCase {
    float from, to;
    float halfway;  // the angle halfway through, showing which way it turned
};

class RotateToShortestWay : public action_testing::ActionFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToShortestWay, TurnsLikeADialAndEndsOnTheAngleAskedFor) {
    const TurnCase& c = GetParam();
    node_->setRotation(c.from);
    node_->runAction(RotateTo::create(1.0f, c.to));
    frames(15);
    // Compared modulo 360, since a turn through 360 may report 360 where the table says 0.
    EXPECT_NEAR(std::remainder(node_->getRotation() - c.halfway, 360.0f), 0.0f, 1e-3f);
    frames(15);
    // The end is compared as it stands: a turn from 0 to 270 goes backwards through -45 but must
    // finish at 270, not at -90.
    EXPECT_FLOAT_EQ(node_->getRotation(), c.to);
}

// 350 to 10 goes forward by 20 through 0. From -90 to 90 both ways are equally long, and the
// halfway value of 180 expects the turn towards smaller angles. 720 counts as 0, so the way to 45
// passes 22.5.
INSTANTIATE_TEST_SUITE_P(Table, RotateToShortestWay,
                         ::testing::Values(TurnCase{350.0f, 10.0f, 0.0f}, TurnCase{10.0f, 350.0f, 0.0f},
                                           TurnCase{0.0f, 270.0f, 315.0f}, TurnCase{-90.0f, 90.0f, 180.0f},
                                           TurnCase{720.0f, 45.0f, 22.5f}),
                         [](const auto& info) {
                             // Test names cannot contain a minus sign, so -90 to 90 becomes
                             // FromMinus90To90.
                             const auto degrees = [](float angle) {
                                 return (angle < 0 ? "Minus" : "") + std::to_string(static_cast<int>(std::abs(angle)));
                             };
                             return "From" + degrees(info.param.from) + "To" + degrees(info.param.to);
                         });

// Unlike RotateTo, the angle is not shortened: two full turns backwards pass -360 at half time.
TEST_F(ActionEffect, RotateByTurnsTheWholeAngle) {
    node_->runAction(RotateBy::create(1.0f, -720.0f));
    frames(15);
    EXPECT_FLOAT_EQ(node_->getRotation(), -360.0f);
    frames(15);
    EXPECT_FLOAT_EQ(node_->getRotation(), -720.0f);
}

// ScaleBy multiplies the scale found at its start: 1.5 × 2 = 3 and 1.5 × 0.5 = 0.75. ScaleTo then
// has to start from those values, not from the 1.5 that was set when the sequence was launched.
TEST_F(ActionEffect, ScaleToAndScaleByStartFromTheScaleAtTheirStart) {
    node_->setScale(1.5f);
    node_->runAction(sequence(ScaleBy::create(0.5f, 2.0f, 0.5f), ScaleTo::create(0.5f, 1.0f)));
    frames(15);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 0.75f);
    frames(15);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 1.0f);
}

TEST_F(ActionEffect, ShowHideAndPlaceTakeEffectInTheirStep) {
    node_->runAction(sequence(Hide::create(), DelayTime::create(0.5f), Place::create({7.0f, 8.0f}), Show::create()));
    frames(1);
    EXPECT_FALSE(node_->isVisible());
    // The delay of 15 frames is one short of its end here. Hide takes no time of its own, and
    // Place and Show both run in the step that finishes the delay.
    frames(13);
    EXPECT_EQ(node_->getPosition(), Vec2{});
    frames(1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), (Vec2{7.0f, 8.0f}));
}

// The description itself never runs; each node gets a clone with its own progress. The second
// starts 5 frames late, so at frame 15 it has moved 10 × 10 / 15, and the marks fall on frames 15
// and 20. Stopping the first at frame 20 leaves it a third into its second round while the other
// goes on to 20.
TEST_F(ActionEffect, AClonedDescriptionRunsIndependentlyOnTwoNodes) {
    const auto description =
        RepeatForever::create(sequence(MoveBy::create(0.5f, {10.0f, 0.0f}), mark("round")));
    Node* second = addNode();
    node_->runAction(description->clone());
    frames(5);
    second->runAction(description->clone());
    frames(10);
    expectAt(*node_, {10.0f, 0.0f});
    expectAt(*second, {20.0f / 3.0f, 0.0f});
    frames(5);
    EXPECT_EQ(marks(), (Marks{{"round", 15}, {"round", 20}}));
    node_->stopAllActions();
    frames(15);
    expectAt(*node_, {10.0f + 10.0f / 3.0f, 0.0f});
    expectAt(*second, {20.0f, 0.0f});
}

TEST_F(ActionEffect, AnimateShowsEachPictureForItsTimeAndEndsOnTheLast) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    std::array<std::shared_ptr<Texture>, 3> pictures;
    for (auto& picture : pictures) picture = Texture::fromPixels(1, 1, pixel);
    Sprite* sprite = world_.scene().add(Sprite::create());
    // Two loops of three pictures, each shown for 0.1 s = 3 frames.
    sprite->runAction(Animate::create({pictures.begin(), pictures.end()}, 0.1f, 2));

    std::vector<std::size_t> shown;
    for (int f = 1; f <= 20; ++f) {
        frames(1);
        // A texture that is none of the three would give index 3 and fail the comparison.
        const auto it = std::find(pictures.begin(), pictures.end(), sprite->getTexture());
        shown.push_back(static_cast<std::size_t>(it - pictures.begin()));
    }
    // The picture changes in the step that reaches its time, so the first shows on frames 1 and 2
    // only and the second from frame 3. The action ends at frame 18, and the last picture stays.
    const std::vector<std::size_t> expected = {0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionEffect, ProgressActionsRunTheBarsPercentage) {
    ProgressTimer* bar = world_.scene().add(ProgressTimer::create(Sprite::create()));
    bar->setPercentage(20.0f);
    bar->runAction(sequence(ProgressTo::create(0.5f, 80.0f), ProgressFromTo::create(0.5f, 100.0f, 0.0f)));
    frames(5);
    // ProgressTo starts from the 20 set above: 20 + 60 × 5 / 15 = 40, and 76 at frame 14.
    EXPECT_NEAR(bar->getPercentage(), 40.0f, 1e-3f);
    frames(9);
    EXPECT_NEAR(bar->getPercentage(), 76.0f, 1e-3f);
    // The second part begins in the step that ends the first, from its own starting value.
    frames(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
    frames(15);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
}

}  // namespace
