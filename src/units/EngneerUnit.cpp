/*
 * Runs a builder unit from idle to a finished building. MoveAI dispatches on the unit state: an
 * idle engineer searches on a timer, claims a site and walks to it, FinalPosAction leads on to
 * ArriveAtSite, and BuildingTimer then counts down and places the building. The claim is the pair
 * flagForBuild and itemForBuild, which other engineers of the faction read through its engineer
 * list, so a job that ends has to clear the item. The flag and the site are looked up again on
 * arrival and when the countdown ends, because both can change in the meantime.
 */
#include "units/EngneerUnit.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/TilesController.h"
#include "map/Wall.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/DebugController.h"
#include "presentation/VFXController.h"
#include "units/BasicWeapon.h"
#include "units/Faction.h"
#include "units/TurretUnit.h"
#include "units/UnitBase.h"
#include "units/effects/BasicFx.h"

namespace regolith {

namespace {

// Buildings fall into place from this height.
constexpr float kDropHeight = 10.0f;
// Seconds used for both the search delay and the building time while the debug switch for quick
// engineers is on.
constexpr float kQuickTime = 0.1f;

// The fallback is a function-local static, so the returned reference stays valid after the call
// even when the world has no settings object.
const ObjectsSettings& Settings(const World* world) {
    static const ObjectsSettings defaults;
    return world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
}

}  // namespace

bool EngneerUnit::QuickEngeneers() const {
    return world != nullptr && world->debugController != nullptr && world->debugController->quickEngeneers;
}

// Decides where the engineer works as well as how it ends: when true it walks onto the site
// itself, otherwise to a neighbouring node. No faction counts as false.
bool EngneerUnit::SelfDestroys() const {
    return unitFactionAsset != nullptr && unitFactionAsset->selfDestroyAfterBuilding;
}

// The debug switch outranks the rest, then the faction's own time until a first countdown has run
// out, then the shared tuning value. With a faction time of 5, the first job takes 5 seconds and
// later ones take buildingTime from the settings.
float EngneerUnit::NextBuildingTime() const {
    if (QuickEngeneers()) {
        return kQuickTime;
    }
    if (!builtOnce_ && unitFactionAsset != nullptr) {
        return unitFactionAsset->engineerBuildingTime;
    }
    return Settings(world).buildingTime;
}

// Without a faction the unit is not put on an engineer list and its two timers keep their previous
// values.
void EngneerUnit::Start() {
    BasicUnit::Start();
    isCivilian = true;
    if (unitFactionAsset == nullptr) {
        return;
    }
    unitFactionAsset->engeneers.push_back(this);
    const float s = SearchPeriod();
    // The random factor spreads the searches of engineers that start together: a period of 1 gives
    // a first search after 1 to 2 seconds.
    findEnemyTime = QuickEngeneers() ? kQuickTime : Random::Range(s, 2.0f * s);
    buildingTime = NextBuildingTime();
}

void EngneerUnit::MoveAI() {
    switch (unitState) {
        case UnitState::unitIdle:
            FindBuidingForBuildOrRandomPoint();
            break;
        case UnitState::unitMoveToPos:
        case UnitState::engineerUnitMoveToBuildingPlace:
            WalkStep();
            break;
        case UnitState::engineerUnitBuilding:
            if (itemForBuild) {
                RotateToMovePos(itemForBuild->pos - transform().position());
            }
            // The swing of the hammer: the model tips forward and back while the work goes on.
            MeleeAttackMove();
            // Comes last in this branch because it can reset itemForBuild or end the unit through
            // Die.
            BuildingTimer();
            break;
        default:
            break;
    }
}

// Counts down only while the unit is idle, since MoveAI calls it in no other state. A search that
// finds no flag, no site or no way there falls back to EnemyDontFindedAction.
void EngneerUnit::FindBuidingForBuildOrRandomPoint() {
    findEnemyTime -= Time::deltaTime();
    if (findEnemyTime > 0.0f) {
        return;
    }
    const float s = SearchPeriod();
    findEnemyTime = QuickEngeneers() ? kQuickTime : Random::Range(s, 2.0f * s);
    flagForBuild = nullptr;
    itemForBuild.reset();

    Flag* flag = GetNearFlagForBuild();
    if (flag == nullptr) {
        EnemyDontFindedAction();
        return;
    }
    // Has to be set before the lists are searched: CheckEngeneersForGointgTo compares the other
    // engineers' flags with this one.
    flagForBuild = flag;
    const bool turretsOn =
        world == nullptr || world->gameConfig == nullptr || world->gameConfig->gameConfigData.buildingTurrets;
    // Turrets are tried first, then bases, then walls, so a wall is taken only when the flag
    // offers no suitable turret or base. Without a world or a game config, turrets count as
    // enabled.
    std::optional<Flag::BuildItem> item;
    if (turretsOn) {
        item = GetItemForBuild(flag->turretsForBuild);
    }
    if (!item) {
        item = GetItemForBuild(flag->basesForBuild);
    }
    if (!item) {
        item = GetItemForBuild(flag->wallsForBuild);
    }
    if (!item) {
        flagForBuild = nullptr;
        EnemyDontFindedAction();
        return;
    }

    // Not tested for null, because GetItemForBuild returns only items whose position resolves to a
    // node.
    Node* site = NodeAtPosition(world, item->pos);
    const Node* here = CurrentNode();
    Vector3 place;
    if (SelfDestroys()) {
        place = PathFinding::GetPosFromNode(*site);
    } else {
        place = GetNodeForPos(here != nullptr ? RoomOf(*here) : -1, *site);
    }
    // From here on other engineers skip this site. If there is no place to stand or no path,
    // DropJob gives the claim back at once.
    itemForBuild = item;
    if (place == Vector3::zero() || !WalkTo(place)) {
        DropJob();
        EnemyDontFindedAction();
        return;
    }
    SeUnitMoveForBuildingState();
}

Flag* EngneerUnit::GetNearFlagForBuild() {
    flagForReturn = nullptr;
    distToFlagForReturn = 0.0f;
    if (unitFactionAsset == nullptr || unitFactionAsset->allflags == nullptr) {
        return nullptr;
    }
    const Vector3 here = transform().position();
    Flag* nearest = nullptr;
    for (Flag* f : *unitFactionAsset->allflags) {
        if (f == nullptr || !f->alive || f->factionName != factionName) {
            continue;
        }
        if (f->wallsForBuild.empty() && f->turretsForBuild.empty() && f->basesForBuild.empty()) {
            continue;
        }
        const float d = Vector3::Distance(here, f->transform().position());
        // The null test lets the first candidate in, as no distance is below the initial 0. With
        // flags at 5, 3 and 3, the second replaces the first and the third fails the strict
        // comparison.
        if (nearest == nullptr || d < distToFlagForReturn) {
            nearest = f;
            distToFlagForReturn = d;
        }
    }
    flagForReturn = nearest;
    return nearest;
}

// A claim counts from the moment an engineer picks the site, so one still walking there blocks it
// too. The unit itself is skipped, and without a faction the answer is false.
bool EngneerUnit::CheckEngeneersForGointgTo(const Flag::BuildItem& item) const {
    if (unitFactionAsset == nullptr) {
        return false;
    }
    for (BasicUnit* unit : unitFactionAsset->engeneers) {
        auto* other = dynamic_cast<EngneerUnit*>(unit);
        if (other == nullptr || other == this || !other->itemForBuild) {
            continue;
        }
        // Site ids are unique within one flag only.
        if (other->itemForBuild->id == item.id && other->flagForBuild == flagForBuild.get()) {
            return true;
        }
    }
    return false;
}

// The order of the list is the priority. An engineer that stands on no node gets nothing, since
// its room is unknown.
std::optional<Flag::BuildItem> EngneerUnit::GetItemForBuild(const std::vector<Flag::BuildItem>& items) {
    const Node* here = CurrentNode();
    if (here == nullptr) {
        return std::nullopt;
    }
    const int room = RoomOf(*here);
    for (const Flag::BuildItem& item : items) {
        Node* site = NodeAtPosition(world, item.pos);
        if (site == nullptr || RoomOf(*site) != room || CheckEngeneersForGointgTo(item)) {
            continue;
        }
        // A site walled in on every side cannot be built from beside it: waiting for it would
        // keep the engineer idle for good.
        if (!SelfDestroys() && GetNodeForPos(room, *site) == Vector3::zero()) {
            continue;
        }
        return item;
    }
    return std::nullopt;
}

// Collects the up to eight nodes around the given one and shuffles them, so repeated calls may
// return different places. For a node at 4, 7 it looks at x 3 to 5 and y 6 to 8, without the
// centre. Callers must compare the result with zero before walking.
Vector3 EngneerUnit::GetNodeForPos(int unitRoom, Node& node) {
    nodesForBuilderUnit.clear();
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return Vector3::zero();
    }
    StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            if (Node* n = grid.GetNodeAt(node.x + dx, node.y + dy)) {
                nodesForBuilderUnit.push_back(n);
            }
        }
    }
    ListExtensions::Shuffle(nodesForBuilderUnit);
    for (const Node* n : nodesForBuilderUnit) {
        if (n->walkable && (unitRoom == -1 || RoomOf(*n) == unitRoom)) {
            return PathFinding::GetPosFromNode(*n);
        }
    }
    return Vector3::zero();
}

