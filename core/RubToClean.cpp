/*
 * Moves a held tool with the finger and counts the moves that find it over the area. A stroke goes
 * from canPickUp and pickUp through move to release, and ends early inside move once isClean
 * answers yes.
 */
#include "core/RubToClean.hpp"

#include "core/HitTest.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <cstdint>

using namespace eng;

namespace {

Vec2 inParentOf(const Node& node, Vec2 worldPoint) {
    return node.getParent() ? node.getParent()->convertToNodeSpace(worldPoint) : worldPoint;
}

}  // namespace

RubToClean::RubToClean(Node* tool, Node* handle, Node* area, Over over, std::vector<Fade> fades, Hooks hooks)
    : tool_(tool), handle_(handle), area_(area), over_(over), fades_(std::move(fades)), hooks_(std::move(hooks)) {}

bool RubToClean::canPickUp(Vec2 worldPoint) const {
    return armed_ && !held_ && tool_ && hitsWorldPoint(handle_, worldPoint);
}

// Checks nothing itself: call it only after canPickUp has said yes.
void RubToClean::pickUp() {
    held_ = true;
    // A tool still on its way back from the last stroke stays in the hand.
    tool_->stopAllActions();
    if (hooks_.pickedUp) hooks_.pickedUp();
}

void RubToClean::move(Vec2 worldPoint) {
    if (!held_) return;
    // The tool moves first, because the ToolMeetsArea test reads its new box.
    tool_->setPosition(inParentOf(*tool_, worldPoint));
    if (!isOverArea(worldPoint)) return;
    ++counted_;
    if (hooks_.counted) hooks_.counted(counted_);
    // Asked before this move's fades: a node going from 255 by -5 reaches 0 on the 51st counted
    // move, and a test for 0 succeeds on the 52nd.
    if (hooks_.isClean && hooks_.isClean()) {
        // Both flags fall before the hook, so it may arm the rub again.
        held_ = false;
        armed_ = false;
        if (hooks_.cleaned) hooks_.cleaned();
        return;
    }
    applyFades();
}

void RubToClean::release() {
    if (!held_) return;
    held_ = false;
    if (hooks_.released) hooks_.released();
}

bool RubToClean::isOverArea(Vec2 worldPoint) const {
    if (!area_) return false;
    if (over_ == Over::FingerInArea) return hitsWorldPoint(area_, worldPoint);
    return tool_->getBoundingBox().intersectsRect(area_->getBoundingBox());
}

void RubToClean::applyFades() {
    for (const Fade& fade : fades_) {
        if (!fade.node) continue;
        // Added as int and clamped: 3 with step -5 gives 0, where -2 cast to a byte would be 254.
        const int opacity = std::clamp(static_cast<int>(fade.node->getOpacity()) + fade.step, 0, 255);
        fade.node->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}
