#include "map/AStarFinder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "map/NodeType.h"
#include "map/StaticGrid.h"

namespace regolith {

namespace {

constexpr float kDiagonalStep = 1.4142135f;

// Heuristic::Euclidean, with the square root taken in one instruction: std::sqrt keeps a call
// to the library for the errno of a negative argument, which a sum of squares never is. Both
// round the same, so the estimates are the same to the bit.
struct EuclideanEstimate {
    float operator()(int dx, int dy) const {
#if defined(__SSE__)
        const float fx = static_cast<float>(dx);
        const float fy = static_cast<float>(dy);
        return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(fx * fx + fy * fy)));
#else
        return Heuristic::Euclidean(dx, dy);
#endif
    }
};

struct AnyEstimate {
    Heuristic::Function function;
    float operator()(int dx, int dy) const { return function(dx, dy); }
};

// The neighbours of the list that a search may still step to (not closed), with their step
// costs, compacted without a branch per neighbour.
int OpenOf(Node* const* neighbors, int found, const Node& node, Node** out, float* cost) {
    const float costs[2] = {kDiagonalStep, 1.0f};
    int count = 0;
    for (int i = 0; i < found; ++i) {
        Node* const next = neighbors[i];
        out[count] = next;
        cost[count] = costs[(next->x == node.x) | (next->y == node.y)];
        count += static_cast<int>(!next->isClosed);
    }
    return count;
}

// Open-list ids of the nodes: their place in the grid, x-major.
struct StaticGridIds {
    StaticGrid& grid;
    std::size_t count() const { return grid.nodeCount(); }
    std::uint32_t Id(const Node& node) const {
        return static_cast<std::uint32_t>(grid.Index(node.x, node.y));
    }
    Node* At(std::uint32_t id) const { return &grid.m_nodes[id]; }
    // The rows around a node that its expansion will read: a node just opened is often the next
    // one expanded, and its rows lie a whole map column apart.
    void Prefetch(const Node& node) const {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(&node);
        const std::uintptr_t row = static_cast<std::uintptr_t>(grid.height()) * sizeof(Node);
        for (const std::uintptr_t r : {at - row, at, at + row}) {
            __builtin_prefetch(reinterpret_cast<const void*>(r - sizeof(Node)));
            __builtin_prefetch(reinterpret_cast<const void*>(r + 2 * sizeof(Node) - 1));
        }
    }
    int Neighbors(const Node& node, DiagonalMovement mode, Node** out) const {
        return grid.CollectWalkableNeighbors(node, mode, out);
    }
    int Open(const Node& node, DiagonalMovement mode, Node** out, float* cost) const {
        Node* found[8];
        return OpenOf(found, Neighbors(node, mode, found), node, out, cost);
    }
};

// The game's grid with its walls read from a byte per cell, which stays in cache where the
// nodes would not, so that only the nodes the search may step to are read. A cell may call
// walkable a node that no longer is (a wall placed since the rooms were built): the search asks
// the node itself before it steps there, as it reads the node then anyway.
struct CellGridIds : StaticGridIds {
    AStarFinder::WalkableCells walkable;
    // Only with DiagonalMovement::Always (the cells cannot tell the other rules about walls
    // that only the nodes know).
    int Neighbors(const Node& node, DiagonalMovement, Node** out) const {
        const std::ptrdiff_t s = walkable.stride;
        const std::ptrdiff_t h = grid.height();
        const std::uint8_t* const c = walkable.cells + (node.x + 1) * s + node.y + 1;
        Node* const n = &grid.m_nodes[grid.Index(node.x, node.y)];
        // Cells off the grid are border cells, always zero, so no bounds are tested.
        int count = 0;
        out[count] = n - 1;
        count += c[-1];
        out[count] = n + h;
        count += c[s];
        out[count] = n + 1;
        count += c[1];
        out[count] = n - h;
        count += c[-s];
        out[count] = n - h - 1;
        count += c[-s - 1];
        out[count] = n + h - 1;
        count += c[s - 1];
        out[count] = n + h + 1;
        count += c[s + 1];
        out[count] = n - h + 1;
        count += c[-s + 1];
        return count;
    }
    // The neighbours a search may still step to (walkable, not closed) with their step costs,
    // in GetNeighbors order. All eight cells are looked at, each without a branch: which cells
    // are open and which nodes closed follows the walls and the way the search came, which no
    // branch predictor can guess. A wall cell reads the node itself, which is closed.
    int Open(const Node& node, DiagonalMovement, Node** out, float* cost) const {
        const std::ptrdiff_t s = walkable.stride;
        const std::ptrdiff_t h = grid.height();
        const std::uint8_t* const c = walkable.cells + (node.x + 1) * s + node.y + 1;
        Node* const n = &grid.m_nodes[grid.Index(node.x, node.y)];
        const std::ptrdiff_t cellStep[8] = {-1, s, 1, -s, -s - 1, s - 1, s + 1, -s + 1};
        const std::ptrdiff_t nodeStep[8] = {-1, h, 1, -h, -h - 1, h - 1, h + 1, -h + 1};
        int count = 0;
        for (int k = 0; k < 8; ++k) {
            // Cells are 0 or 1: the mask keeps the step or makes it 0, with no branch.
            Node* const next = n + (nodeStep[k] & -static_cast<std::ptrdiff_t>(c[cellStep[k]]));
            out[count] = next;
            cost[count] = k < 4 ? 1.0f : kDiagonalStep;
            count += static_cast<int>(next->walkable & !next->isClosed);
        }
        return count;
    }
    // A node just opened is often the next one expanded: the nodes its expansion will read.
    void Prefetch(const Node& node) const {
        Node* next[8];
        const int count = Neighbors(node, DiagonalMovement::Always, next);
        for (int i = 0; i < count; ++i) {
            __builtin_prefetch(next[i]);
        }
    }
};

