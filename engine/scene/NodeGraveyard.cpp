/*
 * Holds removed nodes in the most recently constructed graveyard until flush() destroys them.
 */
#include "engine/scene/NodeGraveyard.hpp"

#include "engine/scene/Node.hpp"

namespace eng {
namespace {
NodeGraveyard* currentGraveyard = nullptr;
}

NodeGraveyard::NodeGraveyard() { currentGraveyard = this; }

NodeGraveyard::~NodeGraveyard() {
    flush();
    if (currentGraveyard == this) currentGraveyard = nullptr;
}

void NodeGraveyard::bury(std::unique_ptr<Node> node) {
    if (currentGraveyard)
        currentGraveyard->nodes_.push_back(std::move(node));
    else
        node.reset();
}

void NodeGraveyard::flush() {
    while (!nodes_.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        // The swap leaves nodes_ empty, so a destructor that buries another node never appends to
        // the batch being cleared.
        batch.swap(nodes_);
        batch.clear();
    }
}

}  // namespace eng
