#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

struct Sprite;

// A tile kind. Tiles are shared data; a tile map holds links to them.
struct Tile {
    std::string name;
    const Sprite* sprite = nullptr;
    Color color = Color::white();
};

// Cell -> tile on a grid. Shown or hidden through its GameObject. Cells are stored in dense
// 32 x 32 blocks so that a whole painted map stays compact and fast to scan.
class Tilemap : public Component {
public:
    static constexpr int kBlock = 32;

    Color color = Color::white();

    // Null clears the cell.
    void SetTile(Vector3Int cell, const Tile* tile);
    const Tile* GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    void ClearAllTiles();
    // Cells holding a tile.
    std::size_t tileCount() const { return count_; }
    // Every non-empty cell, block by block.
    void ForEachTile(const std::function<void(Vector3Int, const Tile&)>& visit) const;

    // Changes with every change of a cell; the renderer redraws when it moved.
    std::uint64_t version() const { return version_; }
    // Version of the block holding the cell (0 when the block has never held a tile), so that
    // a renderer can redraw only the blocks that changed.
    std::uint64_t BlockVersion(Vector3Int cell) const;

private:
    struct Block {
        std::array<const Tile*, kBlock * kBlock> cells{};
        int used = 0;
        std::uint64_t version = 0;
    };
    static Vector3Int BlockOf(Vector3Int cell);

    std::unordered_map<Vector3Int, std::unique_ptr<Block>> blocks_;
    std::size_t count_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace regolith