void EngneerUnit::FinalPosAction() {
    switch (unitState) {
        case UnitState::engineerUnitMoveToBuildingPlace:
            ArriveAtSite();
            break;
        case UnitState::unitMoveToPos:
            SetUnitIdleState();
            break;
        default:
            BasicUnit::FinalPosAction();
            break;
    }
}

// Checks the claim again after the walk, clears the ground, starts the effect and the hammer blow,
// and switches to the building state. A lost flag or a site no longer listed sends the unit back
// to idle without a job.
void EngneerUnit::ArriveAtSite() {
    Flag* flag = flagForBuild.get();
    Node* site = itemForBuild ? NodeAtPosition(world, itemForBuild->pos) : nullptr;
    if (flag == nullptr || site == nullptr || flag->factionName != factionName ||
        flag->FindItemForBuild(itemForBuild->id) == nullptr) {
        DropJob();
        SetAllBehavoursIdleState();
        return;
    }
    StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    // Unlike the search for a standing place, this block includes the centre, so the site's own
    // node is cleared along with its neighbours.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            Node* n = grid.GetNodeAt(site->x + dx, site->y + dy);
            if (n == nullptr) {
                continue;
            }
            // A flag next to its own site would fall neutral, and a side's own buildings are
            // what the site is built to join: only what is in the way goes.
            const BasicMapObject* there = n->mapObject;
            if (there != nullptr &&
                (there->mapObjectType == MapObjectType::flag || there->factionName == factionName)) {
                continue;
            }
            ClearNode(*n);
        }
    }
    // Called once after the whole block has been handled, not for each cleared node.
    world->pathFinding->MakeNodesFlow();
    if (world->vFXController != nullptr) {
        VFXController& vfx = *world->vFXController;
        if (GameObject* fx = vfx.MakeVfxwithRotation(vfx.buildingSpawnInitVfxPrefub, itemForBuild->pos.x,
                                                     itemForBuild->pos.y, itemForBuild->pos.z)) {
            buildingFx = fx->GetComponent<BasicFx>();
        }
    }
    if (unitWeapon != nullptr) {
        unitWeapon->MakeBuildingPunch();
    }
    // A job cut short by a hit leaves its countdown half spent; every job hammers its full time.
    buildingTime = NextBuildingTime();
    SeUnitBuildingState();
}

