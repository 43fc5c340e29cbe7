/*
 * Runs levels inside a test engine and checks what they share: set-up, the way home or onwards,
 * the level end, refused and cancelled touches, and dragging. The fixture puts a scene in the
 * director, steps frames and queues touches; results are read from the store, the running scene
 * and the recorded trace. Ten levels are reached through their routes, while two small level
 * classes defined here give exact control over targets and drags. Queued touches and scene changes
 * need frames to take effect, so the tests step the engine before they check.
 */
#include "app/GameRoutes.hpp"
#include "core/GamePlayLevel.hpp"
#include "core/Routes.hpp"
#include "engine/editor/SceneReader.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "levels/GamePlaySceneNuggets/GamePlaySceneNuggets.hpp"
#include "menus/LevelUp.hpp"
#include "support/BareLevelPlan.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using eng::Engine;
using eng::Vec2;

// Fragments looked for in the trace; raw strings keep the JSON quotes readable.
const char* kSceneEvent = R"("ev":"scene")";
const char* kPositionWrite = R"("key":"HandPointerPosition")";
const char* kTaskSound = R"("path":"sounds/completion.mp3")";

// A level of the family with home and next buttons and one task target; its touch-down runs
// every test, as the levels do.
class TestLevel : public GamePlayLevel {
public:
    // The plan goes to the base constructor, before init places anything.
    TestLevel() : GamePlayLevel(testing_support::bareLevelPlan()) {}
    static std::unique_ptr<eng::Scene> createScene() { return sceneWithLevel<TestLevel>(); }
    static std::unique_ptr<TestLevel> create(eng::PhysicsWorld* world) { return createLevel<TestLevel>(world); }

    // Replaces the frame's own init and calls its helpers one by one. If beginSetUp refuses, it
    // returns false before anything is added.
    bool init(eng::PhysicsWorld* world) override {
        if (!beginSetUp()) return false;
        setPhyWorld(world);
        addLevelListeners();
        addBlackStrip(*this);
        homeButton = addSprite("home.png", {55, 550}, 1);
        addSoundButton(55, 480, this);
        nextButton = addSprite("next.png", {55, 410}, 1);
        // Placed exactly over the home button and one layer higher, so a tap at (55, 550) hits
        // both.
        task = addSprite("next.png", {55, 550}, 2);
        return true;
    }
    bool onTouchBegan(eng::Touch& touch) override {
        // Checked before any target, so a refused touch starts no sound and no scene change.
        if (!isSceneTouchEnable()) return false;
        const Vec2 point = levelPoint(touch);
        // The three checks are separate ifs, not alternatives: after goHome the later targets are
        // still tested with the same point. An else here would silence the task sound when home is
        // hit too.
        if (hits(homeButton, point)) goHome(4);
        if (hits(nextButton, point)) goNextStoppingActions(&GamePlaySceneNuggets::createScene);
        if (hits(task, point)) playEffect("sounds/completion.mp3", false);
        // The touch is accepted even where it hits nothing, so a press on empty space can still be
        // followed to its end.
        return true;
    }
    // Only counts, so that a test can tell whether the end of a touch arrived.
    void onTouchEnded(eng::Touch&) override { ++touchesEnded; }

    using GamePlayLevel::levelComplete;
    // Tests that want home alone, or no target at all, set its scale to 0 so that it can no longer
    // be hit.
    eng::Sprite* task = nullptr;
    int touchesEnded = 0;
};

// A level on the frame's own set-up whose only step is a box dragged towards another, picked up
// with or without a sound, under a plan that keeps or stops the finger's sparkle meanwhile.
template <LevelPlan (*Plan)(), bool Silent>
class DragLevel : public GamePlayLevel {
public:
    // Plan is a template argument, so each combination of plan and sound is a class of its own and
    // needs no constructor arguments.
    DragLevel() : GamePlayLevel(Plan()) {}
    static std::unique_ptr<eng::Scene> createScene() { return sceneWithLevel<DragLevel>(); }
    static std::unique_ptr<DragLevel> create(eng::PhysicsWorld* world) { return createLevel<DragLevel>(world); }

private:
    void setUpLevel() override {
        // The piece starts at (200, 200) and its target lies 600 to the right, so the short move
        // in the test below ends far from it.
        drag_.emplace(*this, box({200, 200}), box({800, 200}), Vec2{200, 200}, DragToTarget::Hooks{});
        // A null press sound means picking up silently; otherwise the drag keeps the sound it has
        // by default.
        if (Silent) drag_->setPressSound(nullptr);
        drag_->arm();
        addDrag(*drag_);
    }
    eng::Node* box(Vec2 position) {
        auto node = eng::Node::create();
        // A bare node has no image to give it a size, so the size is set by hand. With the centre
        // anchor, a box at (200, 200) covers 170 to 230 both ways.
        node->setContentSize({60, 60});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(position);
        // The node is handed over to the level; the returned pointer does not own it.
        return add(std::move(node), 1);
    }
    // Empty until setUpLevel, because the drag needs its two boxes and they do not exist when the
    // level is constructed.
    std::optional<DragToTarget> drag_;
};

