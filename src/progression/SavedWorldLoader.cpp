/*
 * Rebuilds a saved world from its record, node by node and then unit by unit. The record is
 * validated first, then the grid is made at the saved size, and the later steps put surfaces, map
 * objects, units and floor skills on it. Bases and flags are collected while the nodes are
 * restored and joined afterwards by flag id. An entry whose faction or template cannot be found is
 * passed over, and the rest of the world is still built.
 */
#include "progression/SavedWorldLoader.h"

#include <algorithm>

#include "core/FactionName.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/MapObjectController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/Stone.h"
#include "map/TilesController.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tilemap.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

using Surface = Node::NodeSurfaceName;
using UnitName = BasicUnit::UnitName;

// Maps a node to the middle of its one-unit cell at ground height: node (3, 7) gives (3.5, 0,
// 7.5).
Vector3 Centre(std::int32_t x, std::int32_t z) {
    return {static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f};
}

// The template for a saved unit name, or null for a value outside the listed names, which makes
// LoadUnits skip that unit. The cast comes before any range check, so the default branch is what
// catches unknown numbers.
const Template* UnitTemplate(const PrefubController& p, SavedEnum unitName) {
    switch (static_cast<UnitName>(ValueOf(unitName))) {
        case UnitName::alienBazzoka:
            return p.alienBazzookaPrefub;
        case UnitName::alienBlaster:
            return p.alienBlasterPrefub;
        case UnitName::alienRifle:
            return p.alienRiflePrefub;
        case UnitName::alienRailgun:
            return p.alienRailGunPrefub;
        case UnitName::humanBazzoka:
            return p.humanBazookaManPrefub;
        case UnitName::humanPistol:
            return p.humanPistolManPrefub;
        case UnitName::humanShootgun:
            return p.humanShootGunManPrefub;
        case UnitName::humanSniper:
            return p.humanSniperManPrefub;
        case UnitName::zombieBomb:
            return p.zombieBombPrefub;
        // Both scorpion names share one template, so the difference between them is not carried by
        // the choice made here.
        case UnitName::zombieMiniScorpion:
        case UnitName::zombieScorpion:
            return p.zombieScorpionPrefub;
        case UnitName::zombieMounth:
            return p.zombieMouthPrefub;
        case UnitName::humanEngineer:
            return p.humanEngneerPrefub;
        case UnitName::alienEngeneer:
            return p.alienEngineerPrefub;
        case UnitName::zombieEngeneer:
            return p.zombieEngeneerPrefub;
        case UnitName::zombieGigant:
            return p.zombieGigantPrefub;
        case UnitName::alienHoverTank:
            return p.alienHoverTankPrefub;
        case UnitName::humanTank:
            return p.humanTankPrefub;
        case UnitName::mutantTank:
            return p.mutantTankPrefub;
        case UnitName::neutralBull:
            return p.neutralBullPrefub;
        default:
            return nullptr;
    }
}

}  // namespace

// The limits are the sizes of the two layout lists that LoadFlag later indexes with saved ids, so
// the check and the restore have to use the same lists. Without a map controller the limits keep
// their default values.
SaveSlotFiles::Limits SavedWorldLoader::LimitsOf(const World& world) {
    SaveSlotFiles::Limits limits;
    if (world.mapController != nullptr) {
        limits.startBaseTextures =
            static_cast<int>(world.mapController->centerStartBaseTexturesConfig.size());
        limits.baseTextures = static_cast<int>(world.mapController->centerBaseTexturesConfig.size());
    }
    return limits;
}

// Tests the range before the cast, so a side number from the file never reaches GetFaction unless
// it lies from 0 to kFactionNameCount - 1. Callers must handle null, which also covers a scene
// without a unit controller.
Faction* SavedWorldLoader::FactionOf(SavedEnum saved) const {
    const std::int32_t side = ValueOf(saved);
    if (world_.unitController == nullptr || side < 0 || side >= kFactionNameCount) {
        return nullptr;
    }
    return world_.unitController->GetFaction(static_cast<FactionName>(side));
}

// The order is fixed: validation before the scene is touched, the map size before the zoom limit,
// and the grid before anything that is placed on a node. The result tells the caller whether the
// world was restored; single entries skipped later do not turn it false.
bool SavedWorldLoader::Restore() {
    if (world_.mapController == nullptr) {
        return false;
    }
    if (const std::string why = SaveSlotFiles::Validate(slot_, LimitsOf(world_)); !why.empty()) {
        Debug::LogError("The saved world cannot be restored: " + why);
        return false;
    }
    MapController& mapController = *world_.mapController;
    mapController.mapSize = slot_.mapSize;
    mapController.SetMaxZoom();
    pathFinding_.MakeHeightField(slot_.mapSize);
    mapController.MakeClearTexture(slot_.mapSize);
    mapController.MakeOvergroundTexture();
    pathFinding_.MakePatfindingGrid();
    // LoadSavedWorld dereferences the grid and looks nodes up by saved coordinates, so a missing
    // grid or one of another width stops the restore here. By this point the map size, height
    // field and textures have already been set up.
    if (pathFinding_.pathfindingGrid == nullptr || pathFinding_.pathfindingGrid->width() != slot_.mapSize) {
        return false;
    }
    LoadSavedWorld();
    // Needs both lists complete, so it runs after the whole node pass and not inside it.
    LinkBasesToFlags();
    LoadUnits();
    LoadSkills();
    return true;
}