bool EngneerUnit::SiteStillOpen(const Flag& flag, const Node& node) const {
    if (!flag.alive || flag.factionName != factionName || !itemForBuild ||
        flag.FindItemForBuild(itemForBuild->id) == nullptr) {
        return false;
    }
    // Both a map object and a unit on the node block the building, even if they arrived after
    // ArriveAtSite cleared it.
    return node.mapObject == nullptr && node.nodeUnit == nullptr;
}

// Does nothing until the countdown runs out, then either places the building or gives the job up.
// If the job was dropped while the state stayed on building, the node comes out null and the unit
// goes idle here.
void EngneerUnit::BuildingTimer() {
    buildingTime -= Time::deltaTime();
    if (buildingTime > 0.0f) {
        return;
    }
    // Set before the site is checked, so a first countdown that ends without a building still uses
    // up the faction's own time.
    builtOnce_ = true;
    buildingTime = NextBuildingTime();
    Node* node = itemForBuild ? NodeAtPosition(world, itemForBuild->pos) : nullptr;
    // Removed before the checks, so the effect disappears whether the building goes down or not.
    RemoveBuildingFx();
    Flag* flag = flagForBuild.get();
    // The flag may have changed hands while the work went on, or another builder took the node.
    if (node == nullptr || flag == nullptr || !SiteStillOpen(*flag, *node)) {
        if (flag != nullptr && node != nullptr && itemForBuild && flag->factionName == factionName &&
            flag->FindItemForBuild(itemForBuild->id) != nullptr) {
            // A site whose node is taken can never be built; the flag lists it again if it frees.
            for (auto* list : {&flag->wallsForBuild, &flag->turretsForBuild, &flag->basesForBuild}) {
                Flag::RemoveItemForBuild(*itemForBuild, *list);
            }
        }
        DropJob();
        SetAllBehavoursIdleState();
        return;
    }
    PlaceBuilding(*flag, *itemForBuild);
    SetTile(*node);
    // The node is closed to walking and to other items before MakeNodesFlow runs below, so that
    // call already sees it as blocked.
    node->walkable = false;
    node->canSetItem = false;
    if (node->nodeChunk != nullptr) {
        node->nodeChunk->chunkIsDirty = true;
    }
    if (world->mapController != nullptr) {
        world->mapController->SetMapIsDirty();
    }
    world->pathFinding->MakeNodesFlow();

    // Resetting the item alone releases the claim, because other engineers test it before they
    // look at the flag. The next search clears flagForBuild.
    itemForBuild.reset();
    if (SelfDestroys()) {
        // Nothing may follow this that relies on the unit being alive or on its job.
        Die(true);
    } else {
        SetAllBehavoursIdleState();
    }
}

