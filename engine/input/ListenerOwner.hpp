// What the dispatcher knows of the node a listener belongs to, so that input needs nothing of the
// scene graph: whether it takes input now, and where it is drawn under the running scene.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace eng {

class ListenerOwner {
public:
    // The listeners of an owner that is not running are skipped.
    virtual bool isRunning() const = 0;

protected:
    ~ListenerOwner() = default;
};

// By global z-order, then in tree order; touches go to the front-most first.
struct DrawRank {
    float globalZ = 0.0f;
    std::size_t sequence = 0;
};
using DrawRanks = std::unordered_map<const ListenerOwner*, DrawRank>;

}  // namespace eng
