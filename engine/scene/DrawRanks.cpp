/*
 * Numbers a subtree's nodes in the order Node::visit draws them, paired with their effective
 * global z. One recursive walk fills the map, and its growing size serves as the running number.
 */
#include "engine/scene/DrawRanks.hpp"

#include "engine/scene/Node.hpp"

namespace eng {
namespace {

void rankNodes(const Node& node, float inheritedZ, DrawRanks& ranks) {
    const float z = node.ownGlobalZOrder().value_or(inheritedZ);
    const auto& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankNodes(*children[i], z, ranks);
    // Children with negative z are ranked before the node, the others after it.
    ranks[&node] = {z, ranks.size()};
    for (; i < children.size(); ++i) rankNodes(*children[i], z, ranks);
}

}  // namespace

DrawRanks drawRanksUnder(const Node* root) {
    DrawRanks ranks;
    if (root) rankNodes(*root, 0.0f, ranks);
    return ranks;
}

}  // namespace eng
