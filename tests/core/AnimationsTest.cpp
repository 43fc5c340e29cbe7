/*
 * Calls the helpers of an Animations layer one at a time on plain nodes and compares the outcome
 * with worked numbers. The fixture starts a test engine, points it at the asset folder and adds
 * the layer to the scene. Timed helpers advance only when a test asks for frames, 30 to a second,
 * and sounds and log lines are read back from the trace.
 */
#include "core/Animations.hpp"
#include "core/ScreenFactory.hpp"
#include "engine/render/ShaderProgram.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;

class Helpers : public ::testing::Test {
protected:
    Helpers() {
        test.engine().files().setResourceRoot(PANTRY_SOURCE_DIR "/assets");
        for (const char* path : {"misc", "sounds"}) test.engine().files().addSearchPath(path);
        layer = test.scene().add(std::make_unique<Animations>());
    }
    eng::Node* node() { return layer->addChild(eng::Node::create()); }

    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;
    Animations* layer = nullptr;
};

TEST_F(Helpers, QuadrantsOfAPointAroundAnother) {
    // The quadrant is where p lies as seen from q: 1 below left, 2 below right, 3 above right, 4
    // above left. A point sharing either coordinate with q has none and gives 0.
    const struct { Vec2 p, q; int quadrant; } cases[] = {
        {{1, 1}, {2, 2}, 1}, {{3, 1}, {2, 2}, 2}, {{3, 3}, {2, 2}, 3}, {{1, 3}, {2, 2}, 4},
        {{2, 2}, {2, 2}, 0}, {{2, 1}, {2, 2}, 0}, {{1, 2}, {2, 2}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(layer->getQuardent(c.p, c.q), c.quadrant) << c.p.x << "," << c.p.y;
}

TEST_F(Helpers, AnglesAroundTheWindowCentre) {
    // The centre is {480, 320}. The first four points lie 100 units off it both ways; the last two
    // share an axis with it and give 0.
    const struct { Vec2 p; float degrees; } cases[] = {
        {{580, 420}, 45 + 90 + 180}, {{380, 420}, 360 - 135 + 180}, {{380, 220}, 135},
        {{580, 220}, -135},          {{480, 100}, 0},                {{100, 320}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(layer->getAngle(c.p), c.degrees, 1e-3) << c.p.x << "," << c.p.y;
}

TEST_F(Helpers, IMoverPlacesTheNodeTowardsTheTarget) {
    eng::Node* n = node();
    n->setPosition(480, 320);
    layer->iMover(48, n, {100, 100}, {960, 640});
    // Both axes come to 148: the 100 of the third argument plus 48. The node's own 480 and 320 are
    // not the starting point.
    EXPECT_NEAR(n->getPositionX(), 100 + 48.0f / 480 * 480, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 100 + 48.0f / 320 * 320, 1e-3);
    EXPECT_EQ(trace.matching({R"("text":"1")"}).size(), 1u);
    n->setPosition(200, 300);
    layer->iMover(48, n, {0, 0}, {200, 500});
    EXPECT_EQ(n->getPosition(), (Vec2{200, 300})) << "on a shared axis the node stays where it is";
}

TEST_F(Helpers, ScaleUpDownRepeatsEveryOnePointTwoSeconds) {
    eng::Node* n = node();
    layer->scaleUpDown(n, 0.3f, 1.1f, 1.0f);
    test.frames(18);  // 0.6 s: the grow step has ended
    EXPECT_NEAR(n->getScale(), 1.1f, 1e-3);
    test.frames(18);  // 1.2 s: back to 1, the cycle starts again
    EXPECT_NEAR(n->getScale(), 1.0f, 1e-3);
    test.frames(18);
    EXPECT_NEAR(n->getScale(), 1.1f, 1e-3);
}

TEST_F(Helpers, RemoveNodeFromScreenEndsOffScreenAndTransparent) {
    eng::Node* n = node();
    n->setPosition(100, 100);
    layer->removeNodeFromScreen(n, 0.0f);
    test.frames(8);
    EXPECT_GT(n->getPositionX(), 100.0f) << "it starts moving at once";
    test.frames(8);
    EXPECT_EQ(n->getPosition(), (Vec2{-1000, 960}));
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(Helpers, PlayRandomExpressionIsSilentInAboutTwoCallsOfThree) {
    const int calls = 300;
    for (int i = 0; i < calls; ++i) layer->playRandomExpression(layer);
    test.frames(31);
    const auto played = trace.matching({R"("ev":"effect")", "sounds/ex_"}).size();
    // One call in three gives 100 effects out of 300 on average; the margin of 30 either way
    // allows for chance, so 71 to 129 pass.
    EXPECT_GT(played, calls / 3 - 30);
    EXPECT_LT(played, calls / 3 + 30);
}

TEST_F(Helpers, MakeNodeBlurInstallsTheBlurOnTheCallingLayer) {
    eng::Node* n = node();
    n->setContentSize({200, 100});
    layer->makeNodeBlur(n, 3.0f);
    ASSERT_NE(layer->getShaderProgram(), nullptr);
    EXPECT_EQ(n->getShaderProgram(), nullptr);
    const auto* resolution = layer->getShaderProgram()->uniform("resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_EQ((*resolution)[0], 200.0f);
    EXPECT_EQ((*resolution)[1], 100.0f);
    EXPECT_EQ((*layer->getShaderProgram()->uniform("sampleNum"))[0], 7.0f);
    EXPECT_EQ((*layer->getShaderProgram()->uniform("blurRadius"))[0], 10.0f);
}

TEST_F(Helpers, RandomPointStaysNearTheSpritesBoxEvenWithoutASize) {
    eng::Node* n = node();
    n->setContentSize({50, 40});
    n->setPosition(100, 200);
    for (int i = 0; i < 50; ++i) {
        const Vec2 p = layer->randomPoint(n);
        // The range begins 2 below the node's position and its upper end is open: x runs from 100
        // - 2 up to, but not including, 100 + 50 - 2 = 148.
        EXPECT_GE(p.x, 98.0f);
        EXPECT_LT(p.x, 148.0f);
        EXPECT_GE(p.y, 198.0f);
        EXPECT_LT(p.y, 238.0f);
    }
    // With no size there is no range left to draw from, so the result is exactly the lower corner.
    n->setContentSize({0, 0});
    EXPECT_EQ(layer->randomPoint(n), (Vec2{98, 198}));
}

}  // namespace
