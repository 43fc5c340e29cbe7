// Hit tests of the promotion screens: a touch against a node's bounding box.
#pragma once

#include "engine/scene/Node.hpp"

namespace promo {

// The world point carried into the node's parent space lies in the node's bounding box; a node
// that is missing or has no parent is never hit.
inline bool hits(const eng::Node* node, eng::Vec2 worldPoint) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint));
}

}  // namespace promo
