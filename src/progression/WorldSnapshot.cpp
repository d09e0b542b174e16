/*
 * Turns a running world into a SaveSlot by reading the map grid, the factions' units and the
 * dynamites and mines on the floor. Take makes an empty slot, has SaveNodes, SaveUnits and
 * SaveSkills fill its lists, then adds the version and the map size and trims the units to what a
 * load accepts. The three list writers clear their output before they look at the world, so a
 * missing controller leaves an empty list and not stale entries. Units and floor objects are
 * stored by whole coordinates, so their place within a node is not kept.
 */
#include "progression/WorldSnapshot.h"

#include <cstdio>
#include <string>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/BasicBuilding.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "map/Stone.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

std::string CentreText(Vector3 v) {
    char text[96];
    // snprintf cuts the text to the buffer and still ends it with a zero, so huge coordinates
    // shorten the log line and cannot overrun the array.
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

void SaveMapObject(const BasicMapObject& object, NodeForSave& saved) {
    saved.mo = 1;
    // The stored kind comes from ShownKind(), while the switch below picks the extra fields by
    // mapObjectType; the two are separate sources and need not be the same value.
    saved.mot = ToSaved(object.ShownKind());
    switch (object.mapObjectType) {
        case MapObjectType::stone:
            if (const auto* stone = dynamic_cast<const Stone*>(&object)) {
                saved.stoneSize = stone->size;
            }
            break;
        case MapObjectType::building:
            if (const auto* building = dynamic_cast<const BasicBuilding*>(&object)) {
                saved.bt = ToSaved(building->buildingType);
            }
            saved.s = ToSaved(object.factionName);
            // Bases are buildings with an identity of their own. For other buildings the cast
            // gives null and the two ids keep the defaults of NodeForSave.
            if (const auto* base = dynamic_cast<const UnitBase*>(&object)) {
                saved.id = base->baseId;
                saved.ownerFlagId = base->ownerFlagId;
            }
            break;
        case MapObjectType::wall:
            saved.s = ToSaved(object.factionName);
            saved.wallType = ToSaved(object.walltype);
            break;
        case MapObjectType::flag:
            saved.s = ToSaved(object.factionName);
            saved.id = object.flagId;
            if (const auto* flag = dynamic_cast<const Flag*>(&object)) {
                // The id and the centre of a config are pushed together, so index i means the same
                // config in both lists. Adding to one list alone would shift the pairing.
                for (std::size_t i = 0; i < flag->baseBuildConfigs.size(); ++i) {
                    const Flag::BuildConfig& config = flag->baseBuildConfigs[i];
                    saved.basesConfigs.push_back(config.id);
                    saved.basesConfigsCenters.push_back(config.buildingCenter);
                    Debug::LogDebug(std::to_string(i) + " " + std::to_string(config.id) + " " +
                                    CentreText(config.buildingCenter));
                }
            }
            break;
        // These kinds need nothing beyond the kind stored above. They are listed without a default
        // so that a compiler can warn when a new kind is not handled here.
        case MapObjectType::tree:
        case MapObjectType::cristall:
        case MapObjectType::resStones:
        case MapObjectType::neutralSpawner:
            break;
    }
}

// The cast cuts the fraction toward zero: an object at x 12.7 and z 3.2 is stored as 12 and 3.
// Height is dropped.
FloorGodSkillForSave FloorEntry(const Component* object) {
    const Vector3 p = object->transform().position();
    return {static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.z)};
}

}  // namespace

