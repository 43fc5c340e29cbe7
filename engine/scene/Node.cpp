/*
 * Implements the scene tree: ownership of children, cached transforms, entering and leaving the
 * running scene, and the walk that draws a subtree. Parents pass lifecycle calls and draw state
 * down to their children, while world transforms and the physics world are found by climbing
 * parent_. Draw order and the local transform are computed on demand and kept until a setter marks
 * them dirty. Actions and timers may be added at any time, but the node registers with the
 * scheduler only while running_ is set, so work added earlier waits for onEnter().
 */
#include "engine/scene/Node.hpp"

#include "engine/scene/Action.hpp"
#include "engine/base/Trace.hpp"
#include "engine/scene/ActionManager.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/NodeGraveyard.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/TimerList.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// The handle watches the node's alive_ token without owning it. alive_ is the last member declared
// and so the first destroyed: handles are already empty when the children are destroyed. A null
// node gives an empty handle.
NodeHandle::NodeHandle(const Node* node)
    : node_(const_cast<Node*>(node)), alive_(node ? node->alive_ : std::shared_ptr<int>{}) {}

Node::Node() : alive_(std::make_shared<int>(0)) {}

Node::~Node() {
    if (Scheduler* scheduler = Scheduler::current()) scheduler->remove(this);
    if (EventDispatcher* dispatcher = EventDispatcher::current()) dispatcher->removeListenersFor(this);
    // The children are destroyed after this body, with the other members; clearing parent_ keeps
    // them from reaching a half-destroyed parent.
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- tree ---------------------------------------------------------------------------------

Node* Node::addChild(std::unique_ptr<Node> child, int localZOrder) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // If the child still sits under a parent, that parent's pointer is released, not destroyed, so
    // the argument is left as the one owner.
    if (raw->parent_) raw->parent_->detachChild(raw).release();
    raw->parent_ = this;
    raw->localZOrder_ = localZOrder;
    raw->orderOfArrival_ = nextArrival_++;
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    // A child added late catches up with its parent: it enters now, and gets the end-of-transition
    // call only if the parent has had its own. Otherwise the parent's call will reach it later.
    if (running_) {
        raw->onEnter();
        if (transitionFinished_) raw->onEnterTransitionDidFinish();
    }
    return raw;
}

Node* Node::addChild(std::unique_ptr<Node> child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    return addChild(std::move(child), localZOrder);
}