// Picks the faction's template and the flag's list by item type, takes the site off the list and
// creates the building. Both wall kinds and the high tower share wallsForBuild, the initial choice
// of list.
void EngneerUnit::PlaceBuilding(Flag& flag, const Flag::BuildItem& item) {
    Faction* faction = unitFactionAsset;
    const Template* recipe = nullptr;
    std::vector<Flag::BuildItem>* list = &flag.wallsForBuild;
    switch (item.itemType) {
        case Flag::BuildItemType::horrisontalWall:
            recipe = faction->bigWallHorisontal;
            break;
        case Flag::BuildItemType::verticalWall:
            recipe = faction->bigWallVertical;
            break;
        case Flag::BuildItemType::highTower:
            recipe = faction->bigTower;
            break;
        case Flag::BuildItemType::turret:
            recipe = faction->gunTurret;
            list = &flag.turretsForBuild;
            break;
        case Flag::BuildItemType::unitBase:
            recipe = faction->unitBase;
            list = &flag.basesForBuild;
            break;
    }
    // The copy keeps the id and position usable if item refers to an element of the very list it
    // is removed from.
    const Flag::BuildItem taken = item;
    Flag::RemoveItemForBuild(taken, *list);
    if (recipe == nullptr) {
        return;
    }
    // The site gives x and z while the height is fixed: a site at x 12, z 7 starts at 12, 10, 7.
    // The needDropStart flag set below tells the building to begin with its fall.
    GameObject& o =
        scene().Instantiate(*recipe, {taken.pos.x, kDropHeight, taken.pos.z}, Quaternion::identity());
    if (auto* member = o.GetComponent<BasicObject>()) {
        member->factionName = factionName;
    }
    if (auto* wall = o.GetComponent<Wall>()) {
        wall->ownerFlag = &flag;
        wall->needDropStart = true;
    } else if (auto* turret = o.GetComponent<TurretUnit>()) {
        turret->ownerFlag = &flag;
        turret->needDropStart = true;
    } else if (auto* base = o.GetComponent<UnitBase>()) {
        base->ownerFlagId = flag.flagId;
        base->ownerFlag = &flag;
        base->needDropStart = true;
    }
}

// Only mutants change the ground under a new building; for other races this does nothing.
void EngneerUnit::SetTile(Node& node) {
    if (UnitRace() == Race::mutants && world != nullptr && world->tilesController != nullptr) {
        world->tilesController->SetSlurmTile(node);
    }
}

// May be called with no effect running, as the damage and death paths do; it then only clears the
// reference.
void EngneerUnit::RemoveBuildingFx() {
    if (BasicFx* fx = buildingFx.get()) {
        scene().Destroy(fx->gameObject());
    }
    buildingFx = nullptr;
}

// Frees the site for other engineers but leaves the unit state alone, so the caller has to choose
// what the unit does next.
void EngneerUnit::DropJob() {
    flagForBuild = nullptr;
    itemForBuild.reset();
}

// A hit costs the engineer its job. The job is dropped before the base class handles the damage,
// so any state chosen there starts without a claim.
void EngneerUnit::GetDamage(float damage, BasicUnit* attackerUnit, Vector3 attackPoint) {
    if (!alive) {
        return;
    }
    RemoveBuildingFx();
    DropJob();
    BasicUnit::GetDamage(damage, attackerUnit, attackPoint);
}

// The alive test makes a second call do nothing. The list holds raw pointers that
// CheckEngeneersForGointgTo follows, so the unit must leave it before the base class finishes the
// death.
void EngneerUnit::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    RemoveBuildingFx();
    DropJob();
    if (unitFactionAsset != nullptr) {
        auto& list = unitFactionAsset->engeneers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    BasicUnit::Die(flowNeed);
}

}  // namespace regolith
