#pragma once

#include <cstddef>
#include <vector>

#include "map/BaseGrid.h"

namespace regolith {

// A fixed width x height grid whose nodes live in one array, x-major: node (x, y) is element
// x * height + y, the order in which the map is built.
class StaticGrid final : public BaseGrid {
public:
    // Nodes keep the row length in 16 bits.
    static constexpr int kMaxSide = 65535;

    // Sizes are clamped to 0 .. kMaxSide. Every node starts unwalkable.
    StaticGrid(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    bool IsInside(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    Node* GetNodeAt(int x, int y) override { return IsInside(x, y) ? &m_nodes[Index(x, y)] : nullptr; }
    const Node* GetNodeAt(int x, int y) const { return IsInside(x, y) ? &m_nodes[Index(x, y)] : nullptr; }
    bool IsWalkableAt(int x, int y) const override { return IsInside(x, y) && m_nodes[Index(x, y)].walkable; }
    // False (and nothing changes) outside the grid.
    bool SetWalkableAt(int x, int y, bool walkable) override;
    Node* GetNodeAt(GridPos pos) override { return GetNodeAt(pos.x, pos.y); }
    bool IsWalkableAt(GridPos pos) const override { return IsWalkableAt(pos.x, pos.y); }
    bool SetWalkableAt(GridPos pos, bool walkable) override { return SetWalkableAt(pos.x, pos.y, walkable); }
    void Reset() override;

    // Position of a node of this grid in the node array.
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }
    std::size_t nodeCount() const { return m_nodes.size(); }
    // True when the node is one of this grid's own.
    bool Owns(const Node* node) const {
        return node != nullptr && IsInside(node->x, node->y) && &m_nodes[Index(node->x, node->y)] == node;
    }

    // BaseGrid::GetNeighbors for a node of this grid, without branches on walkability (the
    // walls of a maze make those unpredictable). Fills out (room for 8), returns the count.
    int CollectWalkableNeighbors(const Node& node, DiagonalMovement diagonalMovement, Node** out);

    // Stores the node's in-map 8-neighbourhood as its cached neighbour list. False (and nothing
    // changes) for a node that is not this grid's.
    bool CacheNeighbors(Node& node);

    std::vector<Node> m_nodes;

private:
    int width_;
    int height_;
};

inline int StaticGrid::CollectWalkableNeighbors(const Node& node, DiagonalMovement diagonalMovement,
                                                Node** out) {
    const int x = node.x;
    const int y = node.y;
    Node* const c = &m_nodes[Index(x, y)];
    const std::ptrdiff_t h = height_;
    const bool left = x > 0;
    const bool right = x + 1 < width_;
    const bool down = y > 0;
    const bool up = y + 1 < height_;
    // A cell off the grid reads the node itself and is masked out.
    const auto at = [c](bool inside, std::ptrdiff_t offset) { return c + (inside ? offset : 0); };
    Node* const n0 = at(down, -1);
    Node* const n1 = at(right, h);
    Node* const n2 = at(up, 1);
    Node* const n3 = at(left, -h);
    const bool s0 = down & n0->walkable;
    const bool s1 = right & n1->walkable;
    const bool s2 = up & n2->walkable;
    const bool s3 = left & n3->walkable;
    int count = 0;
    out[count] = n0;
    count += s0;
    out[count] = n1;
    count += s1;
    out[count] = n2;
    count += s2;
    out[count] = n3;
    count += s3;

    bool a0 = true;
    bool a1 = true;
    bool a2 = true;
    bool a3 = true;
    switch (diagonalMovement) {
        case DiagonalMovement::Always:
            break;
        case DiagonalMovement::Never:
            return count;
        case DiagonalMovement::OnlyWhenNoObstacles:
            a0 = s3 & s0;
            a1 = s0 & s1;
            a2 = s1 & s2;
            a3 = s2 & s3;
            break;
        case DiagonalMovement::IfAtLeastOneWalkable:
            a0 = s3 | s0;
            a1 = s0 | s1;
            a2 = s1 | s2;
            a3 = s2 | s3;
            break;
        default:
            return count;
    }
    Node* const d0 = at(left & down, -h - 1);
    Node* const d1 = at(right & down, h - 1);
    Node* const d2 = at(right & up, h + 1);
    Node* const d3 = at(left & up, -h + 1);
    out[count] = d0;
    count += a0 & left & down & d0->walkable;
    out[count] = d1;
    count += a1 & right & down & d1->walkable;
    out[count] = d2;
    count += a2 & right & up & d2->walkable;
    out[count] = d3;
    count += a3 & left & up & d3->walkable;
    return count;
}

}  // namespace regolith
