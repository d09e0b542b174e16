#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/AStarParam.h"
#include "map/GridPos.h"
#include "map/NodeHeap.h"

namespace regolith {

// A* over a grid. The estimate of a node is computed once per search (weighted by its surface
// when asked) and an open node whose cost drops keeps its place in the open list, so with
// weights the search prefers detours around heavy ground over the shortest path.
class AStarFinder {
public:
    // Start to end, both included; empty when there is no path or when the start or the end is
    // not a node of the request's grid.
    std::vector<GridPos> FindPath(AStarParam& param, bool considerWeight);

    // Walkability of a StaticGrid as a byte per cell, x-major with a border of zero cells:
    // cell (x + 1) * stride + y + 1 for node (x, y), stride = height + 2. It may call walkable a
    // node that is not (the node itself is asked then) but must not miss a walkable one.
    struct WalkableCells {
        const std::uint8_t* cells = nullptr;
        int stride = 0;
    };
    // The same search, reading walls from the cells instead of the nodes: the same path.
    std::vector<GridPos> FindPath(AStarParam& param, bool considerWeight, WalkableCells walkable);
    // Bytes of the open list kept between searches.
    std::size_t MemoryUse() const { return openList_.MemoryUse(); }

private:
    template <class Grid, class Ids, class Estimate>
    std::vector<GridPos> Search(Grid& grid, const Ids& ids, AStarParam& param, bool considerWeight,
                                Estimate estimate);

    NodeHeap openList_;
};

}  // namespace regolith
