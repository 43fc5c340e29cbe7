// Removed nodes wait here until the end of the frame, so nothing is freed under a caller's feet.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Node;

class NodeGraveyard {
public:
    NodeGraveyard();
    ~NodeGraveyard();
    NodeGraveyard(const NodeGraveyard&) = delete;
    NodeGraveyard& operator=(const NodeGraveyard&) = delete;

    // Without a graveyard (no engine) the node is destroyed at once.
    static void bury(std::unique_ptr<Node> node);
    // Destroys everything buried so far, including what destructors bury meanwhile.
    void flush();

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace eng
