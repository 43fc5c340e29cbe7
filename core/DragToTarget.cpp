/*
 * Moves an item through armed, held and then either dropped or sent home. The owner feeds it the
 * finger's world points: canPickUp() before pickUp(), then move() and release(), which do nothing
 * while the item isn't held.
 */
#include "core/DragToTarget.hpp"

#include "core/HitTest.hpp"
#include "engine/action/DelayTime.hpp"
#include "engine/action/InstantActions.hpp"
#include "engine/action/MoveActions.hpp"
#include "engine/action/Sequence.hpp"
#include "engine/scene/Node.hpp"

using namespace eng;

DragToTarget::DragToTarget(Node& runner, Node* item, Node* target, Vec2 home, Hooks hooks, DragTiming timing)
    : runner_(runner), item_(item), target_(target), home_(home), hooks_(std::move(hooks)), timing_(timing) {}

bool DragToTarget::canPickUp(Vec2 worldPoint) const {
    return armed_ && !held_ && hitsWorldPoint(item_, worldPoint);
}

void DragToTarget::pickUp() {
    held_ = true;
    ++pickUps_;
    // Stops a return flight still under way, which would pull against the finger.
    item_->stopAllActions();
    if (hooks_.pickedUp) hooks_.pickedUp();
}

void DragToTarget::move(Vec2 worldPoint) {
    if (!held_) return;
    item_->setPosition(item_->getParent() ? item_->getParent()->convertToNodeSpace(worldPoint) : worldPoint);
    if (!target_ || !item_->getBoundingBox().intersectsRect(target_->getBoundingBox())) return;
    // Both flags clear before the hook runs, so the hook may arm the item again and the later
    // release() isn't a miss.
    held_ = false;
    armed_ = false;
    if (hooks_.dropped) hooks_.dropped();
}

void DragToTarget::release() {
    if (!held_) return;
    held_ = false;
    item_->runAction(MoveTo::create(timing_.returnSeconds, home_));
    if (hooks_.missed) hooks_.missed();
    const int pickUp = pickUps_;
    runner_.runAction(sequence(DelayTime::create(timing_.hintAgainSeconds), CallFunc::create([this, pickUp] {
                                   // A miss after pick-up 3 hints only while the count is still 3.
                                   if (armed_ && !held_ && pickUp == pickUps_ && hooks_.hintAgain) hooks_.hintAgain();
                               })));
}
