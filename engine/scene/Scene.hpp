// The root of what is on screen; a layer is a full-screen node that screens derive from.
#pragma once

#include "engine/scene/Node.hpp"

#include <memory>

namespace eng {

class PhysicsWorld;

// Scenes and layers cover the design area and are placed by their bottom-left corner.
class Layer : public Node {
public:
    Layer();
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    // Screens override this for their set-up; false means the screen is not created.
    virtual bool init() { return true; }
};

class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    static std::unique_ptr<Scene> createWithPhysics();

    // Null for scenes made without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }
    PhysicsWorld* physicsWorldForBodies() const override { return physicsWorld_.get(); }

    // The name the trace gives this scene: its own screen name, else its first child's.
    std::string traceName() const;

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace eng
