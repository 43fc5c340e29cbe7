/*
 * Owns the running scene and moves from one scene to the next, at once or through a black fade.
 * Requests only fill pending_; update() takes it up after the scheduler and the fade have
 * advanced, so scene code is not switched away in mid-step. While outgoing_ is set a fade is in
 * progress: both scenes are alive, running_ is already the new one, and draw() picks which of them
 * to show. finishTransition() ends that state and lets input through again.
 */
#include "engine/scene/Director.hpp"

#include "engine/scene/Action.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/NodeGraveyard.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Scheduler.hpp"

#include <algorithm>

namespace eng {
namespace {
Director* currentDirector = nullptr;
}

Director::Director(Scheduler& scheduler, EventDispatcher& dispatcher)
    : scheduler_(scheduler), dispatcher_(dispatcher) {
    currentDirector = this;
}

Director::~Director() {
    // The scenes exit while current() still returns this director, so their exit code can reach
    // it.
    endScenes();
    if (currentDirector == this) currentDirector = nullptr;
}

void Director::endScenes() {
    pending_.reset();
    if (outgoing_) outgoing_->onExit();
    if (running_ && running_->isRunning()) running_->onExit();
    outgoing_.reset();
    running_.reset();
}

Director* Director::current() { return currentDirector; }

Size Director::getWinSize() const { return view_ ? view_->designSize() : Size{960.0f, 640.0f}; }

void Director::setDisplayStats(bool shown) {
    if (view_) view_->setDisplayStats(shown);
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene));
    // The first scene is running from the start, so its first frame is frame 0.
    if (!running_) applyPending();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    // A null scene is ignored. A later request replaces one still waiting, whose scene is
    // destroyed without having entered.
    if (scene) pending_ = std::make_unique<Pending>(Pending{std::move(scene), 0.0f});
}

void Director::replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds) {
    if (scene) pending_ = std::make_unique<Pending>(Pending{std::move(scene), std::max(seconds, 0.0f)});
}

void Director::update(float dt) {
    scheduler_.step(dt);
    if (outgoing_) {
        fadeElapsed_ += dt;
        // The tolerance keeps rounding in the summed steps from costing the fade an extra frame.
        if (fadeElapsed_ + kTimeEpsilon >= fadeSeconds_) finishTransition();
    }
    applyPending();
}

void Director::applyPending() {
    // A switch may ask for another one from the scene's enter: take one per pass.
    while (pending_) {
        // Taking the request out first leaves pending_ empty, so a switch requested inside onEnter
        // is kept for the next pass.
        std::unique_ptr<Pending> pending = std::move(pending_);
        // A switch during a fade ends that fade first, so there are never more than two live
        // scenes here.
        if (outgoing_) finishTransition();
        // Without a running scene there is nothing to fade from, so the fade time is ignored. Past
        // this test fadeSeconds_ is positive, which draw() needs for its divisions.
        if (pending->fadeSeconds <= 0.0f || !running_) {
            if (running_) {
                running_->onExitTransitionDidStart();
                running_->onExit();
                NodeGraveyard::bury(std::move(running_));
            }
            enter(std::move(pending->scene));
            running_->onEnterTransitionDidFinish();
            continue;
        }
        outgoing_ = std::move(running_);
        fadeSeconds_ = pending->fadeSeconds;
        fadeElapsed_ = 0.0;
        lookedAhead_ = false;
        dispatcher_.setEnabled(false);
        outgoing_->onExitTransitionDidStart();
        enter(std::move(pending->scene));
    }
}

void Director::enter(std::unique_ptr<Scene> scene) {
    running_ = std::move(scene);
    running_->onEnter();
    if (sceneObserver_) sceneObserver_(*running_);
}

void Director::finishTransition() {
    outgoing_->onExit();
    NodeGraveyard::bury(std::move(outgoing_));
    dispatcher_.setEnabled(true);
    running_->onEnterTransitionDidFinish();
}

void Director::draw(Renderer& renderer) {
    const Size design = getWinSize();
    DrawContext root;
    if (!outgoing_) {
        if (running_) running_->visit(renderer, root);
        return;
    }
    const float half = fadeSeconds_ * 0.5f;
    const bool firstHalf = fadeElapsed_ < half;
    Scene* shown = firstHalf ? outgoing_.get() : running_.get();
    shown->visit(renderer, root);
    // The incoming scene's pictures decode while the outgoing one fades, so its first frame
    // in the middle of the fade only uploads them.
    if (firstHalf && !lookedAhead_) {
        lookedAhead_ = true;
        renderer.lookAhead([&] { running_->visit(renderer, root); });
    }
    // With a 0.5 s fade, half is 0.25: at 0.125 s progress is 0.5 and alpha 128, at 0.25 s the
    // cover is opaque, and at 0.375 s alpha is back to 128.
    const double progress = firstHalf ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
    const auto alpha = static_cast<std::uint8_t>(std::clamp(progress, 0.0, 1.0) * 255.0 + 0.5);
    const Color4B black{0, 0, 0, alpha};
    const Quad cover{{0, 0, 0, 1, black}, {design.width, 0, 1, 1, black},
                     {0, design.height, 0, 0, black}, {design.width, design.height, 1, 0, black}};
    // Above everything the scene draws.
    renderer.submit(1e9f, renderer.whiteTexture(), BlendMode::Normal, nullptr, cover);
}

}  // namespace eng
