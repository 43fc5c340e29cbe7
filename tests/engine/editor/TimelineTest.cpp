// Timelines run on nodes: frames reached at known times, once, looped, held, stopped, traced.
#include "EditorFixture.hpp"

#include "engine/action/Easing.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"

#include <cmath>
#include <functional>

namespace {

using eng::Node;
using eng::Timeline;

// The dot's x is the timeline's frame, so the node shows which frame is on.
constexpr const char* kCounter = R"({"root":{"name":"counter","children":[{"name":"dot"}]},
"timeline":{"animations":[{"name":"a","start":10,"end":20},{"name":"b","start":100,"end":110}],
"tracks":[{"node":"dot","prop":"pos","keys":[[0,[0,0]],[600,[600,0]]]}],"events":[[14,"mid"]]}})";

// Puts a counter node with a running timeline into the scene. A game frame lasts 1/30 second and
// the timeline counts 60 frames a second, so each game frame moves it on by two. That step of two
// is behind the expected numbers in the tests below.
class TimelineTest : public editor_testing::EditorFixture {
protected:
    void SetUp() override {
        file_ = write("counter.csb", kCounter);
        counter_ = addToScene(eng::SceneReader::createNode(file_));
        ASSERT_NE(counter_, nullptr);
        // The same file gives both the nodes and the timeline. The node has to be in the scene for
        // its actions to be run by the game frames.
        timeline_ = runTimeline(counter_, file_);
        world_.frame();  // the timeline begins
    }
    // Runs fn in the input phase of the next frame, as a touch handler would, and runs that frame.
    void inNextFrame(std::function<void()> fn) {
        auto listener = eng::TouchListener::create();
        // The function is copied into the listener. Returning true claims the touch, as a handler
        // does that wants its later phases.
        listener->onTouchBegan = [fn](eng::Touch&) {
            fn();
            return true;
        };
        // The dispatcher takes ownership of the listener, so only the plain pointer is left for
        // removing it.
        eng::EventListener* added = world_.engine().events().addListenerWithFixedPriority(std::move(listener), 1);
        world_.engine().queueTouch(eng::Engine::TouchPhase::Began, 0, {10, 10});
        // Ends the touch in the same frame, so that no finger stays down for the frames that
        // follow.
        world_.engine().queueTouch(eng::Engine::TouchPhase::Ended, 0, {10, 10});
        world_.frame();
        // Without this, a touch queued by a later call would run the old function again.
        world_.engine().events().removeListener(added);
    }
    // Rounds to the nearest whole number, because a computed position may lie just beside it and a
    // plain cast would cut it down.
    int shownFrame() const { return static_cast<int>(std::lround(counter_->getChildByName("dot")->getPositionX())); }
    std::size_t animEvents() const { return trace_.matching({"\"ev\":\"anim\""}).size(); }

    std::string file_;
    // Plain pointers: the scene owns the node, and the node was given the timeline as an action.
    Node* counter_ = nullptr;
    Timeline* timeline_ = nullptr;
};

struct PlayCase {
    const char* animation;
    bool loop;
    int framesRun;  // game frames of 1/30 s after the play
    int expectedFrame;
};

TEST_F(TimelineTest, ReachesTheFrameOfTheGameTimeSinceThePlay) {
    // An animation includes both its ends, so "a" from 10 to 20 has 11 frames. Played once it
    // stops at 20: after 4 game frames it is at 10 + 8 = 18, after 5 at 20, after 30 still at 20.
    // Looped, the count wraps at 11: 6 game frames make 12, which is 1 into the second round, so
    // frame 11; 11 game frames make 22, two full rounds, so frame 10 again.
    const PlayCase cases[] = {
        {"a", false, 0, 10}, {"a", false, 1, 12}, {"a", false, 4, 18}, {"a", false, 5, 20}, {"a", false, 30, 20},
        {"a", true, 5, 20},  {"a", true, 6, 11},  {"a", true, 11, 10},
        // One second is 60 frames: 60 = 5 rounds of 11 frames and 5 more.
        {"b", true, 30, 105},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animation << (c.loop ? " looped" : " once") << " +" << c.framesRun);
        // The first case runs no frame at all, so the play itself must show the start frame. Each
        // play also starts over, whatever the case before it left behind.
        timeline_->play(c.animation, c.loop);
        world_.frames(c.framesRun);
        EXPECT_EQ(shownFrame(), c.expectedFrame);
        EXPECT_EQ(timeline_->getCurrentFrame(), c.expectedFrame);
        // A looped play never ends; the single ones all use "a" and are over once they rest on 20.
        EXPECT_EQ(timeline_->isPlaying(), c.loop || c.expectedFrame < 20);
    }
}

