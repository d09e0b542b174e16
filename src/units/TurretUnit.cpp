/*
 * Runs a stationary gun as a small state machine. While idle it counts down to the next enemy
 * search; while attacking it turns the gun, opens or holds fire depending on rotatedOnTarget, and
 * checks at intervals whether the target is still alive and in reach. Start claims the map node
 * under the turret and joins the faction's turret list, and LeaveWorld undoes both. Die and
 * EraseObject clear alive first and then share LeaveWorld, so the teardown runs once.
 */
#include "units/TurretUnit.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"
#include "units/BasicWeapon.h"
#include "units/Faction.h"

namespace regolith {

namespace {

constexpr float kDropTime = 0.3f;
constexpr float kTurnRate = 25.0f;
constexpr float kMinTurnDistance = 0.1f;

// Drops the sign and rounds to two decimals, so 0.704 and -0.698 both give 0.7 and small
// differences vanish in a comparison.
double RoundedAbs(float value) {
    return std::nearbyint(std::abs(static_cast<double>(value)) * 100.0) / 100.0;
}

void AnnounceNodeChange(World* world, Node& node) {
    if (node.nodeChunk != nullptr) {
        node.nodeChunk->chunkIsDirty = true;
    }
    if (world != nullptr && world->mapController != nullptr) {
        world->mapController->SetMapIsDirty();
    }
}

}  // namespace

float TurretUnit::NextSearchDelay() const {
    const float s = SearchPeriod();
    return Random::Range(s, 2.0f * s);
}

void TurretUnit::Start() {
    BasicUnit::Start();
    movable = false;
    findEnemyTime = 0.0f;
    SetTurretIdleState();
    const Vector3 p = transform().position();
    objectNode = NodeAtPosition(world, p);
    finalPos = {p.x, 0.0f, p.z};
    SetUnitHp();
    MakeNearNodesList();
    unitWeapon = towerWeapon;
    if (towerWeapon != nullptr) {
        towerWeapon->weaponOwner = this;
        towerWeapon->factionName = factionName;
    }
    // The node is blocked before the flow is computed, otherwise paths would still lead through
    // the turret.
    if (objectNode != nullptr) {
        objectNode->canSetItem = false;
        objectNode->walkable = false;
        objectNode->nodeUnit = this;
        AnnounceNodeChange(world, *objectNode);
        if (world != nullptr && world->pathFinding != nullptr) {
            world->pathFinding->MakeNodesFlow();
        }
    }
    if (unitFactionAsset != nullptr) {
        unitFactionAsset->gunTurretsList.push_back(this);
    }
    if (needDropStart) {
        InstMove();
    }
}

void TurretUnit::SetUnitHp() {
    const ObjectsSettings defaults;
    const ObjectsSettings& s =
        world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
    hp = startHp = static_cast<float>(s.humanTurretHp);
}

// Clearing first lets the ring be rebuilt without duplicates. Nodes the grid does not have are
// skipped, so a turret in a map corner keeps four of the nine.
void TurretUnit::MakeNearNodesList() {
    nodesPlaceForAttack.clear();
    if (objectNode == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    StaticGrid& grid = *world->pathFinding->pathfindingGrid;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (Node* n = grid.GetNodeAt(objectNode->x + dx, objectNode->y + dy)) {
                nodesPlaceForAttack.push_back(n);
            }
        }
    }
}

void TurretUnit::InstMove() {
    Tweens::Move(transform(), finalPos, kDropTime).SetEase(Ease::InQuart).OnComplete([this] {
        MakBuildFx();
    });
}

void TurretUnit::MakBuildFx() {
    if (world == nullptr) {
        return;
    }
    if (world->soundLibrary != nullptr && source != nullptr) {
        world->soundLibrary->MakeGameSoundWithFullSoundAndSource(
            source, world->soundLibrary->GetBuildingSpawnSound());
    }
    if (VFXController* vfx = world->vFXController) {
        vfx->MakeVfx(vfx->buildingSpawnVfxPrefub, finalPos.x, finalPos.y, finalPos.z);
    }
}

void TurretUnit::MoveAI() {
    switch (unitState) {
        case UnitState::turretIdle:
            FindEnemyTimer();
            break;
        case UnitState::turretAttackUnit: {
            if (BasicUnit* target = unitForAttack.get()) {
                RotateTurretWeapon(target->transform().position() - transform().position());
            }
            AttackUnitCheckTimer();
            // The check above may have let the target go and changed the state, so the state is
            // read again before the weapon is touched.
            if (unitState != UnitState::turretAttackUnit || towerWeapon == nullptr) {
                break;
            }
            if (rotatedOnTarget && !towerWeapon->GetShootState()) {
                towerWeapon->SetShootStarted();
            } else if (!rotatedOnTarget && towerWeapon->GetShootState()) {
                towerWeapon->SetShootStoped();
            }
            break;
        }
        default:
            // A hit from another room can hand a turret a wall to walk to; it cannot walk, so it
            // forgets the wall and searches again.
            LeaveMapObject();
            SetAllBehavoursIdleState();
            break;
    }
}

void TurretUnit::FindEnemyTimer() {
    findEnemyTime -= Time::deltaTime();
    if (findEnemyTime > 0.0f) {
        return;
    }
    // Rearmed before the search, so a search that finds nobody also waits a full delay before the
    // next.
    findEnemyTime = NextSearchDelay();
    if (BasicUnit* enemy = FindUnitForAttack()) {
        TakeUnitTarget(*enemy);
    }
}

