// Finds the node a script's @path names in the running scene.
#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>

namespace eng {
class Node;
}

namespace host {

// Each name of the path, separated by '/', is searched depth-first below the previous match;
// the first match wins. A plain name matches a node's name; a name ending in a picture
// extension (home.png) matches a visible sprite drawn from a picture of that file name, searched
// in drawing order and never inside hidden nodes.
const eng::Node* findByPath(const eng::Node& root, const std::string& path);

// The centre of the node's content rectangle carried into world space.
eng::Vec2 worldCentreOf(const eng::Node& node);

}  // namespace host