// Returns null if the node is not a child of this one. The caller owns the result, and dropping it
// destroys the node at once, unlike removeChild().
std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    childrenDirty_ = true;
    if (owned->running_) {
        owned->onExitTransitionDidStart();
        owned->onExit();
    }
    // The parent link is cleared only after the exit calls, because onExit() climbs it to find the
    // physics world the body must leave.
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeChild(Node* child) {
    // Burying puts off the destruction, so a node can be removed from inside its own callback.
    if (std::unique_ptr<Node> owned = detachChild(child)) NodeGraveyard::bury(std::move(owned));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

// Rebuilds the draw order only when it is stale. Children added with z 0, -1 and 0 come out as
// second, first, third: equal z falls back to arrival, which is needed because std::sort does not
// keep the order of equals.
void Node::sortChildren() const {
    if (!childrenDirty_ && orderedChildren_.size() == children_.size()) return;
    orderedChildren_.clear();
    orderedChildren_.reserve(children_.size());
    for (const auto& child : children_) orderedChildren_.push_back(child.get());
    std::sort(orderedChildren_.begin(), orderedChildren_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// The reference is to the cached list, which a later call may rebuild after children change.
// Callers that run node code while looping take a copy.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return orderedChildren_;
}

// Searches direct children in the order they were added, not in draw order; the first match wins.
Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

// Walks in draw order and searches a child's whole subtree before its next sibling, so a deep
// match under an early child beats a direct child further on.
Node* Node::findDescendant(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) return child;
        if (Node* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    // The order is cached in the parent, so that is where the change must be marked.
    if (parent_) parent_->childrenDirty_ = true;
}

// --- geometry -----------------------------------------------------------------------------

void Node::markTransformDirty() { transformDirty_ = true; }

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Scales and rotates about the anchor, then places the anchor at origin. With size 100x40, anchor
// (0.5, 0.5), scale 2 and position (200, 100), the anchor point is (50, 20) and tx, ty are 200 -
// 100 and 100 - 40, that is (100, 60). When the anchor is ignored it is added to the position
// first, so at scale 1 without rotation the bottom-left corner lands on the position.
AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    // Clockwise degrees: a positive angle turns +x towards -y.
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = rotation_ == 0.0f ? 1.0f : std::cos(radians);
    const float sine = rotation_ == 0.0f ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = sine * scaleX_;
    t.c = -sine * scaleY_;
    t.d = cosine * scaleY_;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

// Each ancestor is multiplied on the left, so a point goes through the node's own transform first
// and the root's last. The result is not cached, and the cost grows with depth.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    // Flattened to a line or a point: nothing can be hit, whatever the rotation.
    if (scaleX_ == 0.0f || scaleY_ == 0.0f) return Rect{nodeToParentTransform().apply(getAnchorPointInPoints()), Size{}};
    return nodeToParentTransform().apply(Rect{Vec2{}, contentSize_});
}

// --- lifecycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before anything else: registerWithScheduler() does nothing for a node that is not
    // running, and addChild() enters new children only under a running parent.
    running_ = true;
    if (physicsBody_)
        if (PhysicsWorld* world = findPhysicsWorld()) world->addBody(this, physicsBody_.get());
    if (screenShows_ == ScreenShows::OnEnter) screenShown();
    registerWithScheduler();
    // Iterates over a copy because a child's onEnter may add siblings. Those are entered by
    // addChild() and are not in the copy, so they do not enter twice.
    for (Node* child : std::vector<Node*>(getChildren())) child->onEnter();
}

void Node::screenShown() const {
    if (!screenName_.empty()) Trace::emit("screen", {{"name", screenName_}});
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (Node* child : std::vector<Node*>(getChildren())) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (Node* child : std::vector<Node*>(getChildren())) child->onExitTransitionDidStart();
}

void Node::onExit() {
    running_ = false;
    if (physicsBody_)
        if (PhysicsWorld* world = findPhysicsWorld()) world->removeBodiesOf(this);
    transitionFinished_ = false;
    // Only the scheduler entry goes. The actions and timers stay in their lists and are registered
    // again at the next onEnter().
    if (Scheduler* scheduler = Scheduler::current()) scheduler->remove(this);
    for (Node* child : std::vector<Node*>(getChildren())) child->onExit();
}

// Called whenever work is added and on entering. A node outside the running scene returns early
// and relies on onEnter() to call again; a node with no update, action or timer is not added at
// all.
void Node::registerWithScheduler() {
    Scheduler* scheduler = Scheduler::current();
    if (!scheduler || !running_) return;
    const bool busy = wantsUpdate_ || (actions_ && !actions_->empty()) || (timers_ && !timers_->empty());
    if (!busy) return;
    if (actions_) actions_->restartPending(scheduler->tick());
    if (timers_) timers_->restartPending(scheduler->tick());
    scheduler->add(this);
}

// --- physics ----------------------------------------------------------------------------

void Node::setPhysicsBody(std::unique_ptr<PhysicsBody> body) {
    // The world was given a raw pointer to the old body, so the body must leave it before the
    // assignment below destroys it. Passing null just removes the body.
    if (running_ && physicsBody_)
        if (PhysicsWorld* world = findPhysicsWorld()) world->removeBodiesOf(this);
    physicsBody_ = std::move(body);
    if (running_ && physicsBody_)
        if (PhysicsWorld* world = findPhysicsWorld()) world->addBody(this, physicsBody_.get());
}

PhysicsWorld* Node::physicsWorldForBodies() const { return nullptr; }

// Only the topmost node is asked, so overriding physicsWorldForBodies() has no effect on a node
// that has a parent.
PhysicsWorld* Node::findPhysicsWorld() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return root->physicsWorldForBodies();
}

