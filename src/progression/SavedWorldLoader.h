#pragma once

#include <cstdint>
#include <vector>

#include "persistence/SaveSlot.h"
#include "persistence/SaveSlotFiles.h"

namespace regolith {

class Faction;
class Flag;
class Node;
class UnitBase;
class PathFinding;
class World;

// Rebuilds a saved world on the empty scene of a game start: the grid of the saved size, nodes
// with their surfaces and map objects, units, floor skills, then the zones, the danger band and
// the rooms. Objects of an unknown faction are skipped.
class SavedWorldLoader {
public:
    SavedWorldLoader(World& world, PathFinding& pathFinding, const SaveSlot& slot)
        : world_(world), pathFinding_(pathFinding), slot_(slot) {}

    // What this scene's restore can take.
    static SaveSlotFiles::Limits LimitsOf(const World& world);

    // The whole rebuild; false (nothing built) when the record does not pass the checks.
    bool Restore();
    void LoadSavedWorld();
    // Every restored base to the restored flag of its saved owner id (the last such flag, as a
    // base's own start takes it). Bases start in node order, so one that stands before its flag
    // would otherwise never find it.
    void LinkBasesToFlags();
    void LoadTile(const NodeForSave& saved, Node& node);
    void LoadMapItems(const NodeForSave& saved, Node& node);
    void LoadUnits();
    void LoadSkills();

private:
    void LoadFlag(const NodeForSave& saved, Node& node);
    void LoadSingleStone(Node& node);
    // The faction of a saved side; null for a side the game does not have.
    Faction* FactionOf(SavedEnum side) const;

    World& world_;
    PathFinding& pathFinding_;
    const SaveSlot& slot_;
    std::vector<UnitBase*> restoredBases_;
    std::vector<Flag*> restoredFlags_;
};

}  // namespace regolith
