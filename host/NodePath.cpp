/*
 * Follows a path through the scene by narrowing the search: each name is looked up below the node
 * that the name before it matched. Picture file names go to a walk over visible sprites, other
 * names to the engine's own search by node name. A name without a match ends the search with null;
 * no other match of an earlier name is tried.
 */
#include "host/NodePath.hpp"

#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {
namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Case does not matter, so HOME.PNG counts, but a bare ".png" is treated as a node name.
bool isPictureName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<std::string, 3> extensions = {".png", ".jpg", ".jpeg"};
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
        return lower.size() > extension.size() && endsWith(lower, extension);
    });
}

bool isDrawnFrom(const eng::Node& node, const std::string& picture) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
    if (!sprite || !sprite->getTexture()) return false;
    const std::string& path = sprite->getTexture()->path();
    // The added slash lets home.png match ui/home.png but not ui/myhome.png.
    return path == picture || endsWith(path, "/" + picture);
}

// The node and its ancestors are all visible.
bool isShown(const eng::Node& node) {
    // firstDrawn checks visibility only from its starting node downwards, so hidden ancestors have
    // to be ruled out here.
    for (const eng::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The first sprite drawn from the picture in the node's visible subtree, the node included, in
// drawing order: children with a negative z-order before their parent, the others after it.
const eng::Node* firstDrawn(const eng::Node& node, const std::string& picture) {
    if (!node.isVisible()) return nullptr;
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // Relies on the children standing in z-order: with -2, -1, 0 and 3, this loop takes the first
    // two, and the loop after the node's own check goes on from the same i.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        if (const eng::Node* found = firstDrawn(*children[i], picture)) return found;
    if (isDrawnFrom(node, picture)) return &node;
    for (; i < children.size(); ++i)
        if (const eng::Node* found = firstDrawn(*children[i], picture)) return found;
    return nullptr;
}

// The starting node itself is not a candidate, so a.png/a.png needs a second such sprite below the
// first.
const eng::Node* findVisibleSprite(const eng::Node& below, const std::string& picture) {
    if (!isShown(below)) return nullptr;
    for (const eng::Node* child : below.getChildren())
        if (const eng::Node* found = firstDrawn(*child, picture)) return found;
    return nullptr;
}

const eng::Node* findName(const eng::Node& below, const std::string& name) {
    return isPictureName(name) ? findVisibleSprite(below, name) : below.findDescendant(name);
}

}  // namespace

const eng::Node* findByPath(const eng::Node& root, const std::string& path) {
    const eng::Node* current = &root;
    std::size_t begin = 0;
    while (current && begin <= path.size()) {
        // Without a further '/', find gives npos and min cuts it to the path's length; begin then
        // passes the length and the loop ends.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        // Empty names are skipped, so /a//b reads as a/b.
        if (!name.empty()) current = findName(*current, name);
        begin = end + 1;
    }
    // A path without names never leaves the root, which counts as no match.
    return current == &root ? nullptr : current;
}

eng::Vec2 worldCentreOf(const eng::Node& node) {
    return node.nodeToWorldTransform().apply(eng::Rect{eng::Vec2{}, node.getContentSize()}).center();
}

}  // namespace host
