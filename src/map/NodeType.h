#pragma once

#include <vector>

#include "map/Node.h"
#include "platform/Color.h"

namespace regolith {

struct Tile;
class Tilemap;

// One terrain surface, shared by every node that shows it.
struct NodeType {
    Node::NodeSurfaceName nodeSurfaceName = Node::NodeSurfaceName::simpleMoonGround;
    Node::NodeSurfaceType nodeSurfaceType = Node::NodeSurfaceType::simple;
    float speedChanger = 0.0f;
    const Tile* tile = nullptr;
    // The painter draws a random variant from this list (a link to its owner's list).
    const std::vector<const Tile*>* tilesList = nullptr;
    Tilemap* tilemap = nullptr;
    // Path cost weight of the estimate for units that weigh terrain.
    int weight = 1;
    // Minimap colour.
    Color32 surfaceColor;
};

}  // namespace regolith
