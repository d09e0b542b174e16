/*
 * Integer cell and rectangle values for the grid, compared member by member, with a hash that lets
 * cells key unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>

namespace regolith {

// A cell of the path-finding grid.
struct GridPos {
    int x = 0;
    int y = 0;

    constexpr GridPos() = default;
    constexpr GridPos(int px, int py) : x(px), y(py) {}

    GridPos& Set(int px, int py) {
        x = px;
        y = py;
        return *this;
    }

    friend constexpr bool operator==(const GridPos&, const GridPos&) = default;
};

struct GridRect {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    friend constexpr bool operator==(const GridRect&, const GridRect&) = default;
};

}  // namespace regolith

template <>
struct std::hash<regolith::GridPos> {
    std::size_t operator()(const regolith::GridPos& p) const noexcept {
        // Mirrored cells share a hash, (3, 5) and (5, 3) both giving 6, so containers rely on
        // operator== to tell them apart.
        return static_cast<std::size_t>(static_cast<unsigned>(p.x ^ p.y));
    }
};