// Leaves trailStopsWhileCarrying at the plan's own value, which makes this the default case.
LevelPlan withSparkle() {
    LevelPlan plan = testing_support::bareLevelPlan();
    plan.touchSparkle = LevelPlan::Particles{"particles/moveParticle.plist", 6};
    return plan;
}
LevelPlan withTrailWhileCarrying() {
    // Starts from withSparkle so that the two plans differ in this flag alone.
    LevelPlan plan = withSparkle();
    plan.trailStopsWhileCarrying = false;
    return plan;
}

class Level : public ::testing::Test {
protected:
    // Runs after the members below are built, so the engine is ready. Search paths, routes and
    // sound are in place before a test makes its first scene.
    Level() {
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            test.engine().files().addSearchPath(path);
        installGameRoutes();
        store().setBool("soundState", true);
    }
    eng::KeyValueStore& store() { return test.engine().store(); }
    eng::Scene* running() { return test.engine().director().getRunningScene(); }
    // The level of a new scene, running from the next frame on.
    template <class Found = GamePlayLevel>
    Found* run(std::unique_ptr<eng::Scene> scene) {
        // replaceScene takes ownership, so the plain pointer is saved before the move and used to
        // check that this scene is the one running.
        eng::Scene* shown = scene.get();
        test.engine().director().replaceScene(std::move(scene));
        test.frame();
        EXPECT_EQ(running(), shown);
        // The level is expected as the scene's first child. An empty scene or a child of another
        // type gives null, which callers can assert on.
        return shown->getChildrenCount() ? dynamic_cast<Found*>(shown->getChildren().front()) : nullptr;
    }
    // The exit dialog keeps touches off for its first 3 s.
    void untilTouchable() { test.frames(91); }
    // Points are given with y going up from the bottom of the 640 high design area, while the
    // queue counts down from the top: y = 550 is queued as 90.
    void touch(Engine::TouchPhase phase, Vec2 point) { test.engine().queueTouch(phase, 0, {point.x, 640 - point.y}); }
    void tap(Vec2 point) {
        // Each phase gets its own frame, so the press has been handled before the release is
        // queued.
        touch(Engine::TouchPhase::Began, point);
        test.frame();
        touch(Engine::TouchPhase::Ended, point);
        test.frame();
    }
    static Vec2 centreOf(const eng::Node& node) {
        // The bounding box is in the parent's coordinates, so the parent converts it. Taking the
        // middle of the box gives the centre whatever the node's anchor is.
        const eng::Rect box = node.getBoundingBox();
        return node.getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }

    // Declared before the engine, so it is built first and destroyed last.
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test{PANTRY_SOURCE_DIR "/assets"};
};

struct LevelCase {
    int number;
    const char* screen;
    // The level's own number, except for level 10, which leaves 0.
    int handPointerPosition;  // what home leaves
};

class EveryLevel : public Level, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(EveryLevel, SetsUpTheSharedSkeleton) {
    // Switched off first, so that finding it on afterwards proves the level did it.
    test.engine().events().setAccelerometerEnabled(false);
    GamePlayLevel* level = run(routes::level(GetParam().number));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->screenName(), GetParam().screen);
    EXPECT_TRUE(test.engine().events().isAccelerometerEnabled()) << "on although no level reads it";
    ASSERT_NE(running()->getPhysicsWorld(), nullptr);
    EXPECT_EQ(level->physicsWorld, running()->getPhysicsWorld());
    EXPECT_EQ(level->physicsWorld->bodyCount(), 1u) << "the screen edge and nothing else";

    const eng::Node* edge = nullptr;
    const eng::Sprite* strip = nullptr;
    for (const eng::Node* child : level->getChildren()) {
        // The world holds a single body, so the child that carries one must be the screen edge.
        if (child->getPhysicsBody()) edge = child;
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child);
            sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with("black.png"))
            strip = sprite;
    }
    ASSERT_NE(edge, nullptr);
    // The middle of the 960 by 640 design area, so that the edge body, which has that same size,
    // frames it exactly.
    EXPECT_EQ(edge->getPosition(), Vec2(480, 320));
    EXPECT_EQ(edge->getLocalZOrder(), 0);
    const eng::PhysicsBody& body = *edge->getPhysicsBody();
    EXPECT_EQ(body.size(), eng::Size(960, 640));
    EXPECT_EQ(body.borderWidth(), 3.0f);
    EXPECT_EQ(body.material().density, 0.1f);
    EXPECT_EQ(body.material().restitution, 0.5f);
    EXPECT_EQ(body.material().friction, 0.5f);

    ASSERT_NE(strip, nullptr);
    // Anchored by its lower left corner at the top of the design area, so it grows upwards from
    // there and covers nothing below 640.
    EXPECT_EQ(strip->getPosition(), Vec2(0, 640));
    EXPECT_EQ(strip->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(strip->getScaleX(), 9.8f);
    EXPECT_EQ(strip->getScaleY(), 10.0f);
    EXPECT_EQ(strip->getLocalZOrder(), 20);
    // At a scale of 9.8 the image must be at least 98 wide: 98 x 9.8 = 960.4, whereas 97 gives
    // only 950.6.
    EXPECT_GE(strip->getBoundingBox().size.width, 960.0f) << "covers the strip above the design area";
}

