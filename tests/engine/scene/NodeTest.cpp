/*
 * Checks the node on its own and inside a running scene: the bounding box, the search and order of
 * children, conversion between spaces, lifecycle calls and timers. Pure geometry and tree tests
 * use a bare Node on the stack, while those that depend on running or on the end of a frame build
 * a test engine. There a child is owned by its parent, and the raw pointers the tests hold stay
 * good only until the frame that destroys it.
 */
#include "engine/scene/Node.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    // Left bottom corner and size of the box in the parent's space.
    Rect expected;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

// The box is the upright rectangle around the transformed content. Centred: 100 − 40/2 = 80 and
// 100 − 20/2 = 90. Scaled by 2 and 0.5 it is 80 × 10 around the same point, so it starts at (60,
// 95).
TEST_P(BoundingBox, CarriesTheContentRectangleIntoTheParentSpace) {
    const BoxCase& c = GetParam();
    Node node;
    node.setContentSize(c.size);
    node.setAnchorPoint(c.anchor);
    node.setPosition(c.position);
    node.setScale(c.scaleX, c.scaleY);
    node.setRotation(c.rotation);
    const Rect box = node.getBoundingBox();
    // Turning goes through sine and cosine in floats, so the values are compared with a tolerance.
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// Positive rotation is clockwise with y pointing up: a quarter turn takes the corner (40, 0) to
// (0, −40). A zero scale on one axis is enough to shrink the box to a point at the position,
// although the flattened content, turned by 45°, would still be a line about 14 long each way.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(BoxCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
                      BoxCase{"centred", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {80, 90, 40, 20}},
                      BoxCase{"scaledAroundAnchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, 0, {60, 95, 80, 10}},
                      BoxCase{"quarterTurn", {0, 0}, {0, 0}, {40, 20}, 1, 1, 90, {0, -40, 20, 40}},
                      BoxCase{"scaledToZero", {100, 100}, {0.5f, 0.5f}, {40, 20}, 0, 0, 30, {100, 100, 0, 0}},
                      BoxCase{"flattenedTurned", {100, 100}, {0.5f, 0.5f}, {40, 20}, 0, 1, 45, {100, 100, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundingBox, OfANodeScaledToZeroContainsNothingAndMeetsNothing) {
    Node node;
    node.setContentSize({100, 100});
    node.setPosition(50, 50);
    node.setScale(0);
    const Rect box = node.getBoundingBox();
    // Even the node's own position is outside, and a rectangle around it does not meet it, so a
    // hit test on the box finds nothing.
    EXPECT_FALSE(box.containsPoint({50, 50}));
    EXPECT_FALSE(box.intersectsRect(Rect{0, 0, 200, 200}));
}

TEST(NodeTree, FindsChildrenByNameAndDescendantsDepthFirst) {
    Node root;
    Node* a = root.addChild(Node::create(), 0, "a");
    Node* b = root.addChild(Node::create(), 0, "b");
    Node* deep = a->addChild(Node::create(), 0, "target");
    b->addChild(Node::create(), 0, "target");
    EXPECT_EQ(root.getChildByName("b"), b);
    // Looks at direct children only, and "target" is one level further down.
    EXPECT_EQ(root.getChildByName("target"), nullptr);
    // Two nodes bear the name; the search goes through a's subtree before b's, so the one under a
    // wins.
    EXPECT_EQ(root.findDescendant("target"), deep);
}

TEST(NodeTree, OrdersChildrenByLocalZOrderThenInsertion) {
    Node root;
    Node* late = root.addChild(Node::create(), 1, "late");
    Node* first = root.addChild(Node::create(), 0, "first");
    Node* second = root.addChild(Node::create(), 0, "second");
    Node* behind = root.addChild(Node::create(), -1, "behind");
    // Equal orders keep the order of adding, so first stays before second. Raising first to 2 then
    // moves it behind late, which has 1.
    EXPECT_EQ(root.getChildren(), (std::vector<Node*>{behind, first, second, late}));
    first->setLocalZOrder(2);
    EXPECT_EQ(root.getChildren(), (std::vector<Node*>{behind, second, late, first}));
}

TEST(NodeTree, ARemovedNodeLivesUntilTheEndOfTheFrame) {
    testing_support::TestEngine test;
    Node* child = test.scene().addChild(Node::create());
    const eng::NodeHandle handle(child);
    child->removeFromParent();
    EXPECT_EQ(test.scene().getChildrenCount(), 0u);
    // Removal takes the node out of the tree and stops it at once, but its memory lasts to the end
    // of the frame, so code still running on the node can finish. The handle turns empty when the
    // node is destroyed.
    EXPECT_FALSE(child->isRunning());
    EXPECT_TRUE(handle);
    test.frame();
    EXPECT_FALSE(handle);
}

TEST(NodeTree, ConvertsBetweenWorldAndNodeSpace) {
    Node root;
    root.setPosition(100, 50);
    root.setScale(2);
    Node* child = root.addChild(Node::create());
    child->setPosition(10, 10);
    // Scale before offset: 100 + 2 · 10 = 120 and 50 + 2 · 10 = 70. Back again, (140 − 120) / 2 =
    // 10 and (90 − 70) / 2 = 10.
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{120, 70}));
    const Vec2 back = child->convertToNodeSpace({140, 90});
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
}

// Notes a call before handing it to Node, in a log that must outlive the node.
class LifecycleProbe : public Node {
public:
    explicit LifecycleProbe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEnter() override { log_.push_back(name_ + ".enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override { log_.push_back(name_ + ".finish"); Node::onEnterTransitionDidFinish(); }
    void onExit() override { log_.push_back(name_ + ".exit"); Node::onExit(); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(NodeTree, AChildAddedToARunningNodeEntersAndFinishesAtOnce) {
    std::vector<std::string> log;
    testing_support::TestEngine test;
    // The scene is already running, so both calls happen inside addChild, before a frame is run.
    test.scene().addChild(std::make_unique<LifecycleProbe>(log, "child"));
    EXPECT_EQ(log, (std::vector<std::string>{"child.enter", "child.finish"}));
}

TEST(Timers, ScheduleOnceFiresAfterItsDelayAndOnlyWhileRunning) {
    testing_support::TestEngine test;
    Node* node = test.scene().addChild(Node::create());
    std::vector<std::int64_t> fired;
    node->scheduleOnce([&](float) { fired.push_back(test.frameNumber() - 1); }, 1.0f, "once");
    // Between frames belongs to the frame that has just run.
    const std::int64_t scheduledAt = test.frameNumber() - 1;
    // Ten frames more than the 30 of the delay, to show that it does not fire a second time.
    test.frames(40);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], scheduledAt + 30);

    int ticks = 0;
    // An interval of 0 means once per frame; the name is the key that unschedule() takes.
    node->schedule([&](float) { ++ticks; }, 0.0f, "every");
    test.frames(3);
    EXPECT_EQ(ticks, 3);
    node->unschedule("every");
    test.frames(3);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
