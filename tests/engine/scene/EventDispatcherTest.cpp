/*
 * Touches are sent through a headless engine's dispatcher, and the tests check which listeners
 * hear them and in what order. Listeners append their name and phase to one shared list, which is
 * then compared with the expected sequence. Draw ranks are taken from the scene when a touch
 * begins, so nodes need their place and order by then; the move and end that follow carry no
 * ranks.
 */
#include "engine/input/EventDispatcher.hpp"
#include "engine/scene/DrawRanks.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Node;
using eng::TouchListener;

class TouchDispatch : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    // Bound to the dispatcher inside test, so test has to be declared first.
    eng::EventDispatcher& events = test.engine().events();
    std::vector<std::string> calls;

    // A listener on a node that records its name and accepts (and maybe swallows) every touch.
    eng::EventListener* listen(Node* node, const std::string& name, bool swallow, bool accept = true) {
        auto listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // Name and accept are captured by value because the callback runs after listen() has
        // returned and its parameters are gone.
        listener->onTouchBegan = [this, name, accept](eng::Touch&) {
            calls.push_back(name + ".began");
            return accept;
        };
        listener->onTouchMoved = [this, name](eng::Touch&) { calls.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](eng::Touch&) { calls.push_back(name + ".ended"); };
        return events.addListener(std::move(listener), node);
    }
    void tap() {
        events.touchBegan(0, {10, 10}, eng::drawRanksUnder(&test.scene()));
        events.touchMoved(0, {11, 11});
        events.touchEnded(0, {11, 11});
    }
};

TEST_F(TouchDispatch, AsksFrontMostFirstAndStopsAtTheOneThatSwallows) {
    Node* back = test.scene().addChild(Node::create(), 0);
    Node* front = test.scene().addChild(Node::create(), 5);
    Node* middle = test.scene().addChild(Node::create(), 1);
    // The z orders 5, 1 and 0 give the asking order front, middle, back. Front claims the touch
    // without swallowing it, so middle is asked too; middle swallows, so back hears nothing, and
    // the two claimants get the later phases in the same order.
    listen(back, "back", false);
    listen(middle, "middle", true);
    listen(front, "front", false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"front.began", "middle.began", "front.moved", "middle.moved",
                                               "front.ended", "middle.ended"}));
}

TEST_F(TouchDispatch, GlobalZOrderOfAnAncestorPutsItsSubtreeInFront) {
    Node* raised = test.scene().addChild(Node::create(), 0);
    Node* child = raised->addChild(Node::create());
    Node* other = test.scene().addChild(Node::create(), 10);
    // By local z order other (10) would beat raised (0). The global order set on the parent
    // reaches child, whose listener then swallows the touch before other is asked.
    raised->setGlobalZOrder(10);
    listen(other, "other", true);
    listen(child, "child", true);
    events.touchBegan(0, {0, 0}, eng::drawRanksUnder(&test.scene()));
    EXPECT_EQ(calls, (std::vector<std::string>{"child.began"}));
}

TEST_F(TouchDispatch, SkipsListenersOfNodesThatAreNotRunning) {
    Node* running = test.scene().addChild(Node::create());
    auto detached = Node::create();
    // Swallows and is registered first, so asking it before the running node would show at the
    // front of the list.
    listen(detached.get(), "detached", true);
    listen(running, "running", true);
    tap();
    EXPECT_EQ(calls.front(), "running.began");
}

TEST_F(TouchDispatch, RefusedTouchesGetNoFurtherEvents) {
    Node* node = test.scene().addChild(Node::create());
    listen(node, "refuses", false, false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"refuses.began"}));
}

TEST_F(TouchDispatch, RemovingListenersWhileDispatchingIsSafe) {
    Node* a = test.scene().addChild(Node::create(), 2);
    Node* b = test.scene().addChild(Node::create(), 1);
    auto remover = TouchListener::create();
    remover->onTouchBegan = [this](eng::Touch&) {
        calls.push_back("remover.began");
        // Drops the listener whose callback is running as well as b, which ranks lower and has yet
        // to be asked for this touch.
        events.removeAllListeners();
        return true;
    };
    events.addListener(std::move(remover), a);
    listen(b, "b", false);
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover.began"}));
    EXPECT_EQ(events.listenerCount(), 0u);
}

TEST_F(TouchDispatch, FixedPrioritiesComeBeforeOrAfterTheSceneGraph) {
    Node* node = test.scene().addChild(Node::create());
    auto fixed = [this](const std::string& name) {
        auto listener = TouchListener::create();
        listener->onTouchBegan = [this, name](eng::Touch&) {
            calls.push_back(name);
            // Refusing keeps the touch unclaimed, so the question travels through the whole order:
            // -5, -1, the scene graph, then 1, whatever the order of registration.
            return false;
        };
        return listener;
    };
    events.addListenerWithFixedPriority(fixed("after"), 1);
    events.addListenerWithFixedPriority(fixed("before"), -1);
    events.addListenerWithFixedPriority(fixed("first"), -5);
    listen(node, "graph", false, false);
    events.touchBegan(0, {0, 0}, eng::drawRanksUnder(&test.scene()));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "before", "graph.began", "after"}));
}

TEST_F(TouchDispatch, DestroyingANodeRemovesItsListeners) {
    Node* node = test.scene().addChild(Node::create());
    listen(node, "gone", true);
    node->removeFromParent();
    test.frame();
    EXPECT_EQ(events.listenerCount(), 0u);
}

}  // namespace
