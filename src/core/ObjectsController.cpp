/*
 * Keeps the scene's deletion queues, answers which flag a unit should go for, and drives two
 * building settings. Objects to be removed are queued during the frame and destroyed together in
 * OnEndOfFrame, which also clears each queue and its flag. A flag query filters the flags by
 * owner, room and number of attackers into nFlags, then picks the nearest; both queries share that
 * list and flagForReturn, so each resets them first. The setting methods change the record held by
 * GameConfig and then refresh the matching control.
 */
#include "core/ObjectsController.h"

#include <algorithm>
#include <string>

#include "core/GameConfig.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

// Removes the first match and keeps the order of the rest; an item that is not listed changes
// nothing.
template <class T>
void EraseFirst(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Destroys each queued floor object still alive once and drops it from its registry.
void DestroyQueued(std::vector<Component*>& queue, std::vector<Component*>& registry, bool& flag) {
    if (!flag) {
        return;
    }
    // Remembers the pointers already handled, so a repeated entry is recognised by address alone
    // and is not dereferenced again after its destruction was requested.
    std::vector<Component*> done;
    for (Component* item : queue) {
        if (item == nullptr || std::find(done.begin(), done.end(), item) != done.end()) {
            continue;
        }
        done.push_back(item);
        // Leaves the registry before the destruction is requested, so the list no longer offers
        // the object to later readers.
        EraseFirst(registry, item);
        item->scene().Destroy(item->gameObject());
    }
    queue.clear();
    flag = false;
}

}  // namespace

// Start needs this link: both of its display updates do nothing while world is null.
void ObjectsController::Awake() {
    world = World::instance;
}

void ObjectsController::Start() {
    UpdateBuildingTurretsButton();
    UpdateGuardUnitCount();
}

int ObjectsController::GetFlagId() {
    return ++globalFlagIdCounter;
}

int ObjectsController::GetBaseId() {
    return ++globalBasesIdCounter;
}

// Accepts duplicates and null; OnEndOfFrame filters them out.
void ObjectsController::AddUnitsForDelete(BasicUnit* unit) {
    unitForDelete.push_back(unit);
    haveUnitForDelete = true;
}

void ObjectsController::AddDinamitesToDelete(Component* item) {
    dinamitesToDelete.push_back(item);
    haveDinamitesToDelete = true;
}

void ObjectsController::AddMinesToDelete(Component* item) {
    minesToDelete.push_back(item);
    haveMinesToDelete = true;
}

void ObjectsController::AddSlurmMinesToDelete(Component* item) {
    slurmMinesToDelete.push_back(item);
    haveSlurmMinesToDelete = true;
}

// Unlike the other queues, this one refuses duplicates on entry, so the deletion loop needs no
// list of handled bases.
void ObjectsController::AddBasesForDelete(UnitBase* unitBase) {
    if (std::find(basesForDelete.begin(), basesForDelete.end(), unitBase) == basesForDelete.end()) {
        basesForDelete.push_back(unitBase);
    }
    haveBasesForDelete = true;
}

void ObjectsController::OnEndOfFrame() {
    if (haveUnitForDelete) {
        // A unit may be queued more than once in its death frame; it is destroyed only once (and
        // leaves its chunk list as it goes).
        std::vector<BasicUnit*> done;
        for (BasicUnit* unit : unitForDelete) {
            if (unit == nullptr || std::find(done.begin(), done.end(), unit) != done.end()) {
                continue;
            }
            done.push_back(unit);
            unit->scene().Destroy(unit->gameObject());
        }
        unitForDelete.clear();
        haveUnitForDelete = false;
    }
    DestroyQueued(dinamitesToDelete, dinamites, haveDinamitesToDelete);
    DestroyQueued(minesToDelete, mines, haveMinesToDelete);
    DestroyQueued(slurmMinesToDelete, slurmMines, haveSlurmMinesToDelete);
    if (haveBasesForDelete) {
        for (UnitBase* base : basesForDelete) {
            if (base == nullptr || base->gameObject().isDestroyPending()) {
                continue;
            }
            // GetAllBuildings copies this faction list and GetMaxUnitForAttack counts it, so a
            // destroyed base must leave it or it would still be offered as a target and raise the
            // attacker limit.
            if (base->unitFactionAsset != nullptr) {
                EraseFirst(base->unitFactionAsset->allFactionUnitsBase, base);
            }
            base->scene().Destroy(base->gameObject());
        }
        basesForDelete.clear();
        haveBasesForDelete = false;
    }
}

// Joins the base lists of all enemy factions into a new vector, in the order of the enemies. The
// pointers are not owned; a unit without a faction gets an empty result.
std::vector<UnitBase*> ObjectsController::GetAllBuildings(const BasicUnit& u) const {
    std::vector<UnitBase*> out;
    if (u.unitFactionAsset == nullptr) {
        return out;
    }
    for (const Faction* enemy : u.unitFactionAsset->enemies) {
        out.insert(out.end(), enemy->allFactionUnitsBase.begin(), enemy->allFactionUnitsBase.end());
    }
    return out;
}

int ObjectsController::GetMaxUnitForAttack(const BasicUnit& u) const {
    // Without a world or its system configuration, the default from a freshly constructed
    // SystemConfig applies.
    const int perBase = world != nullptr && world->systemConfig != nullptr
                            ? world->systemConfig->maxAttackerOnBuilding
                            : SystemConfig{}.maxAttackerOnBuilding;
    const int bases =
        u.unitFactionAsset != nullptr ? static_cast<int>(u.unitFactionAsset->allFactionUnitsBase.size()) : 0;
    // The limit grows with the unit's own bases but counts at least one. With 4 per base, three
    // bases give 12, while no base or no faction gives 4.
    return perBase * std::max(bases, 1);
}

