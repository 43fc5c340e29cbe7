// The hit tests every screen runs: a touch point against a node's bounding box.
#pragma once

#include "engine/scene/Node.hpp"

// The point, in the node's parent space, lies in the node's bounding box; a missing node is never hit.
inline bool hits(const eng::Node* node, eng::Vec2 point) {
    return node && node->getBoundingBox().containsPoint(point);
}

// The same for a world point, carried into the node's parent space; a node without a parent is
// never hit.
inline bool hitsWorldPoint(const eng::Node* node, eng::Vec2 worldPoint) {
    return node && node->getParent() && hits(node, node->getParent()->convertToNodeSpace(worldPoint));
}
