// Runs the scenes: the first one, replacements through a black fade, the frame loop's state.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/scene/View.hpp"

#include <functional>
#include <memory>

namespace eng {

class Renderer;
class Scene;
class Scheduler;
class EventDispatcher;

class Director {
public:
    static constexpr float kDefaultFadeSeconds = 0.5f;

    Director(Scheduler& scheduler, EventDispatcher& dispatcher);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* current();

    // --- view ---------------------------------------------------------------------------
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }
    // Exact fit: the visible area is the whole design area.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    void setDisplayStats(bool shown);

    // --- scenes -------------------------------------------------------------------------
    // The first scene starts at once; later switches happen at the end of the frame's update.
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    // The outgoing scene fades to black over half the time, the incoming one from black over
    // the other half. The incoming scene enters at the start, finishes its entry at the end;
    // the outgoing one exits at the end. Input is dropped while the fade runs.
    void replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds = kDefaultFadeSeconds);
    // The scene whose code runs: during a fade, the incoming one.
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return static_cast<bool>(outgoing_); }

    // Called with the scene that has just become the running one (the trace's scene events).
    void setSceneObserver(std::function<void(Scene&)> observer) { sceneObserver_ = std::move(observer); }

    // --- frame loop ---------------------------------------------------------------------
    // While stopped, the host runs no frames: no action or timer advances.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the main loop after the current frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // The scenes exit and are destroyed (the run is over).
    void endScenes();

    // One frame's update: the scheduler, then the fade's progress, then a pending switch.
    void update(float dt);
    void draw(Renderer& renderer);

private:
    struct Pending {
        std::unique_ptr<Scene> scene;
        float fadeSeconds = 0.0f;
    };
    void applyPending();
    void finishTransition();
    void enter(std::unique_ptr<Scene> scene);

    Scheduler& scheduler_;
    EventDispatcher& dispatcher_;
    std::unique_ptr<View> view_;
    double animationInterval_ = 1.0 / 30.0;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> outgoing_;
    float fadeSeconds_ = 0.0f;
    double fadeElapsed_ = 0.0;
    bool lookedAhead_ = false;  // the incoming scene's pictures have been sent to decode
    std::unique_ptr<Pending> pending_;
    std::function<void(Scene&)> sceneObserver_;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace eng