TEST_F(TimelineTest, APlayMadeDuringAFrameShowsTheStartFrameInThatFrame) {
    // The play comes in the input phase of a frame. That frame must show 10 without moving on to
    // 12, or the start frame would never be seen.
    inNextFrame([this] { timeline_->play("a", false); });
    EXPECT_EQ(shownFrame(), 10);
    world_.frame();
    EXPECT_EQ(shownFrame(), 12);
}

TEST_F(TimelineTest, APlayBeforeTheNodeRunsTakesEffectWhenItEnters) {
    std::unique_ptr<Node> idle = eng::SceneReader::createNode(file_);
    Node* waiting = idle.get();
    Timeline* later = runTimeline(waiting, file_);
    // The node is not in the scene yet, so the play is only remembered: no frame is shown and
    // nothing is traced until the node enters.
    later->play("b", true);
    world_.frame();
    EXPECT_EQ(waiting->getChildByName("dot")->getPositionX(), 0.0f);
    EXPECT_EQ(animEvents(), 0u);

    // Captured by reference because std::function needs something it can copy, which a unique_ptr
    // is not. The node itself stays where it is, so the pointer taken earlier remains good.
    inNextFrame([&] { addToScene(std::move(idle)); });
    EXPECT_EQ(later->getCurrentFrame(), 100);
    EXPECT_EQ(waiting->getChildByName("dot")->getPositionX(), 100.0f);
    EXPECT_EQ(animEvents(), 1u);
}

TEST_F(TimelineTest, GotoFrameAndPauseHoldsThatFrameUntilResumed) {
    // Shown at once, without a game frame. Frame 55 lies in neither animation, so the jump is not
    // bound to a named range.
    timeline_->gotoFrameAndPause(55);
    EXPECT_EQ(shownFrame(), 55);
    world_.frames(3);
    EXPECT_EQ(shownFrame(), 55);
    EXPECT_FALSE(timeline_->isPlaying());

    timeline_->resume();
    world_.frame();
    // Goes on from the held frame: 55 + 2 = 57.
    EXPECT_EQ(shownFrame(), 57);
    timeline_->pause();
    world_.frames(2);
    EXPECT_EQ(shownFrame(), 57);
    // Only plays by name are traced; jumping, pausing and resuming are not.
    EXPECT_EQ(animEvents(), 0u);
}

