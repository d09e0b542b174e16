/*
 * Turns time into units for one side and gives the ground back when the base falls. Start settles
 * hit points, node, id, side and flag link; after that, unpaused frames feed one countdown, but
 * only while the linked flag carries the base's own faction name. When it runs out, a random spawn
 * button of the side picks the template through the side's dictionary. Removal has two stages: Die
 * frees the node, releases the attackers and queues the base for deletion, while EraseObject takes
 * it off the side's list and destroys the object.
 */
#include "units/UnitBase.h"

#include <algorithm>
#include <string>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/BasicWeapon.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

void UnitBase::Start() {
    BasicBuilding::Start();
    // The countdown starts full, so at the default 5 seconds the first unit takes five seconds of
    // owned, unpaused time.
    produseUnitTimeCounter = produseUnitTimeStartTime;
    const ObjectsSettings defaults;
    const ObjectsSettings& s =
        world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
    hp = startHp = static_cast<float>(s.baseHp);
    // A node set beforehand is kept; otherwise the base takes the one under its position.
    if (objectNode == nullptr) {
        objectNode = NodeAt(transform().position());
    }
    if (objectNode != nullptr) {
        objectNode->canSetItem = false;
    }
    if (baseId == 0 && world != nullptr && world->objectsController != nullptr) {
        baseId = world->objectsController->GetBaseId();
    }
    if (needDropStart) {
        InstMove();
    }
    if (world != nullptr && world->unitController != nullptr) {
        unitFactionAsset = world->unitController->GetFaction(factionName);
    }
    if (unitFactionAsset != nullptr) {
        unitFactionAsset->allFactionUnitsBase.push_back(this);
    }
    SetFactionColor(unitFactionAsset);
    if (ownerFlagId != 0 && world != nullptr && world->objectsController != nullptr) {
        for (Flag* f : world->objectsController->flags) {
            if (f != nullptr && f->flagId == ownerFlagId) {
                ownerFlag = f;
            }
        }
    }
}

void UnitBase::Update() {
    if (!alive || world == nullptr || (world->gameConfig != nullptr && world->gameConfig->pause)) {
        return;
    }
    // The flag may be erased while the base stands: the link then reads empty.
    if (const Flag* flag = ownerFlag.get(); flag != nullptr && flag->factionName == factionName) {
        // While another side holds the flag the countdown is frozen, not reset: a base that loses
        // its flag with 2 seconds left needs 2 more once the flag is back.
        SpawnUnitTimer(Time::deltaTime());
    }
}

void UnitBase::SpawnUnitTimer(float dt) {
    if (static_cast<int>(spawnedUnits.size()) > maxUnitCount) {
        return;
    }
    produseUnitTimeCounter -= dt;
    if (produseUnitTimeCounter <= 0.0f) {
        // Refilled before the spawn and without carrying the overshoot: 0.02 left minus a 0.05
        // step gives -0.03, then the full interval again. One call makes at most one unit, and a
        // spawn that finds no template still costs a whole interval.
        produseUnitTimeCounter = produseUnitTimeStartTime;
        SpawnUnit();
    }
}

Component* UnitBase::GetOpenButton(std::vector<Component*>& buttons) {
    if (buttons.empty()) {
        return nullptr;
    }
    ListExtensions::Shuffle(buttons);
    return buttons.front();
}

void UnitBase::SpawnUnit() {
    const float heading = static_cast<float>(Random::Range(0, 359));
    if (unitFactionAsset == nullptr) {
        return;
    }
    Component* button = GetOpenButton(unitFactionAsset->allButtons);
    if (button == nullptr) {
        return;
    }
    // Buttons and templates meet only through the name of the button's object, which must equal a
    // dictionary key such as humanTank; an unknown name makes nothing this time.
    auto found = unitFactionAsset->allunitsDict.find(button->gameObject().name);
    if (found == unitFactionAsset->allunitsDict.end() || found->second == nullptr) {
        return;
    }
    const Vector3 at = transform().position();
    GameObject& made = scene().Instantiate(*found->second, at, Quaternion::Euler(0.0f, heading, 0.0f));
    if (auto* unit = made.GetComponent<BasicUnit>()) {
        // The unit joins spawnedUnits at its own start.
        unit->factionName = factionName;
        unit->spawnedBaseId = baseId;
    }
    ++unitsMade;
    if (source != nullptr && !unitFactionAsset->spawnSounds.empty()) {
        const int i = Random::Range(0, static_cast<int>(unitFactionAsset->spawnSounds.size()));
        source->PlayOneShot(unitFactionAsset->spawnSounds[static_cast<std::size_t>(i)]);
    }
    if (unitFactionAsset->spawnVfx != nullptr) {
        scene().Instantiate(*unitFactionAsset->spawnVfx, at, Quaternion::identity());
    }
}

