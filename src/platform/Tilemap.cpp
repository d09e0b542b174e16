/*
 * Keeps tiles in square blocks created on the first write of a tile. A cell is split into a block
 * key and a slot within the block, and both must round the same way for negative cells. Each
 * block's used count and the map's count_ follow the filled cells, while changes stamp the block
 * with the map's new version.
 */
#include "platform/Tilemap.h"

namespace regolith {

namespace {

// Rounds down for positive b, where plain division rounds towards zero: with b = 32, -1 and -32
// give -1, and -33 gives -2.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int Slot(Vector3Int cell) {
    const int lx = cell.x - FloorDiv(cell.x, Tilemap::kBlock) * Tilemap::kBlock;
    const int ly = cell.y - FloorDiv(cell.y, Tilemap::kBlock) * Tilemap::kBlock;
    return ly * Tilemap::kBlock + lx;
}

}  // namespace

Vector3Int Tilemap::BlockOf(Vector3Int cell) {
    return {FloorDiv(cell.x, kBlock), FloorDiv(cell.y, kBlock), cell.z};
}

void Tilemap::SetTile(Vector3Int cell, const Tile* tile) {
    const Vector3Int key = BlockOf(cell);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        // Clearing a cell in an absent block creates nothing, so its BlockVersion stays 0.
        if (tile == nullptr) {
            return;
        }
        it = blocks_.emplace(key, std::make_unique<Block>()).first;
    }
    Block& b = *it->second;
    const Tile*& slot = b.cells[std::size_t(Slot(cell))];
    // Setting the same tile again leaves the versions alone and causes no redraw.
    if (slot == tile) {
        return;
    }
    if (slot == nullptr) {
        ++b.used;
        ++count_;
    } else if (tile == nullptr) {
        --b.used;
        --count_;
    }
    slot = tile;
    b.version = ++version_;
}

const Tile* Tilemap::GetTile(Vector3Int cell) const {
    const auto it = blocks_.find(BlockOf(cell));
    return it == blocks_.end() ? nullptr : it->second->cells[std::size_t(Slot(cell))];
}

void Tilemap::ClearAllTiles() {
    if (count_ == 0) {
        return;
    }
    ++version_;
    // Blocks stay (emptied) so that their versions still tell the renderer what to redraw.
    for (auto& [key, block] : blocks_) {
        if (block->used > 0) {
            block->cells.fill(nullptr);
            block->used = 0;
            block->version = version_;
        }
    }
    count_ = 0;
}

// Order between blocks is unspecified. The visitor must not set a tile that opens a new block,
// since inserting can rehash the map and invalidate this loop.
void Tilemap::ForEachTile(const std::function<void(Vector3Int, const Tile&)>& visit) const {
    for (const auto& [key, block] : blocks_) {
        if (block->used == 0) {
            continue;
        }
        for (int i = 0; i < kBlock * kBlock; ++i) {
            if (const Tile* t = block->cells[std::size_t(i)]) {
                // Reverses Slot: block -1 with i = 31 gives x = -32 + 31 = -1.
                visit({key.x * kBlock + i % kBlock, key.y * kBlock + i / kBlock, key.z}, *t);
            }
        }
    }
}

std::uint64_t Tilemap::BlockVersion(Vector3Int cell) const {
    const auto it = blocks_.find(BlockOf(cell));
    return it == blocks_.end() ? 0 : it->second->version;
}

}  // namespace regolith