// Walks the saved nodes once, setting each node's own values, then its surface, then whatever
// stands on it. The node list and the two lists of restored objects are emptied first, so that
// they hold only what this pass adds.
void SavedWorldLoader::LoadSavedWorld() {
    pathFinding_.mapNodes.clear();
    restoredBases_.clear();
    restoredFlags_.clear();
    StaticGrid& grid = *pathFinding_.pathfindingGrid;
    TilesController* tiles = world_.tilesController;
    for (const NodeForSave& saved : slot_.save_nodeForSave) {
        Node* node = grid.GetNodeAt(saved.x, saved.z);
        // A saved position that the grid has no node for is dropped together with its surface and
        // map object.
        if (node == nullptr) {
            continue;
        }
        pathFinding_.AddMapNode(*node);
        // The saved values go in before LoadMapItems, because placing an object can change the
        // same node again, as LoadSingleStone does.
        node->canSetSpawnerOrFlag = saved.canSetSpawnerOrFlagSave;
        node->stoneNode = saved.stoneNodeSave;
        node->pixelId = saved.pixelId;
        if (tiles != nullptr && tiles->canSetFlagGroundMap != nullptr) {
            // The tilemap lies in x and y, so the map's z becomes the tile's y: node (3, 7) paints
            // tile (3, 7, 0).
            tiles->canSetFlagGroundMap->SetTile({saved.x, saved.z, 0}, tiles->greenTile);
        }
        LoadTile(saved, *node);
        LoadMapItems(saved, *node);
    }
}

void SavedWorldLoader::LinkBasesToFlags() {
    for (UnitBase* base : restoredBases_) {
        // Zero stands for a base without an owner flag. A base whose id matches no restored flag
        // keeps the ownerFlag it already had.
        if (base->ownerFlagId == 0) {
            continue;
        }
        // There is no break on a match, which is what lets the last one win: with restored flags
        // of ids 4, 7 and 4, a base owned by 4 ends up with the third flag.
        for (Flag* flag : restoredFlags_) {
            if (flag->flagId == base->ownerFlagId) {
                base->ownerFlag = flag;
            }
        }
    }
}

// Goes through the TilesController setters, one for each surface, instead of writing the type into
// the node directly. Without a tiles controller the node keeps the surface it has.
void SavedWorldLoader::LoadTile(const NodeForSave& saved, Node& node) {
    if (world_.tilesController == nullptr) {
        return;
    }
    TilesController& tiles = *world_.tilesController;
    switch (static_cast<Surface>(ValueOf(saved.t))) {
        case Surface::middleMoonGround:
            tiles.SetMiddleMoonGroundTile(node);
            break;
        case Surface::lightMoonGround:
            tiles.SetLightMoonTile(node);
            break;
        case Surface::darkExploded:
            tiles.SetDarkExplodedTile(node);
            break;
        case Surface::lightExploded:
            tiles.SetLightExplodedTile(node);
            break;
        case Surface::slurmGround:
            tiles.SetSlurmTile(node);
            break;
        default:
            // Left without a surface the node would have no type, and the next save would lose it.
            tiles.SetSimpleMoonGroundTile(node);
            break;
    }
}