void TurretUnit::RotateTurretWeapon(Vector3 tVec) {
    if (towerWeapon == nullptr) {
        return;
    }
    Transform& gun = towerWeapon->transform();
    if (tVec == Vector3::zero() || Vector3::Distance(gun.position(), tVec) < kMinTurnDistance) {
        return;
    }
    const Quaternion look = Quaternion::LookRotation({tVec.x, 0.0f, tVec.z});
    // The share of the remaining turn covered by one step: a frame of 0.02 s gives 0.5, and from
    // 0.04 s on it is capped at 1, which lands exactly on the wanted heading.
    const float t = std::clamp(Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
    gun.SetRotation(Quaternion::Lerp(gun.rotation(), look, t));
    if (RoundedAbs(gun.rotation().y) == RoundedAbs(look.y)) {
        rotatedOnTarget = true;
    } else {
        // A second step in the same frame: with a share of 0.5 about three quarters of the turn is
        // done. The flag reports the aim before this step, so fire can start on the next call at
        // the earliest.
        gun.SetRotation(Quaternion::Lerp(gun.rotation(), look, t));
        rotatedOnTarget = false;
    }
}

void TurretUnit::AttackUnitCheckTimer() {
    attackedUnitCheckTime -= Time::deltaTime();
    if (attackedUnitCheckTime > 0.0f) {
        return;
    }
    // Reach is tested once per period, so a target that has just moved out of it can be kept for
    // up to that long.
    attackedUnitCheckTime = SearchPeriod();
    // A turret never chases: a target out of reach is let go, whatever room it stands in.
    const BasicUnit* target = unitForAttack.get();
    if (target == nullptr || !target->alive || DistanceTo(*target) > AttackDistance()) {
        DropUnitTarget();
    }
}

void TurretUnit::EnemyFindedAction() {
    const BasicUnit* target = unitForAttack.get();
    if (target != nullptr && DistanceTo(*target) <= AttackDistance()) {
        SetTurretAtackUnitStateState();
        return;
    }
    if (target != nullptr) {
        // Both ends of the link go: the target's attackers list must not keep a turret that no
        // longer aims at it.
        EraseLink(unitForAttack->attackers, static_cast<BasicUnit*>(this));
    }
    unitForAttack = nullptr;
    EnemyDontFindedAction();
}

void TurretUnit::EnemyDontFindedAction() {
    SetTurretIdleState();
    findEnemyTime = NextSearchDelay();
}

void TurretUnit::SetAllBehavoursIdleState() {
    SetTurretIdleState();
}

Vector3 TurretUnit::GetNodePlaceForAttack(const Node& attackerUnitNode) {
    allNodesAvailforAtack.clear();
    const int room = RoomOf(attackerUnitNode);
    for (Node* n : nodesPlaceForAttack) {
        // The turret's own node is in the ring but cannot be stood on.
        if (n->walkable && RoomOf(*n) == room) {
            allNodesAvailforAtack.push_back(n);
        }
    }
    if (allNodesAvailforAtack.empty()) {
        return Vector3::zero();
    }
    const Vector3 from = PathFinding::GetPosFromNode(attackerUnitNode);
    const Node* nearest = nullptr;
    float best = 0.0f;
    for (const Node* n : allNodesAvailforAtack) {
        const float d = Vector3::Distance(from, PathFinding::GetPosFromNode(*n));
        // The strict comparison keeps the first of equally near nodes: distances 2, 1.4 and 1.4
        // give the second node.
        if (nearest == nullptr || d < best) {
            nearest = n;
            best = d;
        }
    }
    return PathFinding::GetPosFromNode(*nearest);
}

void TurretUnit::LeaveWorld(bool flowNeed) {
    if (unitFactionAsset != nullptr) {
        auto& list = unitFactionAsset->gunTurretsList;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Attackers are released and the unit's own links dropped by the common death bookkeeping.
    BasicUnit::Die(flowNeed);
    // The node is released just if this turret still holds it, so a unit that took it over keeps
    // its claim.
    if (objectNode != nullptr && objectNode->nodeUnit == this) {
        PathFinding* pf = world != nullptr ? world->pathFinding : nullptr;
        if (!flowNeed && pf != nullptr) {
            // Without a flow recomputation the path finder must be told before walkable changes;
            // with one, MakeNodesFlow has to come after the change to see the freed node.
            pf->BeforeWalkableChangeWithoutFlow();
        }
        objectNode->canSetItem = true;
        objectNode->walkable = true;
        objectNode->nodeUnit = nullptr;
        AnnounceNodeChange(world, *objectNode);
        if (flowNeed && pf != nullptr) {
            pf->MakeNodesFlow();
        }
    }
    scene().Destroy(gameObject());
}

void TurretUnit::Die(bool flowNeed) {
    if (!alive) {
        return;
    }
    alive = false;
    if (unitFactionAsset != nullptr && unitFactionAsset->baseDestroyFx != nullptr) {
        const Vector3 p = transform().position();
        scene().Instantiate(*unitFactionAsset->baseDestroyFx, {p.x, p.y + 1.0f / 3.0f, p.z},
                            Quaternion::identity());
    }
    LeaveWorld(flowNeed);
}

// Removes the turret without the destruction effect and always asks for a new flow, under the same
// alive guard as Die.
void TurretUnit::EraseObject() {
    if (!alive) {
        return;
    }
    alive = false;
    LeaveWorld(true);
}

}  // namespace regolith