// Compares room numbers instead of searching a path: one walkable attack node in the unit's room
// is enough. A unit that stands on no node gets false.
bool ObjectsController::CheckSameRoomForAttackFlag(const BasicUnit& u, const Flag& flag) const {
    const Node* here = u.CurrentNode();
    if (here == nullptr) {
        return false;
    }
    if (world != nullptr && world->pathFinding != nullptr) {
        world->pathFinding->EnsureNodesFlow();
    }
    for (const Node* n : flag.nodesPlaceForAttack) {
        if (n != nullptr && n->walkable && n->roomNum == here->roomNum) {
            return true;
        }
    }
    return false;
}

// Tests each weak reference before reading its faction, so attackers that no longer exist are not
// counted. The result also stays in k, which is why this method is not const.
int ObjectsController::CheckSameSideCounterAttackers(const BasicUnit& u, const Flag& flag) {
    k = static_cast<int>(
        std::count_if(flag.attackers.begin(), flag.attackers.end(),
                      [&](const WeakRef<BasicUnit>& a) { return a && a->factionName == u.factionName; }));
    return k;
}

bool ObjectsController::CheckSameSideAttackers(const BasicUnit& u, const Flag& flag) const {
    const auto same =
        std::count_if(flag.attackers.begin(), flag.attackers.end(),
                      [&](const WeakRef<BasicUnit>& a) { return a && a->factionName == u.factionName; });
    // Five attackers of the same side still leave room for a sixth; from six on, the flag counts
    // as taken.
    return same > 5;
}

// Expects flagForReturn to be null on entry. A leftover flag would be compared with a best
// distance of 0, which no candidate can beat, and would be returned again.
Flag* ObjectsController::NearestOfCandidates(const BasicUnit& u) {
    if (nFlags.empty()) {
        return nullptr;
    }
    const Vector3 from = u.transform().position();
    float best = 0.0f;
    for (BasicMapObject* candidate : nFlags) {
        const float d = Vector3::Distance(candidate->transform().position(), from);
        if (flagForReturn == nullptr || d < best) {
            // The cast holds because both queries put only Flag pointers into nFlags.
            flagForReturn = static_cast<Flag*>(candidate);
            best = d;
        }
    }
    return flagForReturn;
}

Flag* ObjectsController::GetAllOtherSideFlags(const BasicUnit& u) {
    nFlags.clear();
    flagForReturn = nullptr;
    for (Flag* f : flags) {
        if (f == nullptr || f->factionName == u.factionName || f->factionName == FactionName::neutralFlag ||
            !CheckSameRoomForAttackFlag(u, *f)) {
            continue;
        }
        // Reaching the limit is still allowed: with a limit of 12, a flag with 12 attackers of
        // this side stays a candidate and one with 13 is skipped.
        if (!f->attackers.empty() && GetMaxUnitForAttack(u) < CheckSameSideCounterAttackers(u, *f)) {
            continue;
        }
        nFlags.push_back(f);
    }
    return NearestOfCandidates(u);
}

Flag* ObjectsController::GetAllNeutralFlags(const BasicUnit& u) {
    nFlags.clear();
    flagForReturn = nullptr;
    for (Flag* f : flags) {
        if (f == nullptr || f->factionName != FactionName::neutralFlag ||
            !CheckSameRoomForAttackFlag(u, *f)) {
            continue;
        }
        // Uses the fixed threshold of CheckSameSideAttackers, so the number of bases plays no part
        // for neutral flags.
        if (!f->attackers.empty() && CheckSameSideAttackers(u, *f)) {
            continue;
        }
        nFlags.push_back(f);
    }
    return NearestOfCandidates(u);
}

void ObjectsController::PlusGuardBaseUnitCount() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    // A reference into the record, so the clamped result is stored there directly; at 20 another
    // step leaves 20.
    auto& count = world->gameConfig->gameConfigData.defenderUnitsCount;
    count = std::min(count + 1, kMaxGuardUnits);
    UpdateGuardUnitCount();
}

void ObjectsController::MinusGuardBaseUnitCount() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    auto& count = world->gameConfig->gameConfigData.defenderUnitsCount;
    count = std::max(count - 1, kMinGuardUnits);
    UpdateGuardUnitCount();
}

void ObjectsController::SwitchBuildingTurrets() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    // Also a reference into the record: the flip must come before the next two calls, which show
    // and save the new value.
    auto& on = world->gameConfig->gameConfigData.buildingTurrets;
    on = !on;
    UpdateBuildingTurretsButton();
    world->gameConfig->SaveGameConfigData();
}

void ObjectsController::UpdateGuardUnitCount() {
    if (guardUnitCountText != nullptr && world != nullptr && world->gameConfig != nullptr) {
        guardUnitCountText->text = std::to_string(world->gameConfig->gameConfigData.defenderUnitsCount);
    }
}

void ObjectsController::UpdateBuildingTurretsButton() {
    if (buildingTurretsButtonImage != nullptr && world != nullptr && world->gameConfig != nullptr) {
        // The chosen sprite is assigned even if its link is null; only the image, world and
        // configuration are checked.
        buildingTurretsButtonImage->sprite =
            world->gameConfig->gameConfigData.buildingTurrets ? onBtnSprite : offBtnSprite;
    }
}

}  // namespace regolith