// The saved mo value picks the kind of content: 2 is a turret, 1 is a map object whose type is in
// mot, and anything else leaves the node empty. A turret is stored in nodeUnit, while bases, walls
// and flags are stored in mapObject.
void SavedWorldLoader::LoadMapItems(const NodeForSave& saved, Node& node) {
    MapObjectController* objects = world_.mapObjectController;
    if (saved.mo == 2) {
        // Gun turrets are the one turret type rebuilt here; a record with another type leaves the
        // node without a turret.
        if (saved.turretType != ToSaved(BasicUnit::TurretType::gun) || objects == nullptr) {
            return;
        }
        Faction* faction = FactionOf(saved.s);
        if (faction == nullptr) {
            return;
        }
        if (GameObject* made = objects->SpawnGunTurret(node, faction->gunTurret)) {
            if (auto* turret = made->GetComponent<BasicUnit>()) {
                turret->factionName = faction->assetSide;
                node.nodeUnit = turret;
            }
        }
        return;
    }
    if (saved.mo != 1) {
        return;
    }
    switch (static_cast<MapObjectType>(ValueOf(saved.mot))) {
        case MapObjectType::stone:
            // Sizes 1 and 2 go to SpawnStone and size 0 is the single-node stone; any other size
            // places nothing.
            if (objects != nullptr && (saved.stoneSize == 1 || saved.stoneSize == 2)) {
                objects->SpawnStone(node, saved.stoneSize);
            } else if (saved.stoneSize == 0) {
                // Single-node stones are saved too; left out, their node would stay blocked with
                // nothing on it.
                LoadSingleStone(node);
            }
            break;
        case MapObjectType::building: {
            Faction* faction = FactionOf(saved.s);
            if (saved.bt != ToSaved(BuildingType::unitBase) || faction == nullptr ||
                faction->unitBase == nullptr) {
                break;
            }
            GameObject& made = world_.scene().Instantiate(*faction->unitBase, Centre(saved.x, saved.z),
                                                          Quaternion::identity());
            if (auto* base = made.GetComponent<UnitBase>()) {
                node.mapObject = base;
                base->baseId = saved.id;
                // Only the owner's id is known at this point, since its flag may come later in the
                // node list. LinkBasesToFlags turns the id into a pointer.
                base->ownerFlagId = saved.ownerFlagId;
                base->factionName = faction->assetSide;
                base->needDropStart = false;
                restoredBases_.push_back(base);
                if (world_.objectsController != nullptr) {
                    std::int32_t& counter = world_.objectsController->globalBasesIdCounter;
                    // Keeps the counter from falling below any restored base id: starting from 0,
                    // ids 3, 9 and 5 leave it at 3, 9 and 9. LoadFlag does the same for flag ids.
                    counter = std::max(counter, saved.id);
                }
            }
            break;
        }
        case MapObjectType::wall: {
            Faction* faction = FactionOf(saved.s);
            if (faction == nullptr || objects == nullptr) {
                break;
            }
            // Stays null for an unknown wall type and for a faction that has no template of that
            // type, and one test below covers both.
            const Template* recipe = nullptr;
            switch (static_cast<WallType>(ValueOf(saved.wallType))) {
                case WallType::bigTower:
                    recipe = faction->bigTower;
                    break;
                case WallType::bigVertical:
                    recipe = faction->bigWallVertical;
                    break;
                case WallType::bigHorisontal:
                    recipe = faction->bigWallHorisontal;
                    break;
                default:
                    break;
            }
            if (recipe == nullptr) {
                break;
            }
            if (GameObject* made = objects->SpawnWall(node, recipe)) {
                if (auto* wall = made->GetComponent<BasicMapObject>()) {
                    wall->factionName = faction->assetSide;
                    node.mapObject = wall;
                }
            }
            break;
        }
        case MapObjectType::cristall:
            if (objects != nullptr) {
                objects->SpawnCristall(node);
            }
            break;
        case MapObjectType::flag:
            LoadFlag(saved, node);
            break;
        case MapObjectType::resStones:
            if (objects != nullptr) {
                objects->SpawnResStone(node);
            }
            break;
        // Neither kind is rebuilt, so such a node keeps just the surface and values that
        // LoadSavedWorld gave it.
        case MapObjectType::tree:
        case MapObjectType::neutralSpawner:
            break;
    }
}

// Picks any of the 1x1 stone templates, because the record does not say which one stood here; the
// stone can look different after a load.
void SavedWorldLoader::LoadSingleStone(Node& node) {
    const PrefubController* p = world_.prefubController;
    const Template* const* recipe = p != nullptr ? ListExtensions::GetRandom(p->stone1x1PrefubList) : nullptr;
    // Two levels can be null: the pointer to a list entry, when there is no prefab controller or
    // no entry to return, and the template held in that entry.
    if (recipe == nullptr || *recipe == nullptr) {
        return;
    }
    MapObjectController::SetUnwalkableUnCAnSetItems(node);
    // The node's y is the map's z, so it goes in as the second coordinate of Centre. The turn is
    // drawn anew on each load.
    GameObject& made =
        world_.scene().Instantiate(**recipe, Centre(node.x, node.y),
                                   Quaternion::Euler(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f));
    if (auto* stone = made.GetComponent<Stone>()) {
        stone->MakeNodes();
    }
}

