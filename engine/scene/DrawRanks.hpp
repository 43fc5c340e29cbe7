// The draw order of a scene's nodes, as the dispatcher asks touch listeners in it.
#pragma once

#include "engine/input/ListenerOwner.hpp"

namespace eng {

class Node;

// Every node under root (root included) by global z-order, then tree order; empty for no root.
DrawRanks drawRanksUnder(const Node* root);

}  // namespace eng
