/*
 * Builds games and slot records for the save tests. NewMap passes the size through the saved
 * configuration, and PlainSlot lays out the nodes in the order NodeAt relies on. The two
 * comparisons give lists a fixed order, so that snapshots can be compared.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/GameConfig.h"
#include "persistence/SaveSlot.h"
#include "support/HeadlessGame.h"

namespace regolith::savetest {

// A game scene on a new map, started as the menu starts one.
inline std::unique_ptr<HeadlessGame> NewMap(std::uint64_t seed, int size) {
    HeadlessGame::Options options;
    options.seed = seed;
    auto game = std::make_unique<HeadlessGame>(HeadlessGame::kDashboard, options);
    game->Frames(1);
    game->gameConfig().gameConfigData.mapSize = size;
    // Saved before the load, since the next scene takes the size from the file.
    game->gameConfig().SaveGameConfigData();
    game->scenes().LoadScene(HeadlessGame::kGame);
    game->Frames(1);
    return game;
}

// A slot of plain ground of the size: every node in building order with its pixel.
inline SaveSlot PlainSlot(std::int32_t size) {
    SaveSlot slot;
    slot.save_slotName = "03.07-09:05";
    slot.mapSize = size;
    slot.saveVersion = currentVersionForSaves;
    for (std::int32_t x = 0; x < size; ++x) {
        for (std::int32_t z = 0; z < size; ++z) {
            NodeForSave& node = slot.save_nodeForSave.emplace_back();
            node.x = x;
            node.z = z;
            // In a slot of 128, node (2, 3) gets 2 * 128 + 3 = 259, which is also its place in the
            // list.
            node.pixelId = x * size + z;
            node.canSetSpawnerOrFlagSave = true;
        }
    }
    return slot;
}

// Needs x and z from 0 to mapSize - 1.
inline NodeForSave& NodeAt(SaveSlot& slot, int x, int z) {
    return slot.save_nodeForSave[static_cast<std::size_t>(x * slot.mapSize + z)];
}

inline bool UnitLess(const UnitForSave& a, const UnitForSave& b) {
    return std::tie(a.faction, a.unitName, a.x, a.z, a.spawnedBaseId) <
           std::tie(b.faction, b.unitName, b.x, b.z, b.spawnedBaseId);
}

inline bool FloorLess(const FloorGodSkillForSave& a, const FloorGodSkillForSave& b) {
    return std::tie(a.x, a.z) < std::tie(b.x, b.z);
}

}  // namespace regolith::savetest
