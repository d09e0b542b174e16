#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "map/GridPos.h"

namespace regolith {

struct NodeType;
class Chunk;
class BasicMapObject;
class FloorGodSkill;
class BasicUnit;

// One cell of the map. Nodes live in one contiguous array owned by the grid, so the cached
// neighbour list is kept as a bit set of the in-map 8-neighbourhood plus the row stride.
class Node {
public:
    enum class NodeSurfaceName : std::int32_t {
        simpleMoonGround = 0,
        darkMoonGround = 1,
        middleMoonGround = 2,
        lightMoonGround = 3,
        darkExploded = 4,
        lightExploded = 5,
        blackMoonGround = 6,
        slurmGround = 7,
        redMoonGround = 8,
        orangeMoonGround = 9,
        yellowMoonGround = 10,
        violetMoonGround = 11,
        humanBaseGround = 12,
        blueMoonGround = 13,
        redSandSimple = 14,
        redSandLight = 15,
        redSandMiddle = 16,
        redSandDark = 17,
        redSandBlack = 18,
    };

    enum class NodeSurfaceType : std::int32_t {
        simple = 0,
        light = 1,
        middle = 2,
        dark = 3,
        black = 4,
        regular = 5,
    };

    // Neighbour slots in cache order: dx = -1, 0, 1 (outer), dy = -1, 0, 1 (inner), self skipped.
    static constexpr std::array<int, 8> kNeighborDx{-1, -1, -1, 0, 0, 1, 1, 1};
    static constexpr std::array<int, 8> kNeighborDy{-1, 0, 1, -1, 1, -1, 0, 1};

    template <class N>
    class NeighborRange {
    public:
        class iterator {
        public:
            using value_type = N*;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(N* origin, unsigned bits, int stride) : origin_(origin), bits_(bits), stride_(stride) {}
            N* operator*() const {
                const int k = std::countr_zero(bits_);
                return origin_ + (kNeighborDx[k] * stride_ + kNeighborDy[k]);
            }
            iterator& operator++() {
                bits_ &= bits_ - 1;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++*this;
                return old;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.bits_ == b.bits_; }

        private:
            N* origin_ = nullptr;
            unsigned bits_ = 0;
            int stride_ = 0;
        };

        NeighborRange(N* origin, unsigned bits, int stride) : origin_(origin), bits_(bits), stride_(stride) {}
        iterator begin() const { return {origin_, bits_, stride_}; }
        iterator end() const { return {origin_, 0, stride_}; }
        std::size_t size() const { return static_cast<std::size_t>(std::popcount(bits_)); }
        bool empty() const { return bits_ == 0; }

    private:
        N* origin_;
        unsigned bits_;
        int stride_;
    };

    Node() = default;
    Node(int px, int py, std::optional<bool> pWalkable = std::nullopt)
        : x(px), y(py), walkable(pWalkable.value_or(false)) {}

    // Search fields first: they are what the path search touches for every node it sees.
    int x = 0;
    int y = 0;
    float heuristicStartToEndLen = 0.0f;  // f
    float startToCurNodeLen = 0.0f;       // g
    Node* parent = nullptr;

private:
    // h; not a number while absent (a computed estimate that is not a number would be
    // recomputed to the same value, so nothing can tell the two apart).
    float heuristic_ = std::numeric_limits<float>::quiet_NaN();

public:
    bool walkable : 1 = false;
    bool isOpened : 1 = false;
    bool isClosed : 1 = false;
    bool isCheked : 1 = false;
    bool canSetItem : 1 = false;
    bool canSetSpawnerOrFlag : 1 = false;
    bool dangerZone : 1 = false;
    bool stoneNode : 1 = false;

private:
    // The cached neighbours, as positions relative to this node in the grid's array: a copy of
    // a node is not in that array, so it starts without them, and assignment keeps the target's.
    struct NeighborCache {
        std::uint16_t stride = 0;
        std::uint8_t bits = 0;
        NeighborCache() = default;
        NeighborCache(const NeighborCache&) {}
        NeighborCache& operator=(const NeighborCache&) { return *this; }
    };
    NeighborCache neighborCache_;

public:
    int waveIndex = 0;
    int roomNum = 0;
    int pixelId = 0;

    NodeType* nodeType = nullptr;
    Chunk* nodeChunk = nullptr;
    BasicMapObject* mapObject = nullptr;
    FloorGodSkill* flooreGodSkill = nullptr;
    BasicUnit* nodeUnit = nullptr;

    // h: the estimate to the end, absent until the current search first computes it.
    std::optional<float> heuristicCurNodeToEndLen() const {
        return std::isnan(heuristic_) ? std::nullopt : std::optional<float>(heuristic_);
    }
    void SetHeuristicCurNodeToEndLen(std::optional<float> h) {
        heuristic_ = h.value_or(std::numeric_limits<float>::quiet_NaN());
    }

    // The cached neighbours; empty until the map building caches them.
    NeighborRange<Node> neighbors() { return {this, neighborCache_.bits, neighborCache_.stride}; }
    NeighborRange<const Node> neighbors() const { return {this, neighborCache_.bits, neighborCache_.stride}; }
    // Keeps walkable unless a new value is given; clears every search field.
    void Reset(std::optional<bool> pWalkable = std::nullopt) {
        if (pWalkable.has_value()) {
            walkable = *pWalkable;
        }
        heuristicStartToEndLen = 0.0f;
        startToCurNodeLen = 0.0f;
        heuristic_ = std::numeric_limits<float>::quiet_NaN();
        isOpened = false;
        isClosed = false;
        parent = nullptr;
    }

    // 1, 0 or -1 by f; a difference that is not a number counts as smaller.
    int CompareTo(const Node& other) const {
        const float d = heuristicStartToEndLen - other.heuristicStartToEndLen;
        if (d > 0) {
            return 1;
        }
        if (d == 0) {
            return 0;
        }
        return -1;
    }

    // Same object, or same cell; a missing node equals only a missing node.
    static bool Equals(const Node* a, const Node* b) {
        if (a == b) {
            return true;
        }
        if (a == nullptr || b == nullptr) {
            return false;
        }
        return a->x == b->x && a->y == b->y;
    }

    // Start to end, both included, following the parent links back from the node.
    static std::vector<GridPos> Backtrace(const Node* node);

    friend bool operator==(const Node& a, const Node& b) { return a.x == b.x && a.y == b.y; }

private:
    friend class AStarFinder;
    friend class StaticGrid;

    // The in-map 8-neighbourhood of a node of a grid of width x height nodes stored x-major
    // (index x * height + y) in one array; only the grid that owns the node may call it.
    void CacheNeighbors(int width, int height);
};

}  // namespace regolith

template <>
struct std::hash<regolith::Node> {
    std::size_t operator()(const regolith::Node& n) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(n.x ^ n.y));
    }
};
