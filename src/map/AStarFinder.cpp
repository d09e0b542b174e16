#include "map/AStarFinder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "map/NodeType.h"
#include "map/StaticGrid.h"

namespace regolith {

namespace {

constexpr float kDiagonalStep = 1.4142135f;

struct EuclideanEstimate {
    float operator()(int dx, int dy) const { return Heuristic::Euclidean(dx, dy); }
};

struct AnyEstimate {
    Heuristic::Function function;
    float operator()(int dx, int dy) const { return function(dx, dy); }
};

// Open-list ids of the nodes: their place in the grid, x-major.
struct StaticGridIds {
    StaticGrid& grid;
    static constexpr bool kChecksWalkable = false;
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
};

// The game's grid with its walls read from a byte per cell, which stays in cache where the
// nodes would not, so that only the nodes the search may step to are read. A cell may call
// walkable a node that no longer is (a wall placed since the rooms were built): the search asks
// the node itself before it steps there, as it reads the node then anyway.
struct CellGridIds : StaticGridIds {
    AStarFinder::WalkableCells walkable;
    static constexpr bool kChecksWalkable = true;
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
    // A node just opened is often the next one expanded, and the one after that is among its
    // neighbours: the nodes both expansions will read, two steps ahead.
    void Prefetch(const Node& node) const {
        Node* first[8];
        const int count = Neighbors(node, DiagonalMovement::Always, first);
        for (int i = 0; i < count; ++i) {
            __builtin_prefetch(first[i]);
            Node* second[8];
            const int more = Neighbors(*first[i], DiagonalMovement::Always, second);
            for (int j = 0; j < more; ++j) {
                __builtin_prefetch(second[j]);
            }
        }
    }
};

struct AnyGridIds {
    BaseGrid& grid;
    static constexpr bool kChecksWalkable = false;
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

        const int count = ids.Neighbors(*node, diagonal, neighbors);
        for (int i = 0; i < count; ++i) {
            Node* next = neighbors[i];
            if (next->isClosed) {
                continue;
            }
            if constexpr (Ids::kChecksWalkable) {
                if (!next->walkable) {
                    continue;
                }
            }
            const float step = (next->x == node->x || next->y == node->y) ? 1.0f : kDiagonalStep;
            const float ng = node->startToCurNodeLen + step;
            if (next->isOpened && !(ng < next->startToCurNodeLen)) {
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
            next->heuristicStartToEndLen = next->startToCurNodeLen + next->heuristic_;
            next->parent = node;
            if (next->isOpened) {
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
