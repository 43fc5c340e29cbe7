/*
 * Sizes layers and scenes to the director's window, adds an optional physics world and picks a
 * scene's trace name.
 */
#include "engine/scene/Scene.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Director.hpp"

namespace eng {
namespace {

void coverDesignArea(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    const Director* director = Director::current();
    // Without a current director the size falls back to 960 by 640.
    node.setContentSize(director ? director->getWinSize() : Size{960.0f, 640.0f});
}

}  // namespace

Layer::Layer() { coverDesignArea(*this); }

Scene::Scene() { coverDesignArea(*this); }

Scene::~Scene() = default;

std::unique_ptr<Scene> Scene::createWithPhysics() {
    auto scene = std::make_unique<Scene>();
    scene->physicsWorld_ = std::make_unique<PhysicsWorld>();
    return scene;
}

std::string Scene::traceName() const {
    if (!screenName().empty()) return screenName();
    // Only direct children are searched; after them come the node name and then "Scene", so the
    // result is never empty.
    for (const Node* child : getChildren())
        if (!child->screenName().empty()) return child->screenName();
    return getName().empty() ? "Scene" : getName();
}

}  // namespace eng
