// The scene graph's node: a transform, a colour, children it owns, actions and timers.
#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/input/ListenerOwner.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Action;
class ActionManager;
class PhysicsBody;
class PhysicsWorld;
class Renderer;
class ShaderProgram;
class TimerList;

// What a node passes down while its subtree is drawn.
struct DrawContext {
    AffineTransform world;
    std::uint8_t opacity = 255;
    Color3B color;
    float globalZ = 0.0f;
};

class Node;

// A handle that goes empty when its node is destroyed; for anything that may outlive the node.
class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(const Node* node);
    Node* get() const { return alive_.expired() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    Node* node_ = nullptr;
    std::weak_ptr<void> alive_;
};

class Node : public ListenerOwner {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- tree ---------------------------------------------------------------------------
    // The parent takes ownership. Children are drawn by local z-order, then by insertion.
    Node* addChild(std::unique_ptr<Node> child, int localZOrder = 0);
    Node* addChild(std::unique_ptr<Node> child, int localZOrder, const std::string& name);
    template <class T>
    T* add(std::unique_ptr<T> child, int localZOrder = 0) {
        return static_cast<T*>(addChild(std::unique_ptr<Node>(std::move(child)), localZOrder));
    }
    // The node leaves its parent at once and is destroyed at the end of the frame.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    // Takes the child out without destroying it, for moving it under another parent.
    std::unique_ptr<Node> detachChild(Node* child);

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // Depth-first search of the whole subtree (not the node itself).
    Node* findDescendant(const std::string& name) const;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- geometry -----------------------------------------------------------------------
    const Vec2& getPosition() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // Layers and scenes are placed by their bottom-left corner whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }

    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Opacity and colour cascade: a child shows its own times its parent's.
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }

    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    // Applies to the whole subtree; descendants that set none inherit it.
    float getGlobalZOrder() const { return globalZOrder_.value_or(0.0f); }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    const std::optional<float>& ownGlobalZOrder() const { return globalZOrder_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const {
        return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
    }
    // The content rectangle carried through the node-to-parent transform.
    Rect getBoundingBox() const;

    // --- lifecycle ----------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const override { return running_; }

    // A screen names itself so that the trace can say when it shows: when it enters the running
    // scene, or, for one that waits hidden until it opens (a dialog), each time it calls
    // screenShown().
    enum class ScreenShows : std::uint8_t { OnEnter, WhenOpened };
    void setScreenName(std::string name, ScreenShows shows = ScreenShows::OnEnter) {
        screenName_ = std::move(name);
        screenShows_ = shows;
    }
    const std::string& screenName() const { return screenName_; }
    void screenShown() const;

    // --- actions and timers -------------------------------------------------------------
    // Actions run only while the node is running; one run before start begins when it enters.
    Action* runAction(std::unique_ptr<Action> action);
    // The same, handing back the action's own type (a timeline, say).
    template <class A>
    A* runAction(std::unique_ptr<A> action) {
        return static_cast<A*>(runAction(std::unique_ptr<Action>(std::move(action))));
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers fire on the main loop while the node is running; a key replaces an older timer.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // update(dt) runs every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- physics ------------------------------------------------------------------------
    // The body joins the world of the scene the node enters.
    void setPhysicsBody(std::unique_ptr<PhysicsBody> body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_.get(); }
    // The world that bodies under this node join; scenes with physics have one.
    virtual PhysicsWorld* physicsWorldForBodies() const;

    // --- drawing ------------------------------------------------------------------------
    void setShaderProgram(std::shared_ptr<ShaderProgram> program) { program_ = std::move(program); }
    ShaderProgram* getShaderProgram() const { return program_.get(); }

    // Draws this node and its subtree into the renderer.
    void visit(Renderer& renderer, const DrawContext& parent);
    // Calls fn on this node and every descendant in draw order (what is drawn later comes later).
    void forEachInDrawOrder(const std::function<void(Node&)>& fn);

    // Internal: the scheduler's per-frame step of this node's actions and timers.
    ActionManager* actionManager() const { return actions_.get(); }
    void stepActions(float dt);
    void stepTimers(float dt);

protected:
    // Draws the node itself; the default draws nothing.
    virtual void draw(Renderer& renderer, const DrawContext& context);

private:
    friend class NodeHandle;

    void sortChildren() const;
    PhysicsWorld* findPhysicsWorld() const;
    void markTransformDirty();
    void registerWithScheduler();
    void setParent(Node* parent) { parent_ = parent; }

    std::string name_;
    std::string screenName_;
    ScreenShows screenShows_ = ScreenShows::OnEnter;
    int tag_ = -1;

    Node* parent_ = nullptr;  // not owned
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> orderedChildren_;
    mutable bool childrenDirty_ = false;
    std::uint64_t orderOfArrival_ = 0;
    std::uint64_t nextArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorForPosition_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int localZOrder_ = 0;
    std::optional<float> globalZOrder_;

    bool running_ = false;
    bool transitionFinished_ = false;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TimerList> timers_;
    bool wantsUpdate_ = false;
    friend class Scheduler;
    int schedulerIndex_ = -1;
    std::shared_ptr<ShaderProgram> program_;
    std::unique_ptr<PhysicsBody> physicsBody_;
    std::shared_ptr<int> alive_;
};

}  // namespace eng