struct AnyGridIds {
    BaseGrid& grid;
    int height = grid.height();
    std::size_t count() const {
        return static_cast<std::size_t>(grid.width()) * static_cast<std::size_t>(height);
    }
    std::uint32_t Id(const Node& node) const { return static_cast<std::uint32_t>(node.x * height + node.y); }
    Node* At(std::uint32_t id) const {
        return grid.GetNodeAt(static_cast<int>(id) / height, static_cast<int>(id) % height);
    }
    void Prefetch(const Node&) const {}
    int Neighbors(const Node& node, DiagonalMovement mode, Node** out) const {
        return BaseGrid::CollectNeighbors(grid, node, mode, out);
    }
    int Open(const Node& node, DiagonalMovement mode, Node** out, float* cost) const {
        Node* found[8];
        return OpenOf(found, Neighbors(node, mode, found), node, out, cost);
    }
};

}  // namespace

std::vector<GridPos> AStarFinder::FindPath(AStarParam& param, bool considerWeight) {
    BaseGrid* grid = param.m_searchGrid;
    Node* start = param.m_startNode;
    Node* end = param.m_endNode;
    if (grid == nullptr || start == nullptr || end == nullptr ||
        grid->GetNodeAt(start->x, start->y) != start || grid->GetNodeAt(end->x, end->y) != end) {
        return {};
    }
    // The game's grid and estimate get a search with both inlined.
    if (auto* staticGrid = dynamic_cast<StaticGrid*>(grid)) {
        const StaticGridIds ids{*staticGrid};
        if (param.m_heuristic == &Heuristic::Euclidean) {
            return Search(*staticGrid, ids, param, considerWeight, EuclideanEstimate{});
        }
        return Search(*staticGrid, ids, param, considerWeight, AnyEstimate{param.m_heuristic});
    }
    return Search(*grid, AnyGridIds{*grid}, param, considerWeight, AnyEstimate{param.m_heuristic});
}

std::vector<GridPos> AStarFinder::FindPath(AStarParam& param, bool considerWeight, WalkableCells walkable) {
    auto* grid = dynamic_cast<StaticGrid*>(param.m_searchGrid);
    Node* start = param.m_startNode;
    Node* end = param.m_endNode;
    // The cells cannot tell the diagonal rules about walls the nodes know.
    if (grid == nullptr || walkable.cells == nullptr || walkable.stride != grid->height() + 2 ||
        param.DiagonalMovement != regolith::DiagonalMovement::Always) {
        return FindPath(param, considerWeight);
    }
    if (!grid->Owns(start) || !grid->Owns(end)) {
        return {};
    }
    const CellGridIds ids{{*grid}, walkable};
    if (param.m_heuristic == &Heuristic::Euclidean) {
        return Search(*grid, ids, param, considerWeight, EuclideanEstimate{});
    }
    return Search(*grid, ids, param, considerWeight, AnyEstimate{param.m_heuristic});
}

template <class Grid, class Ids, class Estimate>
std::vector<GridPos> AStarFinder::Search(Grid& grid, const Ids& ids, AStarParam& param, bool considerWeight,
                                         Estimate estimate) {
    Node* const start = param.m_startNode;
    Node* const end = param.m_endNode;
    const int endX = end->x;
    const int endY = end->y;
    const float weight = param.Weight;
    const regolith::DiagonalMovement diagonal = param.DiagonalMovement;

    openList_.Reset(ids.count());
    start->heuristicStartToEndLen = 0.0f;
    start->startToCurNodeLen = 0.0f;
    openList_.Push(ids.Id(*start), 0.0f);
    start->isOpened = true;
    // Every other node enters the closed list when it is first opened; each appears once.
    grid.addToClosed(*start);

    Node* neighbors[8];
    while (!openList_.empty()) {
        Node* node = ids.At(openList_.PopMin());
        node->isClosed = true;
        if (node->x == endX && node->y == endY) {
            return Node::Backtrace(end);
        }

        float costs[8];
        const int count = ids.Open(*node, diagonal, neighbors, costs);
        const float g = node->startToCurNodeLen;
        for (int i = 0; i < count; ++i) {
            Node* next = neighbors[i];
            const float ng = g + costs[i];
            const bool wasOpened = next->isOpened;
            if (wasOpened && !(ng < next->startToCurNodeLen)) {
                continue;
            }
            next->startToCurNodeLen = ng;
            if (std::isnan(next->heuristic_)) {
                const float h = estimate(std::abs(next->x - endX), std::abs(next->y - endY));
                if (considerWeight) {
                    const float w =
                        next->nodeType != nullptr ? static_cast<float>(next->nodeType->weight) : 1.0f;
                    next->heuristic_ = weight * w * h;
                } else {
                    next->heuristic_ = weight * h;
                }
            }
            next->heuristicStartToEndLen = ng + next->heuristic_;
            next->parent = node;
            if (wasOpened) {
                openList_.KeyChanged(ids.Id(*next), next->heuristicStartToEndLen);
            } else {
                openList_.Push(ids.Id(*next), next->heuristicStartToEndLen);
                ids.Prefetch(*next);
                next->isOpened = true;
                grid.addToClosed(*next);
            }
        }
    }
    return {};
}

}  // namespace regolith