TEST_P(EveryLevel, HomeLeavesItsValueAndGoesToTheSelection) {
    GamePlayLevel* level = run(routes::level(GetParam().number));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->homeButton, nullptr);
    untilTouchable();
    // Drops the scene event of the level's own start, so the single one counted below is the
    // change to the selection.
    trace.clear();
    tap(centreOf(*level->homeButton));
    test.frames(20);
    // The fallback of -1 tells a key that was not written from the 0 that level 10 leaves.
    EXPECT_EQ(store().getInt("HandPointerPosition", -1), GetParam().handPointerPosition);
    ASSERT_EQ(trace.matching({kSceneEvent}).size(), 1u);
    EXPECT_EQ(running()->traceName(), "GamePlaySceneSelection");
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel,
                         ::testing::Values(LevelCase{1, "GamePlayScene1", 1}, LevelCase{2, "GamePlaySceneShopping", 2},
                                           LevelCase{3, "GamePlaySceneDressUp", 3},
                                           LevelCase{4, "GamePlayScenePizza", 4},
                                           LevelCase{5, "GamePlaySceneNuggets", 5},
                                           LevelCase{6, "GamePlaySceneCupCakeMaking", 6},
                                           LevelCase{7, "GamePlaySceneJuiceMaking", 7},
                                           LevelCase{8, "GamePlaySceneCleaning", 8},
                                           LevelCase{9, "GamePlaySceneDishWashing", 9},
                                           LevelCase{10, "GamePlaySceneEating", 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

TEST_F(Level, ATouchOnHomeAndAnotherTargetRunsBoth) {
    TestLevel* level = run<TestLevel>(TestLevel::createScene());
    ASSERT_NE(level, nullptr);
    trace.clear();
    tap({55, 550});
    test.frames(20);
    EXPECT_EQ(trace.matching({kTaskSound}).size(), 1u);
    // The 4 is the value TestLevel hands to goHome.
    EXPECT_EQ(store().getInt("HandPointerPosition", -1), 4);
    EXPECT_EQ(running()->traceName(), "GamePlaySceneSelection");
}

TEST_F(Level, HomeStepsComeInTheirOrderAndTheSelectionKeepsItsOwnListeners) {
    TestLevel* level = run<TestLevel>(TestLevel::createScene());
    // Takes the task out of the way, so that the tap reaches home alone.
    level->task->setVisible(false);
    level->task->setScale(0);
    trace.clear();
    tap({55, 550});
    // Touches go off and effects stop before the selection sound plays; stopping effects after it
    // would cut that sound off. The position is written before the new scene appears.
    EXPECT_TRUE(trace.inOrder({R"("key":"touchState","value":false)", R"("ev":"effects-stop")",
                               R"("path":"sounds/selection.mp3")", kPositionWrite, kSceneEvent}));
    // Read before more frames run, while the old level can still be reached through its pointer.
    EXPECT_EQ(level->getNumberOfRunningActions(), 0u);
    // The listeners went before the selection was made, so its own are there.
    test.frames(20);
    EXPECT_GT(test.engine().events().listenerCount(), 0u);
}

TEST_F(Level, TheNextLevelTakesTouchesAfterTheListenersWent) {
    TestLevel* level = run<TestLevel>(TestLevel::createScene());
    tap(centreOf(*level->nextButton));
    test.frames(20);
    ASSERT_EQ(running()->traceName(), "GamePlaySceneNuggets");
    untilTouchable();
    auto* next = dynamic_cast<GamePlayLevel*>(running()->getChildren().front());
    ASSERT_NE(next, nullptr);
    trace.clear();
    tap(centreOf(*next->homeButton));
    test.frames(20);
    // A 5 shows that the new level's home button answered; the old level would have left 4.
    EXPECT_EQ(store().getInt("HandPointerPosition", -1), 5);
    EXPECT_EQ(running()->traceName(), "GamePlaySceneSelection");
}

TEST_F(Level, AfterTheLevelEndHomeAndNextAreThereButCannotBeHit) {
    TestLevel* level = run<TestLevel>(TestLevel::createScene());
    // Done by the test itself, as the task lies over the home button and would answer the taps
    // below.
    level->task->setScale(0);
    level->levelComplete(4);
    test.frame();
    // The buttons stay in the tree at scale 0, so pointers to them remain valid while hit tests
    // fail.
    EXPECT_NE(level->homeButton->getParent(), nullptr);
    EXPECT_EQ(level->homeButton->getScale(), 0.0f);
    EXPECT_EQ(level->nextButton->getScale(), 0.0f);
    EXPECT_FALSE(level->soundMenu->isVisible());
    LevelUp* popup = nullptr;
    for (eng::Node* child : level->getChildren())
        if (auto* found = dynamic_cast<LevelUp*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    EXPECT_EQ(popup->levelNumber, 4);
    trace.clear();
    // The places where home and next were before the level ended; neither may react now.
    for (Vec2 point : {Vec2{55, 550}, Vec2{55, 410}}) tap(point);
    test.frames(20);
    EXPECT_TRUE(trace.matching({kPositionWrite}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
}

TEST_F(Level, TouchesAreRefusedWhileSceneTouchIsOff) {
    run<TestLevel>(TestLevel::createScene());
    // Set once the level is running, so its set-up cannot switch touches on again afterwards.
    store().setBool("touchState", false);
    trace.clear();
    tap({55, 550});
    test.frames(20);
    EXPECT_TRUE(trace.matching({kTaskSound}).empty());
    EXPECT_TRUE(trace.matching({kSceneEvent}).empty());
}

TEST_F(Level, TouchCancelIsHandledAsTouchUp) {
    TestLevel* level = run<TestLevel>(TestLevel::createScene());
    level->task->setScale(0);
    level->homeButton->setScale(0);
    touch(Engine::TouchPhase::Began, {480, 320});
    test.frame();
    // A cancelled touch must arrive in onTouchEnded, otherwise the count stays at 0 and a level
    // would miss the end of a press.
    touch(Engine::TouchPhase::Cancelled, {480, 320});
    test.frame();
    EXPECT_EQ(level->touchesEnded, 1);
}

struct CarryCase {
    const char* name;
    // Holds the function and not a scene, so the scene is made inside the test, once the fixture's
    // engine exists.
    std::function<std::unique_ptr<eng::Scene>()> makeScene;
    bool pickUpSound;
    bool sparkleWhileCarried;
};

class CarryingAPiece : public Level, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryingAPiece, PlaysItsPickUpSoundOrNoneAndKeepsOrStopsTheSparkle) {
    // The two cases use different DragLevel classes, so the level is looked up as their common
    // base.
    auto* level = run(GetParam().makeScene());
    ASSERT_NE(level, nullptr);
    trace.clear();
    touch(Engine::TouchPhase::Began, {200, 200});
    test.frame();
    EXPECT_EQ(trace.matching({R"("path":"sounds/selection.mp3")"}).size(), GetParam().pickUpSound ? 1u : 0u);
    touch(Engine::TouchPhase::Moved, {260, 220});
    test.frame();
    // The sparkle's position follows the finger in both cases; only whether it is active depends
    // on the plan.
    EXPECT_EQ(level->touchSparkle->getPosition(), Vec2(260, 220));
    EXPECT_EQ(level->touchSparkle->isActive(), GetParam().sparkleWhileCarried);
    touch(Engine::TouchPhase::Ended, {260, 220});
    test.frame();
    // Letting go ends the sparkle under either plan, even though the piece has not reached its
    // target.
    EXPECT_FALSE(level->touchSparkle->isActive());
}

// The cases differ in both respects at once: the first has the sound and no sparkle while
// carrying, the second the reverse.
INSTANTIATE_TEST_SUITE_P(Plans, CarryingAPiece,
                         ::testing::Values(CarryCase{"ByDefault", &DragLevel<withSparkle, false>::createScene,
                                                     true, false},
                                           CarryCase{"SilentWithTrail",
                                                     &DragLevel<withTrailWhileCarrying, true>::createScene, false,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