// Restores the flag object, its id, its owner's look and its base layouts, in that order. A
// neutral flag has no faction to look up, so a null faction is an error only for the other sides.
void SavedWorldLoader::LoadFlag(const NodeForSave& saved, Node& node) {
    const bool neutral = saved.s == ToSaved(FactionName::neutralFlag);
    Faction* faction = neutral ? nullptr : FactionOf(saved.s);
    if ((!neutral && faction == nullptr) || world_.prefubController == nullptr ||
        world_.prefubController->flagPrefub == nullptr) {
        return;
    }
    GameObject& made = world_.scene().Instantiate(*world_.prefubController->flagPrefub,
                                                  Centre(saved.x, saved.z), Quaternion::identity());
    auto* flag = made.GetComponent<Flag>();
    if (flag == nullptr) {
        return;
    }
    flag->fromSave = true;
    flag->flagId = saved.id;
    node.mapObject = flag;
    restoredFlags_.push_back(flag);
    if (world_.objectsController != nullptr) {
        std::int32_t& counter = world_.objectsController->globalFlagIdCounter;
        counter = std::max(counter, saved.id);
    }
    if (neutral) {
        const VFXController* vfx = world_.vFXController;
        // The effects and the sound come from the shared libraries here, where an owned flag takes
        // them from its faction. Either library may be absent, and null is then passed on.
        flag->SetCapituredUnitState(
            FactionName::neutralFlag, vfx != nullptr ? vfx->neutralFlagFx : nullptr,
            world_.soundLibrary != nullptr ? world_.soundLibrary->neutralCapitureSound : nullptr,
            vfx != nullptr ? vfx->neutralCapitureFx : nullptr, true, -90.0f);
    } else {
        flag->SetCapituredUnitState(faction->assetSide, faction->flagColorObjFx, faction->capitureFlagSound,
                                    faction->capitureFlagFx, true, 0.0f);
    }
    // A neutral flag keeps its layouts too: it has the start layout of the map it was made on, and
    // without one the side that takes it would never build there.
    if (world_.mapController == nullptr) {
        return;
    }
    const auto& startList = world_.mapController->centerStartBaseTexturesConfig;
    const auto& list = world_.mapController->centerBaseTexturesConfig;
    // Stops at the shorter of the two saved lists, so each layout has its centre. The first entry
    // indexes the start layouts and the later ones the general list: ids 2, 5 and 1 mean start
    // layout 2, then general layouts 5 and 1.
    for (std::size_t i = 0; i < saved.basesConfigs.size() && i < saved.basesConfigsCenters.size(); ++i) {
        const auto& textures = i == 0 ? startList : list;
        const std::int32_t id = saved.basesConfigs[i];
        // An id outside its list is skipped alone, and the entries after it are still added.
        if (id < 0 || static_cast<std::size_t>(id) >= textures.size()) {
            continue;
        }
        flag->baseBuildConfigs.push_back(
            {id, textures[static_cast<std::size_t>(id)], saved.basesConfigsCenters[i]});
    }
}

// Units are created at the centre of their saved node; the node itself is not told about them
// here. The faction lookup serves as a test only, and the saved side goes into factionName
// unchanged, where bases and walls take the faction's assetSide.
void SavedWorldLoader::LoadUnits() {
    if (world_.prefubController == nullptr) {
        return;
    }
    for (const UnitForSave& saved : slot_.save_unitForSave) {
        const Template* recipe = UnitTemplate(*world_.prefubController, saved.unitName);
        if (recipe == nullptr || FactionOf(saved.faction) == nullptr) {
            continue;
        }
        GameObject& made =
            world_.scene().Instantiate(*recipe, Centre(saved.x, saved.z), Quaternion::identity());
        if (auto* unit = made.GetComponent<BasicUnit>()) {
            unit->spawnedBaseId = saved.spawnedBaseId;
            unit->factionName = static_cast<FactionName>(ValueOf(saved.faction));
        }
    }
}

// Dynamite, mines and slurm mines differ only in list and template, so one loop serves all three.
// The pairs hold pointers to the saved lists, which avoids copying them, and a missing template
// skips its own list without stopping the others.
void SavedWorldLoader::LoadSkills() {
    const PrefubController* p = world_.prefubController;
    if (p == nullptr) {
        return;
    }
    for (const auto& [list, recipe] : {std::pair{&slot_.save_dinamitesForSave, p->dinamitePrefub},
                                       std::pair{&slot_.save_minesForSave, p->minePrefub},
                                       std::pair{&slot_.save_slurmMinesForSave, p->slurmMinePrefub}}) {
        if (recipe == nullptr) {
            continue;
        }
        for (const FloorGodSkillForSave& saved : *list) {
            // Only the position is taken from the record; the turn is random and purely a matter
            // of looks at this point.
            const float turn = static_cast<float>(Random::Range(0, 359));
            world_.scene().Instantiate(*recipe, Centre(saved.x, saved.z),
                                       Quaternion::Euler(0.0f, turn, 0.0f));
        }
    }
}

}  // namespace regolith
