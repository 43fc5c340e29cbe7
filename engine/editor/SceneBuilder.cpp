/*
 * Walks a parsed scene description depth first and makes a node for each entry, then sets its
 * properties and attaches its children. An instance entry is replaced by the whole tree of the
 * file it names, built by the same recursion. openFiles_ tracks the chain of files being built, to
 * stop cycles and deep nesting. A failure returns null up the recursion, and each level adds its
 * part of the place to the fault.
 */
#include "engine/editor/SceneBuilder.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>

namespace eng::detail {

std::unique_ptr<Node> SceneBuilder::build(const SceneDescription& scene, std::string& error) {
    // Starts the chain afresh, so an instance of the outermost scene itself is found as a cycle.
    openFiles_.assign(1, &scene);
    Fault fault;
    std::unique_ptr<Node> root = buildNode(scene.root, fault);
    if (!root) error = "root" + fault.where + ": " + fault.message;
    return root;
}

std::unique_ptr<Node> SceneBuilder::buildNode(const SceneNodeDescription& description, Fault& fault) {
    std::unique_ptr<Node> node = makeNode(description, fault);
    if (!node) return nullptr;
    applyProperties(description, *node);
    for (std::size_t i = 0; i < description.children.size(); ++i) {
        std::unique_ptr<Node> child = buildNode(description.children[i], fault);
        if (!child) {
            // Prepended while unwinding, so the outermost index comes first: ".children[0]"
            // becomes ".children[2].children[0]" one level up.
            fault.where = ".children[" + std::to_string(i) + "]" + fault.where;
            return nullptr;
        }
        // Read before the child is moved into addChild.
        const int z = child->getLocalZOrder();
        node->addChild(std::move(child), z);
    }
    return node;
}

std::unique_ptr<Node> SceneBuilder::makeNode(const SceneNodeDescription& description, Fault& fault) {
    switch (description.kind) {
        case SceneNodeKind::Sprite:
            return Sprite::createWithTexture(picture(description.file), description.textureRect);
        case SceneNodeKind::Particle:
            // A missing particle file leaves a plain node in its place (the particles say why).
            if (std::unique_ptr<Node> particles = ParticleSystem::create(description.file)) return particles;
            return Node::create();
        case SceneNodeKind::File: return makeInstance(description.file, fault);
        case SceneNodeKind::Node:
        case SceneNodeKind::Bone: break;
    }
    return Node::create();
}

std::unique_ptr<Node> SceneBuilder::makeInstance(const std::string& file, Fault& fault) {
    std::shared_ptr<const SceneDescription> scene = loader_(file, fault.message);
    if (!scene) return nullptr;
    // Files are compared by the address of their description, so the loader must return the same
    // object for a file that is still being built.
    if (std::find(openFiles_.begin(), openFiles_.end(), scene.get()) != openFiles_.end()) {
        fault.message = "the instance of '" + file + "' makes a cycle";
        return nullptr;
    }
    // The outermost file counts as one, so with a limit of 8 seven instances can nest below it.
    if (openFiles_.size() >= kMaxInstanceDepth) {
        fault.message = "instances nested more than " + std::to_string(kMaxInstanceDepth) + " files deep";
        return nullptr;
    }
    openFiles_.push_back(scene.get());
    // A fresh fault keeps the place inside the instanced file apart from the place in the outer
    // one. The message then reads like "in 'b': root.children[0]: ...".
    Fault inner;
    std::unique_ptr<Node> root = buildNode(scene->root, inner);
    openFiles_.pop_back();
    if (!root) fault.message = "in '" + file + "': root" + inner.where + ": " + inner.message;
    return root;
}

std::shared_ptr<Texture> SceneBuilder::picture(const std::string& file) {
    auto [entry, isNew] = pictures_.try_emplace(file);
    // A picture that cannot be loaded leaves empty sprites; the cache says why, once.
    if (isNew) {
        TextureCache* cache = TextureCache::current();
        // A null is remembered as well, so a failed picture is not requested again by this
        // builder.
        entry->second = cache ? cache->addImage(file) : nullptr;
    }
    return entry->second;
}

// For an instance this runs after the file's own root was set up, so properties given on the
// instance entry override those of that root.
void SceneBuilder::applyProperties(const SceneNodeDescription& description, Node& node) {
    if (!description.name.empty()) node.setName(description.name);
    if (description.contentSize) node.setContentSize(*description.contentSize);
    if (description.anchor) node.setAnchorPoint(*description.anchor);
    if (description.position) node.setPosition(*description.position);
    if (description.scale) node.setScale(description.scale->x, description.scale->y);
    if (description.rotation) node.setRotation(*description.rotation);
    if (description.visible) node.setVisible(*description.visible);
    if (description.opacity) node.setOpacity(*description.opacity);
    if (description.color) node.setColor(*description.color);
    if (description.localZOrder) node.setLocalZOrder(*description.localZOrder);
    if (description.globalZOrder) node.setGlobalZOrder(*description.globalZOrder);
    if (description.tag) node.setTag(*description.tag);
}

}  // namespace eng::detail
