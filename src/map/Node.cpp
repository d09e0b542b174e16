/*
 * Works out which of a node's eight neighbours lie on the map, and turns parent links into a path.
 */
#include "map/Node.h"

#include <algorithm>

namespace regolith {

// At 88 bytes, 512 x 512 nodes take 22 MiB.
static_assert(sizeof(Node) <= 88, "a node of a 512 map must stay within 88 bytes");

void Node::CacheNeighbors(int width, int height) {
    unsigned bits = 0;
    for (int k = 0; k < 8; ++k) {
        const int nx = x + kNeighborDx[static_cast<std::size_t>(k)];
        const int ny = y + kNeighborDy[static_cast<std::size_t>(k)];
        // Node (0, 0) of a larger grid keeps slots 4, 6 and 7.
        if (nx >= 0 && ny >= 0 && nx < width && ny < height) {
            bits |= 1u << k;
        }
    }
    neighborCache_.bits = static_cast<std::uint8_t>(bits);
    // Storage is x-major, so one step in x skips height nodes.
    neighborCache_.stride = static_cast<std::uint16_t>(height);
}

std::vector<GridPos> Node::Backtrace(const Node* node) {
    std::vector<GridPos> path;
    // Walks from end to start, hence the reversal; a null node gives an empty path.
    for (const Node* n = node; n != nullptr; n = n->parent) {
        path.emplace_back(n->x, n->y);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace regolith
