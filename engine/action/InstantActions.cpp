/*
 * Each action does its work in update, so it acts the same when stepped alone or driven by a
 * composite.
 */
#include "engine/action/InstantActions.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> callback) {
    return std::unique_ptr<CallFunc>(new CallFunc(std::move(callback)));
}

void CallFunc::update(float) {
    // An empty callback is allowed and does nothing.
    if (callback_) callback_();
}

void Show::update(float) { target_->setVisible(true); }

void Hide::update(float) { target_->setVisible(false); }

void Place::update(float) { target_->setPosition(position_); }

void RemoveSelf::update(float) { target_->removeFromParent(); }

}  // namespace eng
