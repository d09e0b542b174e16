/*
 * Runs the shared neighbour collection through the virtual grid calls and returns its result as a
 * vector.
 */
#include "map/BaseGrid.h"

namespace regolith {

std::vector<Node*> BaseGrid::GetNeighbors(const Node& node, DiagonalMovement diagonalMovement) {
    Node* found[8];
    const int count = CollectNeighbors(*this, node, diagonalMovement, found);
    return std::vector<Node*>(found, found + count);
}

}  // namespace regolith