void WorldSnapshot::SaveNodes(World& world, std::vector<NodeForSave>& out) {
    out.clear();
    if (world.pathFinding == nullptr) {
        return;
    }
    const std::vector<Node*>& nodes = world.pathFinding->GetMapNodes();
    out.reserve(nodes.size());
    for (const Node* node : nodes) {
        // The reference is good until the list grows again, so it is used within this pass of the
        // loop and not kept.
        NodeForSave& saved = out.emplace_back();
        saved.x = node->x;
        saved.z = node->y;
        saved.t = node->nodeType != nullptr ? ToSaved(node->nodeType->nodeSurfaceName) : SavedEnum{};
        saved.canSetSpawnerOrFlagSave = node->canSetSpawnerOrFlag;
        saved.dangerZoneSave = node->dangerZone;
        saved.stoneNodeSave = node->stoneNode;
        saved.pixelId = node->pixelId;
        // An object on the node wins over a unit: when both are set, the unit is left out of the
        // node's entry.
        if (node->mapObject != nullptr) {
            SaveMapObject(*node->mapObject, saved);
        } else if (node->nodeUnit != nullptr) {
            saved.mo = 2;
            saved.s = ToSaved(node->nodeUnit->factionName);
            saved.turretType = ToSaved(node->nodeUnit->turrettype);
        }
    }
}

void WorldSnapshot::SaveUnits(World& world, std::vector<UnitForSave>& out) {
    out.clear();
    if (world.unitController == nullptr) {
        return;
    }
    // Units are written faction by faction in list order. Take cuts a surplus from the end, so the
    // factions at the back of this list lose units first.
    for (const Faction* faction : world.unitController->factionList) {
        if (faction == nullptr) {
            continue;
        }
        for (const BasicUnit* unit : faction->allFactionUnitsList) {
            if (unit == nullptr) {
                continue;
            }
            const Vector3 p = unit->transform().position();
            // Truncated toward zero, as the restore puts a unit back at the centre of that node.
            out.push_back({static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.z),
                           ToSaved(unit->unitName), unit->spawnedBaseId, ToSaved(unit->factionName)});
        }
    }
}

void WorldSnapshot::SaveSkills(World& world, std::vector<FloorGodSkillForSave>& dinamites,
                               std::vector<FloorGodSkillForSave>& mines,
                               std::vector<FloorGodSkillForSave>& slurmMines) {
    dinamites.clear();
    mines.clear();
    slurmMines.clear();
    if (world.objectsController == nullptr) {
        return;
    }
    const ObjectsController& objects = *world.objectsController;
    // Pairs each source list with its output by pointer, so one loop serves all three and no list
    // is copied.
    for (const auto& [from, to] :
         {std::pair{&objects.dinamites, &dinamites}, std::pair{&objects.mines, &mines},
          std::pair{&objects.slurmMines, &slurmMines}}) {
        for (const Component* object : *from) {
            if (object != nullptr) {
                to->push_back(FloorEntry(object));
            }
        }
    }
}

std::unique_ptr<SaveSlot> WorldSnapshot::Take(World& world) {
    auto slot = std::make_unique<SaveSlot>();
    SaveNodes(world, slot->save_nodeForSave);
    SaveUnits(world, slot->save_unitForSave);
    SaveSkills(world, slot->save_dinamitesForSave, slot->save_minesForSave, slot->save_slurmMinesForSave);
    slot->saveVersion = currentVersionForSaves;
    // Set before the unit limit is worked out, since MaxUnits depends on it. Without a path grid
    // the size is 0.
    slot->mapSize = world.pathFinding != nullptr && world.pathFinding->pathfindingGrid != nullptr
                        ? world.pathFinding->pathfindingGrid->width()
                        : 0;
    // A slot with more units than a load takes would be lost whole; the surplus is left out.
    if (const std::size_t most = SaveSlotFiles::MaxUnits(slot->mapSize);
        slot->save_unitForSave.size() > most) {
        Debug::LogWarning("The save keeps " + std::to_string(most) + " of " +
                          std::to_string(slot->save_unitForSave.size()) + " units, the most a map of " +
                          std::to_string(slot->mapSize) + " holds");
        // Shrinking keeps the first entries: with a limit of 500 and 520 units, the last 20 go.
        // The warning comes first because it reports the full count.
        slot->save_unitForSave.resize(most);
    }
    return slot;
}

}  // namespace regolith
