/*
 * Fills the node array of a fixed grid and guards changes to it: a coordinate off the map or a
 * node of another grid yields false and changes nothing.
 */
#include "map/StaticGrid.h"

#include <algorithm>

namespace regolith {

StaticGrid::StaticGrid(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)) {
    m_gridRect = GridRect{0, 0, width_ - 1, height_ - 1};
    m_nodes.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int x = 0; x < width_; ++x) {
        // With y innermost, in a map of height 4 node (2, 1) lands at 2 * 4 + 1 = 9, where Index
        // looks for it.
        for (int y = 0; y < height_; ++y) {
            m_nodes.emplace_back(x, y);
        }
    }
}

bool StaticGrid::SetWalkableAt(int x, int y, bool walkable) {
    Node* node = GetNodeAt(x, y);
    if (node == nullptr) {
        return false;
    }
    node->walkable = walkable;
    return true;
}

void StaticGrid::Reset() {
    // Touches just the nodes in closedList, so the cost follows that list, not the map size.
    for (Node* node : closedList) {
        node->Reset();
    }
    closedList.clear();
}

bool StaticGrid::CacheNeighbors(Node& node) {
    if (!Owns(&node)) {
        return false;
    }
    node.CacheNeighbors(width_, height_);
    return true;
}

}  // namespace regolith
