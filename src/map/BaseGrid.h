#pragma once

#include <vector>

#include "map/DiagonalMovement.h"
#include "map/GridPos.h"
#include "map/Node.h"

namespace regolith {

// A grid of nodes for the path search.
class BaseGrid {
public:
    BaseGrid() = default;
    BaseGrid(const BaseGrid&) = delete;
    BaseGrid& operator=(const BaseGrid&) = delete;
    virtual ~BaseGrid() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Null outside the grid.
    virtual Node* GetNodeAt(int x, int y) = 0;
    // False outside the grid.
    virtual bool IsWalkableAt(int x, int y) const = 0;
    virtual bool SetWalkableAt(int x, int y, bool walkable) = 0;
    virtual Node* GetNodeAt(GridPos pos) = 0;
    virtual bool IsWalkableAt(GridPos pos) const = 0;
    virtual bool SetWalkableAt(GridPos pos, bool walkable) = 0;
    // Clears the search fields of the nodes the last search touched, and only those.
    virtual void Reset() = 0;

    // The walkable neighbours a search may step to, in the order the search expands them.
    std::vector<Node*> GetNeighbors(const Node& node, DiagonalMovement diagonalMovement);
    void addToClosed(Node& node) { closedList.push_back(&node); }

    // Fills out (room for 8) and returns the count; shared with the search, which calls it on
    // the concrete grid type so that the walkability tests inline.
    template <class Grid>
    static int CollectNeighbors(Grid& grid, const Node& node, DiagonalMovement diagonalMovement, Node** out);

    // Every node whose search fields the last search changed, each once.
    std::vector<Node*> closedList;
    GridRect m_gridRect;
};

template <class Grid>
int BaseGrid::CollectNeighbors(Grid& grid, const Node& node, DiagonalMovement diagonalMovement, Node** out) {
    const int x = node.x;
    const int y = node.y;
    int count = 0;
    const bool s0 = grid.IsWalkableAt(x, y - 1);
    const bool s1 = grid.IsWalkableAt(x + 1, y);
    const bool s2 = grid.IsWalkableAt(x, y + 1);
    const bool s3 = grid.IsWalkableAt(x - 1, y);
    if (s0) {
        out[count++] = grid.GetNodeAt(x, y - 1);
    }
    if (s1) {
        out[count++] = grid.GetNodeAt(x + 1, y);
    }
    if (s2) {
        out[count++] = grid.GetNodeAt(x, y + 1);
    }
    if (s3) {
        out[count++] = grid.GetNodeAt(x - 1, y);
    }

    bool d0 = false;
    bool d1 = false;
    bool d2 = false;
    bool d3 = false;
    switch (diagonalMovement) {
        case DiagonalMovement::Always:
            d0 = d1 = d2 = d3 = true;
            break;
        case DiagonalMovement::Never:
            return count;
        case DiagonalMovement::OnlyWhenNoObstacles:
            d0 = s3 && s0;
            d1 = s0 && s1;
            d2 = s1 && s2;
            d3 = s2 && s3;
            break;
        case DiagonalMovement::IfAtLeastOneWalkable:
            d0 = s3 || s0;
            d1 = s0 || s1;
            d2 = s1 || s2;
            d3 = s2 || s3;
            break;
        default:
            return count;
    }
    if (d0 && grid.IsWalkableAt(x - 1, y - 1)) {
        out[count++] = grid.GetNodeAt(x - 1, y - 1);
    }
    if (d1 && grid.IsWalkableAt(x + 1, y - 1)) {
        out[count++] = grid.GetNodeAt(x + 1, y - 1);
    }
    if (d2 && grid.IsWalkableAt(x + 1, y + 1)) {
        out[count++] = grid.GetNodeAt(x + 1, y + 1);
    }
    if (d3 && grid.IsWalkableAt(x - 1, y + 1)) {
        out[count++] = grid.GetNodeAt(x - 1, y + 1);
    }
    return count;
}

}  // namespace regolith