// --- actions and timers -------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    if (!actions_) actions_ = std::make_unique<ActionManager>(this);
    Scheduler* scheduler = Scheduler::current();
    // The action is stored even when the node is not running. Its start tick is then provisional,
    // since registerWithScheduler() moves actions that have not begun to the tick of entering.
    Action* raw = actions_->add(std::move(action), scheduler ? scheduler->tick() : 0);
    registerWithScheduler();
    return raw;
}

void Node::stopAllActions() {
    if (actions_) actions_->stopAll();
}

void Node::stopAction(Action* action) {
    if (actions_) actions_->stop(action);
}

void Node::stopActionByTag(int tag) {
    if (actions_) actions_->stopByTag(tag);
}

Action* Node::getActionByTag(int tag) const { return actions_ ? actions_->getByTag(tag) : nullptr; }

std::size_t Node::getNumberOfRunningActions() const { return actions_ ? actions_->count() : 0; }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    if (!timers_) timers_ = std::make_unique<TimerList>();
    Scheduler* scheduler = Scheduler::current();
    timers_->add(key, std::move(callback), interval, true, scheduler ? scheduler->tick() : 0);
    registerWithScheduler();
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    if (!timers_) timers_ = std::make_unique<TimerList>();
    Scheduler* scheduler = Scheduler::current();
    timers_->add(key, std::move(callback), delay, false, scheduler ? scheduler->tick() : 0);
    registerWithScheduler();
}

void Node::unschedule(const std::string& key) {
    if (timers_) timers_->remove(key);
}

void Node::unscheduleAllCallbacks() {
    if (timers_) timers_->clear();
    wantsUpdate_ = false;
}

bool Node::isScheduled(const std::string& key) const { return timers_ && timers_->contains(key); }

void Node::scheduleUpdate() {
    wantsUpdate_ = true;
    registerWithScheduler();
}

// Only the flag is cleared; stepTimers() checks it each frame, so this may be called from within
// update().
void Node::unscheduleUpdate() { wantsUpdate_ = false; }

void Node::update(float) {}

void Node::stepActions(float dt) {
    if (actions_ && running_) actions_->step(dt, Scheduler::current()->tick());
}

void Node::stepTimers(float dt) {
    if (!running_) return;
    if (wantsUpdate_) update(dt);
    // running_ is tested again because update() may have taken the node out of the scene. A timer
    // list first created in update() is stepped in this same call.
    if (timers_ && running_) timers_->step(dt, Scheduler::current()->tick());
}

// --- drawing ------------------------------------------------------------------------------

void Node::draw(Renderer&, const DrawContext&) {}

// An invisible node hides its whole subtree. The context passed to the children already holds this
// node's transform, opacity, colour and global z.
void Node::visit(Renderer& renderer, const DrawContext& parent) {
    if (!visible_) return;
    DrawContext context;
    context.world = parent.world * nodeToParentTransform();
    // Integer scaling where 255 leaves the other factor unchanged: 128 under 128 gives 16384 / 255
    // = 64, rounded down.
    context.opacity = static_cast<std::uint8_t>(opacity_ * parent.opacity / 255);
    context.color = {static_cast<std::uint8_t>(color_.r * parent.color.r / 255),
                     static_cast<std::uint8_t>(color_.g * parent.color.g / 255),
                     static_cast<std::uint8_t>(color_.b * parent.color.b / 255)};
    context.globalZ = globalZOrder_.value_or(parent.globalZ);
    const auto& children = getChildren();
    std::size_t i = 0;
    // Children with negative z are drawn first and so lie behind the node; the list is sorted, so
    // the second loop carries on where this one stops.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, context);
    draw(renderer, context);
    for (; i < children.size(); ++i) children[i]->visit(renderer, context);
}

// Uses the same split around z 0 as visit(). fn must not add, remove or reorder children, since
// the loops hold a reference to the cached list.
void Node::forEachInDrawOrder(const std::function<void(Node&)>& fn) {
    const auto& children = getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->forEachInDrawOrder(fn);
    fn(*this);
    for (; i < children.size(); ++i) children[i]->forEachInDrawOrder(fn);
}

}  // namespace eng
