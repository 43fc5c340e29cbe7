/*
 * Keeps a flat list of registered nodes and steps them once per frame. Each node stores its slot
 * in schedulerIndex_, with -1 for unregistered, so a second add() does nothing and removal needs
 * no search. A removal during step() leaves a null hole, closed after both passes.
 */
#include "engine/scene/Scheduler.hpp"

#include "engine/scene/Node.hpp"

#include <algorithm>

namespace eng {
namespace {
Scheduler* currentScheduler = nullptr;
}

Scheduler::Scheduler() { currentScheduler = this; }

Scheduler::~Scheduler() {
    for (Node* node : nodes_)
        if (node) node->schedulerIndex_ = -1;
    if (currentScheduler == this) currentScheduler = nullptr;
}

Scheduler* Scheduler::current() { return currentScheduler; }

void Scheduler::add(Node* node) {
    if (node->schedulerIndex_ >= 0) return;
    node->schedulerIndex_ = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
}

void Scheduler::remove(Node* node) {
    if (node->schedulerIndex_ < 0) return;
    nodes_[static_cast<std::size_t>(node->schedulerIndex_)] = nullptr;
    node->schedulerIndex_ = -1;
    hasHoles_ = true;
    if (!stepping_) compact();
}

void Scheduler::step(float dt) {
    stepping_ = true;
    // Nodes that register during the pass begin next frame; their lag is counted then.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Node* node = nodes_[i]) node->stepActions(dt);
    for (std::size_t i = 0; i < count; ++i)
        if (Node* node = nodes_[i]) node->stepTimers(dt);
    stepping_ = false;
    compact();
}

void Scheduler::beginFrame() {
    // The first frame keeps tick 0, shared with everything done before it; the second moves to 1.
    if (!firstFrame_) ++tick_;
    firstFrame_ = false;
}

void Scheduler::compact() {
    if (!hasHoles_) return;
    std::erase(nodes_, nullptr);
    // Erasing shifts later nodes down: in [A, null, B], B's slot goes from 2 to 1.
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->schedulerIndex_ = static_cast<int>(i);
    hasHoles_ = false;
}

}  // namespace eng
