#pragma once

#include <memory>
#include <vector>

#include "persistence/SaveSlot.h"

namespace regolith {

class World;

// The saved form of a running world: every map node with what stands on it, every unit of every
// faction, and the dynamites, mines and slurm mines on the floor.
class WorldSnapshot {
public:
    static void SaveNodes(World& world, std::vector<NodeForSave>& out);
    static void SaveUnits(World& world, std::vector<UnitForSave>& out);
    static void SaveSkills(World& world, std::vector<FloorGodSkillForSave>& dinamites,
                           std::vector<FloorGodSkillForSave>& mines,
                           std::vector<FloorGodSkillForSave>& slurmMines);
    // The one builder of a saved record (version, map size, time now): the game's slots and
    // ready-made maps, the CLI, the tests and the benchmark all take it.
    static std::unique_ptr<SaveSlot> Take(World& world);
};

}  // namespace regolith