// Collects the free cells around the base as standing places for attackers. The position is cut to
// whole cells, so (12.5, 7.5) gives centre 12, 7 and a scan of 11 to 13 by 6 to 8, at most eight
// nodes. Cells that hold a map object are left out, and without a grid the list ends empty.
void UnitBase::MakeNearNodesList() {
    nodesPlaceForAttack.clear();
    const Vector3 p = transform().position();
    const int cx = static_cast<int>(p.x);
    const int cz = static_cast<int>(p.z);
    PathFinding* pf = Grid();
    if (pf == nullptr || pf->pathfindingGrid == nullptr) {
        return;
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            Node* n = pf->pathfindingGrid->GetNodeAt(cx + dx, cz + dz);
            // The centre is the base's own cell, whether or not it has taken it yet.
            if (n == nullptr || n->mapObject != nullptr || (dx == 0 && dz == 0)) {
                continue;
            }
            // Opened without a recomputation of the rooms.
            if (!n->walkable) {
                pf->BeforeWalkableChangeWithoutFlow();
            }
            n->walkable = true;
            // Keeps the ring reserved while the base stands; EraseObject opens it for items again.
            n->canSetItem = false;
            nodesPlaceForAttack.push_back(n);
        }
    }
}

void UnitBase::Die(bool /*flowNeed*/) {
    // A base hit again in the frame of its fall is not torn down twice.
    if (!alive) {
        return;
    }
    if (objectNode != nullptr) {
        objectNode->walkable = true;
        objectNode->canSetItem = true;
        // The base is destroyed at the end of the frame; the node must not keep pointing at it.
        if (objectNode->mapObject == this) {
            objectNode->mapObject = nullptr;
        }
    }
    for (Node* n : nodesPlaceForAttack) {
        n->canSetItem = false;
    }
    for (BasicUnit* a : LiveTargets(attackers)) {
        // The pointer goes first, since the base is about to be destroyed; then the attacker
        // idles, holds fire and has its search time set to 0.1.
        a->mapObjectForAttack = nullptr;
        a->findEnemyTime = 0.1f;
        a->SetAllBehavoursIdleState();
        if (a->unitWeapon != nullptr) {
            a->unitWeapon->SetShootStoped();
        }
    }
    attackers.clear();
    if (world != nullptr && world->objectsController != nullptr) {
        world->objectsController->AddBasesForDelete(this);
    }
    // Announced only after the node has been made walkable, so the change is already in the grid.
    AnnounceMapChange(objectNode, true);
    if (unitFactionAsset != nullptr && unitFactionAsset->baseDestroyFx != nullptr) {
        scene().Instantiate(*unitFactionAsset->baseDestroyFx,
                            transform().position() + Vector3{0.0f, 1.0f / 3.0f, 0.0f},
                            Quaternion::identity());
    }
    alive = false;
}

void UnitBase::EraseObject() {
    if (unitFactionAsset != nullptr) {
        auto& list = unitFactionAsset->allFactionUnitsBase;
        // The side's list holds plain pointers, so the base must leave it before the object is
        // destroyed. A base that never joined the list passes through unchanged.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (objectNode != nullptr) {
        objectNode->canSetItem = true;
        objectNode->walkable = true;
        objectNode->mapObject = nullptr;
    }
    for (Node* n : nodesPlaceForAttack) {
        n->canSetItem = true;
    }
    AnnounceMapChange(objectNode, true);
    alive = false;
    scene().Destroy(gameObject());
}

}  // namespace regolith