TEST_F(TimelineTest, StoppingTheNodesActionsStopsItsTimeline) {
    timeline_->play("b", true);
    world_.frames(2);
    counter_->stopAllActions();
    world_.frames(3);
    // Two game frames bring "b" from 100 to 104, and the three after the stop add nothing.
    EXPECT_EQ(shownFrame(), 104);
    EXPECT_EQ(counter_->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineTest, EveryPlayByNameIsTracedWithTheNodeNameAndLoop) {
    timeline_->play("a", true);
    timeline_->play("b", false);
    const std::string anim = R"("ev":"anim")", node = R"("node":"counter")";
    // No game frame has run since the plays, so for a node in the scene the event is written by
    // the play itself.
    EXPECT_EQ(trace_.matching({anim, node, R"("name":"a")", R"("loop":true)"}).size(), 1u);
    EXPECT_EQ(trace_.matching({anim, node, R"("name":"b")", R"("loop":false)"}).size(), 1u);
}

TEST_F(TimelineTest, AnUnknownAnimationOnlyWritesALogLine) {
    timeline_->play("a", true);
    world_.frames(2);
    // Drops the event of the play above, so that the count below speaks for the unknown name
    // alone.
    trace_.clear();
    timeline_->play("nothing", false);
    world_.frame();
    // Three game frames in all: 10 + 6 = 16. The failed play neither stopped nor restarted the
    // running animation.
    EXPECT_EQ(shownFrame(), 16);
    EXPECT_TRUE(timeline_->isPlaying());
    EXPECT_EQ(animEvents(), 0u);
    const std::vector<std::string> lines = logTexts("timeline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'nothing'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("counter.csb"), std::string::npos) << lines[0];
}

TEST_F(TimelineTest, TracksWhoseNodeIsMissingAreLeftOutWithOneLogLine) {
    Node* stranger = addToScene(eng::Node::create());
    stranger->setName("stranger");
    // The file's one track moves "dot", which this node does not have. The timeline still counts
    // its frames, from 10 to 12, but moves nothing.
    Timeline* timeline = runTimeline(stranger, file_);
    world_.frame();
    timeline->play("a", false);
    world_.frame();
    EXPECT_EQ(timeline->getCurrentFrame(), 12);
    const std::vector<std::string> lines = logTexts("timeline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'stranger'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("'dot'"), std::string::npos) << lines[0];
}

TEST_F(TimelineTest, CallbacksComeAtTheEndFrameAndAtEventsEvenWhenFramesAreSkipped) {
    int ends = 0, mids = 0;
    timeline_->setLastFrameCallback([&] { ++ends; });
    timeline_->setFrameEventCallback([&](const std::string& name) { mids += name == "mid"; });
    timeline_->play("a", false);
    world_.frames(10);
    // The end is reached after 5 of the 10 game frames; resting there must not call again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mids, 1);

    ends = mids = 0;
    timeline_->play("a", true);
    // The event sits 4 frames into a round and the end 10 frames in, so they fall on counts 4, 10,
    // 15 and 21. Steps of two land on 4 and 10 but pass over 15 and 21, which must be reported all
    // the same.
    world_.frames(11);  // counts 0 to 22: two rounds of 11 frames
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(mids, 2);
}

TEST_F(TimelineTest, ACallbackMayStartTheNextAnimation) {
    // Called while the timeline is being stepped, so play has to work from inside that step.
    timeline_->setLastFrameCallback([this] { timeline_->play("b", false); });
    timeline_->play("a", false);
    world_.frames(5);
    // "a" ends on the fifth game frame, and that same frame already shows the start of "b". The
    // callback stays set, but "b" does not reach its end in this test.
    EXPECT_EQ(shownFrame(), 100);
    world_.frames(2);
    EXPECT_EQ(shownFrame(), 104);
}

TEST_F(TimelineTest, TwoTimelinesOfOneFileMoveTheirOwnNodes) {
    Node* room = addToScene(eng::SceneReader::createNode("room.csb"));
    ASSERT_NE(room, nullptr);
    Node* girls[] = {room->getChildByName("girl1"), room->getChildByName("girl2")};
    // Both timelines come from one file, yet each must keep its own position and move only the
    // girl it runs on.
    Timeline* timelines[] = {runTimeline(girls[0], "girl.csb"), runTimeline(girls[1], "girl.csb")};
    world_.frame();
    timelines[0]->play("wave", false);
    timelines[1]->play("breathing", true);
    world_.frames(8);

    const auto arm = [](Node* girl) { return girl->findDescendant("rightArmBone")->getRotation(); };
    const auto body = [](Node* girl) { return girl->findDescendant("BodyBone")->getScaleY(); };
    const auto face = [](Node* girl) {
        return static_cast<eng::Sprite*>(girl->findDescendant("face"))->getTexture()->path();
    };
    // The arm turns far only on the waving girl, and the body stretches only on the breathing one.
    // A timeline that found the wrong girl's bones would mix these up.
    EXPECT_LT(arm(girls[0]), -100.0f);
    EXPECT_FLOAT_EQ(arm(girls[1]), -15.0f);
    EXPECT_FLOAT_EQ(body(girls[0]), 1.0f);
    EXPECT_GT(body(girls[1]), 1.0f);
    EXPECT_TRUE(face(girls[0]).ends_with("head_joy.png"));
    EXPECT_TRUE(face(girls[1]).ends_with("head.png"));

    world_.frames(10);  // the wave is over and rests on its end frame
    EXPECT_FALSE(timelines[0]->isPlaying());
    EXPECT_FLOAT_EQ(arm(girls[0]), -15.0f);
    EXPECT_TRUE(face(girls[0]).ends_with("head.png"));
}

// One track of each property: eased ones from frame 0 to 60, stepwise ones change at frame 20.
constexpr const char* kProperties = R"({"root":{"children":[{"kind":"sprite","name":"s","file":"girl/hair.png"}]},
"timeline":{"animations":[{"name":"all","start":0,"end":60}],"tracks":[
{"node":"s","prop":"pos","keys":[[0,[0,0],"sineInOut"],[60,[100,-100]]]},
{"node":"s","prop":"scale","keys":[[0,1],[60,[3,5]]]},
{"node":"s","prop":"rot","keys":[[0,0,"cubicIn"],[60,90]]},
{"node":"s","prop":"opacity","keys":[[0,0],[60,255]]},
{"node":"s","prop":"color","keys":[[0,[0,0,0]],[60,[255,100,0]]]},
{"node":"s","prop":"visible","keys":[[0,true],[20,false]]},
{"node":"s","prop":"picture","keys":[[0,"girl/hair.png"],[20,"girl/shoe.png"]]},
{"node":"s","prop":"z","keys":[[0,0],[20,3]]}]}})";

TEST_F(TimelineTest, EachPropertyFollowsItsKeysAndCurves) {
    const std::string file = write("properties.csb", kProperties);
    Node* root = addToScene(eng::SceneReader::createNode(file));
    ASSERT_NE(root, nullptr);
    auto* sprite = static_cast<eng::Sprite*>(root->getChildByName("s"));
    Timeline* timeline = runTimeline(root, file);
    // Frame 15 is a quarter of the way from 0 to 60. The scale goes from 1 to 3 and to 5, giving
    // 1.5 and 2; the opacity is 63.75, rounded to 64; the colour's 100 gives 25.
    timeline->gotoFrameAndPause(15);
    world_.frame();

    // The expected value uses the engine's own curve function, so this checks that the right curve
    // is applied to the right share of the way, not the curve's shape.
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100.0f * eng::easing::sineInOut(0.25f));
    EXPECT_FLOAT_EQ(sprite->getPositionY(), -100.0f * eng::easing::sineInOut(0.25f));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90.0f * eng::easing::cubicIn(0.25f));
    EXPECT_EQ(sprite->getOpacity(), 64);
    EXPECT_EQ(sprite->getColor(), (eng::Color3B{64, 25, 0}));
    // Properties without in-between values keep the key of frame 0 until frame 20 is reached.
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(sprite->getTexture()->path().ends_with("hair.png"));
    EXPECT_EQ(sprite->getLocalZOrder(), 0);

    // The new keys count on their own frame, not after it, and show without another game frame.
    timeline->gotoFrameAndPause(20);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(sprite->getTexture()->path().ends_with("shoe.png"));
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
}

TEST_F(TimelineTest, StepwisePropertiesLeaveGameChangesAloneBetweenTheirKeys) {
    const std::string file = write("properties.csb", kProperties);
    Node* root = addToScene(eng::SceneReader::createNode(file));
    Node* sprite = root->getChildByName("s");
    Timeline* timeline = runTimeline(root, file);
    // The test ends at frame 40, before the loop comes round at 60 and would meet the key of frame
    // 0 again.
    timeline->play("all", true);
    world_.frame();  // frame 2
    // The key at frame 0 says visible. Were it written on each frame, the game's own change would
    // be undone by the next one.
    sprite->setVisible(false);
    world_.frames(4);  // frame 10: the key of frame 0 still holds
    EXPECT_FALSE(sprite->isVisible());
    world_.frames(5);  // frame 20: the next key, hidden
    sprite->setVisible(true);
    world_.frames(10);  // frame 40
    EXPECT_TRUE(sprite->isVisible());
}

}  // namespace
