// A physics world that holds only static edge boxes. Nothing in the game moves under
// physics, so no contact is ever reported; contact listeners are kept but never called.
#pragma once

#include "engine/base/Geometry.hpp"

#include <memory>
#include <vector>

namespace eng {

class Node;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

inline constexpr PhysicsMaterial kDefaultPhysicsMaterial{};

class PhysicsBody {
public:
    // A static box outline of the given size, centred on its node.
    static std::unique_ptr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial material = kDefaultPhysicsMaterial,
                                                      float borderWidth = 1.0f);

    Size size() const { return size_; }
    const PhysicsMaterial& material() const { return material_; }
    float borderWidth() const { return borderWidth_; }
    bool isDynamic() const { return false; }

private:
    PhysicsBody(Size size, PhysicsMaterial material, float borderWidth)
        : size_(size), material_(material), borderWidth_(borderWidth) {}

    Size size_;
    PhysicsMaterial material_;
    float borderWidth_;
};

// What a contact listener would be given.
class PhysicsContact {};

class PhysicsWorld {
public:
    // Node and body are not owned; the node owns its body.
    void addBody(Node* node, PhysicsBody* body) { bodies_.push_back({node, body}); }
    void removeBodiesOf(const Node* node);
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    struct Attached {
        Node* node;
        PhysicsBody* body;
    };
    std::vector<Attached> bodies_;
};

}  // namespace eng
