/*
 * Creates static edge boxes and drops a node's entries from the world's list.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

namespace eng {

// Plain new, because make_unique cannot reach the private constructor.
std::unique_ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float borderWidth) {
    return std::unique_ptr<PhysicsBody>(new PhysicsBody(size, material, borderWidth));
}

void PhysicsWorld::removeBodiesOf(const Node* node) {
    std::erase_if(bodies_, [node](const Attached& a) { return a.node == node; });
}

}  // namespace eng
