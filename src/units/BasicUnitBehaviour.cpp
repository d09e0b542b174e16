// The decisions of a unit left to itself: its states, the timers that pace them, what it does
// when a walk ends, and how it asks for paths to enemies and flags.
#include <cstddef>

#include "core/GameConfig.h"
#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/BasicWeapon.h"

namespace regolith {

namespace {

// A flag counts as reached from where the player's unit would take it.
constexpr float kFlagCaptureDistance = 1.5f;
// A chase that ends this close to the target fights at once.
constexpr float kChaseEndDistance = 2.0f;

}  // namespace

// Reads the settings on every call. Without a world or settings it falls back to the default of a
// fresh ObjectsSettings, so the timers still pause between checks.
float BasicUnit::SearchPeriod() const {
    return world != nullptr && world->objectSettings != nullptr ? world->objectSettings->findEnemyTime
                                                                : ObjectsSettings{}.findEnemyTime;
}

bool BasicUnit::GamePaused() const {
    return world != nullptr && world->gameConfig != nullptr && world->gameConfig->pause;
}

// Null when the unit has neither weapon; VisionDistance and AttackDistance turn that into 0.
// Starting and stopping fire goes through unitWeapon alone, not through this choice.
BasicWeapon* BasicUnit::AttackWeapon() const {
    return unitWeapon != nullptr ? unitWeapon : towerWeapon;
}

float BasicUnit::VisionDistance() const {
    const BasicWeapon* w = AttackWeapon();
    return w != nullptr ? w->visionDistance : 0.0f;
}

// A unit without a weapon gets 0, so EnemyFindedAction sends it walking towards an enemy unless
// both share the same position.
float BasicUnit::AttackDistance() const {
    const BasicWeapon* w = AttackWeapon();
    return w != nullptr ? w->attackDistance : 0.0f;
}

// Straight-line distance between the two transforms, height included; walls and the length of the
// path play no part.
float BasicUnit::DistanceTo(const Component& other) const {
    return Vector3::Distance(transform().position(), other.transform().position());
}

void BasicUnit::Update() {
    if (!alive || GamePaused()) {
        return;
    }
    // A controlled unit that stands still, or is off the map, keeps the last value.
    // DangerZoneTimer runs after this, so it works with the value of the node reached in this
    // frame.
    if (underControl && moveing && unitName != UnitName::neutralBull) {
        if (const Node* node = CurrentNode()) {
            inDangerZone = node->dangerZone;
        }
    }
    if (underControl) {
        FlagCapitureCheckTimer();
    } else {
        MoveAI();
    }
    DangerZoneTimer();
}

// ---- States ----

void BasicUnit::SetUnitIdleState() {
    // Clearing aiMovement is what stops the walk: WalkStep tests it later in the same frame.
    // Targets and currentPath are left as they are, so callers that give up a target must clear it
    // themselves.
    unitState = UnitState::unitIdle;
    aiMovement = false;
    if (animator != nullptr) {
        animator->SetBool("Idle", true);
        animator->SetBool("Run", false);
        animator->SetBool("Shoot", false);
    }
}

// Only switches the state; the path has to be planned with SetCurrentPath by the caller, since
// WalkStep follows whatever currentPath holds.
void BasicUnit::SetUnitMoveToPosState() {
    unitState = UnitState::unitMoveToPos;
    aiMovement = true;
    SetAnimatorFlags(true, false, false);
}

void BasicUnit::SetUnitMoveToEnemyState() {
    unitState = UnitState::unitMoveToEnemy;
    aiMovement = true;
    SetAnimatorFlags(true, false, false);
}

void BasicUnit::SetUnitAttackEnemyState() {
    unitState = UnitState::unitAttackEnemy;
    aiMovement = false;
    SetShootAnimatorFlags();
}

void BasicUnit::SeUnitMoveToEnemyBaseState() {
    unitState = UnitState::unitMoveToEnemyBase;
    aiMovement = true;
    SetAnimatorFlags(true, false, false);
}

void BasicUnit::SetUnitAttackObjectForAttackState() {
    unitState = UnitState::unitAttackEnemyBase;
    aiMovement = false;
    SetShootAnimatorFlags();
}

void BasicUnit::SetTurretIdleState() {
    unitState = UnitState::turretIdle;
    aiMovement = false;
}

void BasicUnit::SetTurretAtackUnitStateState() {
    unitState = UnitState::turretAttackUnit;
    aiMovement = false;
}

void BasicUnit::SeUnitMoveToCapitureFlagState() {
    unitState = UnitState::unitMoveToCapitureFlag;
    aiMovement = true;
    SetAnimatorFlags(true, false, false);
}

void BasicUnit::SeUnitMoveForBuildingState() {
    unitState = UnitState::engineerUnitMoveToBuildingPlace;
    aiMovement = true;
    SetAnimatorFlags(true, false, false);
}

void BasicUnit::SeUnitBuildingState() {
    unitState = UnitState::engineerUnitBuilding;
    aiMovement = false;
    // Building is shown through the animator's Shoot flag, with both Run and Idle off.
    SetAnimatorFlags(false, false, true);
}

void BasicUnit::SetShootAnimatorFlags() {
    if (animator == nullptr) {
        return;
    }
    animator->SetBool("Shoot", true);
    animator->SetBool("Run", false);
    animator->SetBool("Idle", false);
}

void BasicUnit::SetAllBehavoursIdleState() {
    // The random delay makes units that go idle in the same frame search again at different
    // moments. It replaces whatever remained of the previous search delay.
    findEnemyTime = Random::Range(0.1f, 0.5f);
    SetUnitIdleState();
}

// ---- Per-frame actions ----

void BasicUnit::MoveAI() {
    // A turret is built onto its node: none of the walking decisions below is its.
    if (IsTurret()) {
        return;
    }
    // The state is read once, so a check that changes it does not start the new state's case until
    // the next frame. The rest of the current case still runs, which is why WalkStep and
    // FireWhileFacing test the state or aiMovement again.
    switch (unitState) {
        case UnitState::unitIdle:
            FindEnemyBaseOrEnemyOrMoveToRendomPosTimer();
            break;
        case UnitState::unitMoveToPos:
            FindEnemyWhenMoveWithoutRendomPointTimer();
            WalkStep();
            break;
        case UnitState::unitMoveToEnemy:
            MovetoEnemyCheckPlaceTimer();
            // The timer above may just have dropped the target; this check copes with that,
            // because it tests for a missing target before it measures the distance.
            CheckDistanceToEnemy();
            WalkStep();
            break;
        case UnitState::unitAttackEnemy:
            AttackUnitStep();
            break;
        case UnitState::unitMoveToEnemyBase:
            FindEnemyWhenMoveWithoutRendomPointTimer();
            // The search above may have switched to an enemy unit and cleared the object. It may
            // also have set a wall in the way as the new object, and then the reach is measured to
            // that wall.
            if (mapObjectForAttack) {
                CheckDistanceToEnemyBase();
            }
            WalkStep();
            break;
        case UnitState::unitAttackEnemyBase: {
            BasicMapObject* object = mapObjectForAttack.get();
            // Only the object is let go here. The state stays until AttackBuildingCheckTimer has
            // counted down, finds no object, stops the weapon and goes idle.
            if (object != nullptr && !object->alive) {
                LeaveMapObject();
                break;
            }
            if (object != nullptr) {
                RotateToMovePos(object->transform().position() - transform().position());
            }
            FireWhileFacing();
            AttackBuildingCheckTimer();
            break;
        }
        case UnitState::unitMoveToCapitureFlag:
            FlagCapitureCheck();
            FindEnemyWhenMoveWithoutRendomPointTimer();
            WalkStep();
            break;
        default:
            break;
    }
}

void BasicUnit::WalkStep() {
    // A decision of this frame that stopped the walk (a fight, idle) keeps the unit where it is.
    if (aiMovement) {
        MoveOnPoints(currentPath);
    }
}

void BasicUnit::AttackUnitStep() {
    // The turn comes first because it updates rotatedOnTarget, which FireWhileFacing reads. The
    // check sits between them so that a fight ended in this frame cannot start the weapon again.
    if (BasicUnit* target = unitForAttack.get()) {
        RotateToMovePos(target->transform().position() - transform().position());
    }
    AttackUnitCheckTimer();
    FireWhileFacing();
}

void BasicUnit::FireWhileFacing() {
    // The check of this frame may have ended the fight; the weapon is then already stopped.
    if (unitWeapon == nullptr ||
        (unitState != UnitState::unitAttackEnemy && unitState != UnitState::unitAttackEnemyBase)) {
        return;
    }
    // The weapon is told only about changes: started when the unit comes to face the target and
    // the weapon is silent, stopped when it no longer faces it and the weapon still fires.
    if (rotatedOnTarget) {
        if (!unitWeapon->GetShootState()) {
            unitWeapon->SetShootStarted();
        }
    } else if (unitWeapon->GetShootState()) {
        unitWeapon->SetShootStoped();
    }
}

// ---- Searches ----

void BasicUnit::FindEnemyBaseOrEnemyOrMoveToRendomPosTimer() {
    // Time overrun is dropped, not carried over: with 0.02 s left and a frame of 0.03 s the timer
    // reaches -0.01, the search runs, and the full period starts again.
    findEnemyTime -= Time::deltaTime();
    if (findEnemyTime > 0.0f) {
        return;
    }
    // Reloaded before the decisions, because one that fails goes idle through
    // SetAllBehavoursIdleState and must be able to put its shorter delay in place of this one.
    findEnemyTime = SearchPeriod();
    // The order of the tests is the order of priority: an enemy in sight, then defending, a flag
    // of the own side, a neutral flag, a flag of another side, and last a random walk.
    if (BasicUnit* enemy = FindUnitForAttack()) {
        TakeUnitTarget(*enemy);
        return;
    }
    if (defender) {
        // A defender never looks for flags again; with no free flag node it stays idle until an
        // enemy comes in sight.
        ListExtensions::Shuffle(defFlagNodes);
        // After the shuffle the first walkable node is a random one, so defenders of the same flag
        // tend to spread over its nodes.
        for (Node* n : defFlagNodes) {
            if (n != nullptr && n->walkable) {
                SetCurrentPath(PathFinding::GetPosFromNode(*n));
                SetUnitMoveToPosState();
                break;
            }
        }
        return;
    }
    if (Flag* own = CheckCapturedFlags()) {
        defender = true;
        defendedFlag = own;
        AddLinkIfAbsent(own->defenders, this);
        // The nodes are appended. With defender now set, later searches return before this point,
        // so the flag's nodes are not added a second time.
        defFlagNodes.insert(defFlagNodes.end(), own->flagNodes.begin(), own->flagNodes.end());
        // The new defender first takes a random walk; it picks a flag node at the first idle
        // search after that.
        EnemyDontFindedAction();
        return;
    }
    ObjectsController* objects = world != nullptr ? world->objectsController : nullptr;
    if (objects != nullptr) {
        if (Flag* neutral = objects->GetAllNeutralFlags(*this)) {
            // Must be set before the path request, which takes its goal from mapObjectForAttack.
            // The same holds for the other side's flag below.
            mapObjectForAttack = neutral;
            CalculatePathToNeutralFlag();
            return;
        }
        if (Flag* other = objects->GetAllOtherSideFlags(*this)) {
            mapObjectForAttack = other;
            CalculatePathToEnemyFlag();
            return;
        }
    }
    EnemyDontFindedAction();
}

void BasicUnit::FindEnemyWhenMoveWithoutRendomPointTimer() {
    findEnemyTime -= Time::deltaTime();
    if (findEnemyTime > 0.0f) {
        return;
    }
    findEnemyTime = SearchPeriod();
    // With no enemy found nothing changes and the walk goes on to its goal.
    if (BasicUnit* enemy = FindUnitForAttack()) {
        TakeUnitTarget(*enemy);
    }
}

void BasicUnit::FindEnemyOrMoveToRendomPosTimer() {
    findEnemyTime -= Time::deltaTime();
    if (findEnemyTime > 0.0f) {
        return;
    }
    findEnemyTime = SearchPeriod();
    if (BasicUnit* enemy = FindUnitForAttack()) {
        TakeUnitTarget(*enemy);
    } else {
        EnemyDontFindedAction();
    }
}

void BasicUnit::TakeUnitTarget(BasicUnit& enemy) {
    unitForAttack = enemy;
    AddLinkIfAbsent(enemy.attackers, this);
    // Has to come before EnemyFindedAction, which may choose a wall as the new mapObjectForAttack;
    // done afterwards, it would wipe that choice.
    LeaveMapObject();
    EnemyFindedAction();
}

// ---- Decisions ----

void BasicUnit::EnemyFindedAction() {
    BasicUnit* target = unitForAttack.get();
    if (target == nullptr) {
        SetAllBehavoursIdleState();
        return;
    }
    // Here the edge of the reach counts as inside: with a reach of 5, a target at exactly 5 is
    // fought at once and one at 5.1 is walked to.
    if (DistanceTo(*target) <= AttackDistance()) {
        SetUnitAttackEnemyState();
    } else {
        CalculatePathToUnitForAttack();
    }
}

void BasicUnit::EnemyDontFindedAction() {
    SetCurrentPath(FindRandomPoint(5));
    SetUnitMoveToPosState();
}

void BasicUnit::CheckDistanceToEnemy() {
    if (TargetGone()) {
        unitForAttack = nullptr;
        SetAllBehavoursIdleState();
        return;
    }
    // Strictly less, unlike the fight's own check. With a reach of 5, a chasing unit at exactly 5
    // walks on, while one already fighting at 5 stays in the fight.
    if (DistanceTo(*unitForAttack) < AttackDistance()) {
        SetAttackEnemyFromDistanceCheck();
    }
}

// A separate virtual step, so a derived unit can react differently to coming within reach while
// the distance check stays shared.
void BasicUnit::SetAttackEnemyFromDistanceCheck() {
    SetUnitAttackEnemyState();
}

void BasicUnit::MovetoEnemyCheckPlaceTimer() {
    attackedUnitNewPlaceCheckTime -= Time::deltaTime();
    if (attackedUnitNewPlaceCheckTime > 0.0f) {
        return;
    }
    attackedUnitNewPlaceCheckTime = SearchPeriod();
    FindEnemyPositionWhenMoveToEnemy();
}

// Serves both the chase timer and a fight whose target stepped out of reach, so it also turns a
// fight back into a chase. Unlike CalculatePathToUnitForAttack, it looks for no wall to break when
// there is no place to stand.
void BasicUnit::FindEnemyPositionWhenMoveToEnemy() {
    if (TargetGone()) {
        unitForAttack = nullptr;
        SetAllBehavoursIdleState();
        return;
    }
    // The target may have moved.
    const Vector3 place = GetPosForAttackUnit(*unitForAttack);
    if (place == Vector3::zero() || !WalkTo(place)) {
        DropUnitTarget();
        return;
    }
    SetUnitMoveToEnemyState();
}

void BasicUnit::AttackUnitCheckTimer() {
    attackedUnitCheckTime -= Time::deltaTime();
    if (attackedUnitCheckTime > 0.0f) {
        return;
    }
    attackedUnitCheckTime = SearchPeriod();
    if (TargetGone()) {
        unitForAttack = nullptr;
        // The weapon must be stopped before the state changes: once the unit is idle,
        // FireWhileFacing returns before it reaches the weapon.
        StopWeapon();
        findEnemyTime = 0.1f;
        SetAllBehavoursIdleState();
        return;
    }
    BasicUnit& target = *unitForAttack;
    if (DistanceTo(target) <= AttackDistance()) {
        return;
    }
    const Node* here = CurrentNode();
    const Node* there = target.CurrentNode();
    // A target out of reach is followed only within the same room. If it went to another room, or
    // either unit is off the map, it is dropped and the idle search starts afresh.
    if (here != nullptr && there != nullptr && RoomOf(*here) == RoomOf(*there)) {
        FindEnemyPositionWhenMoveToEnemy();
    } else {
        DropUnitTarget();
    }
}

void BasicUnit::CheckDistanceToEnemyBase() {
    BasicMapObject* object = mapObjectForAttack.get();
    if (object != nullptr && DistanceTo(*object) < AttackDistance()) {
        SetUnitAttackObjectForAttackState();
    }
}

void BasicUnit::AttackBuildingCheckTimer() {
    attackedBuildingCheckTime -= Time::deltaTime();
    if (attackedBuildingCheckTime > 0.0f) {
        return;
    }
    attackedBuildingCheckTime = 1.0f;
    const BasicMapObject* object = mapObjectForAttack.get();
    // Also catches an object that MoveAI already let go after it died, since the reference is then
    // empty.
    if (object == nullptr || !object->alive) {
        ForgetMapObject();
    }
}

void BasicUnit::FlagCapitureCheck() {
    // Never reloaded: from the first frame of the walk the check runs every frame, and so the
    // walker never searches for enemies on its way.
    flagCheckTime -= Time::deltaTime();
    if (flagCheckTime > 0.0f) {
        return;
    }
    // MoveAI calls this before the search timer. With a period of 0.5 s the delay is put back to
    // 1.0 s each frame and then loses one frame's time, so it does not run out.
    findEnemyTime = 2.0f * SearchPeriod();
    const BasicMapObject* object = mapObjectForAttack.get();
    // The flag may have been taken by this unit or by another of its faction; either way there is
    // nothing left to capture.
    if (object == nullptr || object->factionName == factionName) {
        ForgetMapObject();
    }
}

void BasicUnit::FlagCapitureCheckTimer() {
    flagCaptCheckTime -= Time::deltaTime();
    if (flagCaptCheckTime > 0.0f) {
        return;
    }
    flagCaptCheckTime = flagCaptCheckTimeCONST;
    if (world == nullptr || world->objectsController == nullptr) {
        return;
    }
    const bool neutralRace = UnitRace() == Race::neutral;
    std::vector<Flag*>& flags = world->objectsController->flags;
    // By index: a capture may rebuild what stands around the flag, never the flag list itself.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        Flag* flag = flags[i];
        if (flag == nullptr || flag->factionName == factionName || DistanceTo(*flag) > kFlagCaptureDistance) {
            continue;
        }
        // Neutral units leave neutral flags alone but can still take flags held by other factions.
        if (neutralRace && flag->factionName == FactionName::neutralFlag) {
            continue;
        }
        flag->Capitureflag(*this);
    }
}

void BasicUnit::FinalPosAction() {
    switch (unitState) {
        case UnitState::unitMoveToEnemy:
            if (TargetGone()) {
                unitForAttack = nullptr;
                SetUnitIdleState();
            } else if (DistanceTo(*unitForAttack) < kChaseEndDistance) {
                SetUnitAttackEnemyState();
            } else {
                EnemyFindedAction();
            }
            break;
        case UnitState::unitMoveToPos:
            SetUnitIdleState();
            break;
        case UnitState::unitMoveToEnemyBase:
            SetUnitAttackObjectForAttackState();
            break;
        case UnitState::unitMoveToCapitureFlag: {
            BasicMapObject* object = mapObjectForAttack.get();
            // The type test must come before the cast below. A missing object is left to
            // FlagCapitureCheck, which then sends the unit idle.
            if (object == nullptr || object->mapObjectType != MapObjectType::flag) {
                break;
            }
            // Only a unit that stands at the flag takes it; a walk that ended short of it gives up.
            if (DistanceTo(*object) <= kFlagCaptureDistance) {
                // The state is not changed here. Once the flag carries the unit's faction, the
                // next FlagCapitureCheck lets it go and goes idle.
                static_cast<Flag*>(object)->Capitureflag(*this);
            } else {
                ForgetMapObject();
            }
            break;
        }
        default:
            break;
    }
}

// ---- Path requests ----

Vector3 BasicUnit::GetPosForAttackUnit(BasicUnit& target) {
    // A turret is approached at a place beside it, chosen from where this unit stands; for other
    // units the goal is the node they stand on.
    if (target.IsTurret()) {
        const Node* here = CurrentNode();
        return here != nullptr ? target.GetNodePlaceForAttack(*here) : Vector3::zero();
    }
    const Node* there = target.CurrentNode();
    return there != nullptr ? PathFinding::GetPosFromNode(*there) : Vector3::zero();
}

void BasicUnit::CalculatePathToUnitForAttack() {
    BasicUnit* target = unitForAttack.get();
    if (target == nullptr) {
        SetAllBehavoursIdleState();
        return;
    }
    const Vector3 place = GetPosForAttackUnit(*target);
    if (place != Vector3::zero()) {
        if (WalkTo(place)) {
            SetUnitMoveToEnemyState();
        } else {
            // A target no path reaches (standing under a wall, say) would end every walk at once.
            DropUnitTarget();
        }
        return;
    }
    // A turret with no reachable side: break through the wall in between, if there is one.
    Node* here = CurrentNode();
    Node* there = target->CurrentNode();
    BasicMapObject* wall = here != nullptr && there != nullptr ? CheckAnyWall(*here, *there) : nullptr;
    if (wall == nullptr) {
        return;
    }
    // A wall is looked for only when both nodes exist, so a wall found here guarantees that the
    // unit's own node is not null.
    const Vector3 wallPlace = wall->GetNodePlaceForAttack(*here);
    if (wallPlace == Vector3::zero() || !WalkTo(wallPlace)) {
        DropUnitTarget();
        return;
    }
    // Set only once a path is certain, because DropUnitTarget above clears the unit target but not
    // the map object.
    mapObjectForAttack = wall;
    SeUnitMoveToEnemyBaseState();
}

void BasicUnit::CalculatePathToNeutralFlag() {
    // The state is written only on success; a failed request has already gone idle and must stay
    // so. The neutral flag is walked to for capture, the enemy flag below as an object to attack.
    if (WalkToMapObjectForAttack()) {
        SeUnitMoveToCapitureFlagState();
    }
}

void BasicUnit::CalculatePathToEnemyFlag() {
    if (WalkToMapObjectForAttack()) {
        SeUnitMoveToEnemyBaseState();
    }
}

bool BasicUnit::WalkToMapObjectForAttack() {
    BasicMapObject* object = mapObjectForAttack.get();
    const Node* here = CurrentNode();
    if (object == nullptr || here == nullptr) {
        ForgetMapObject();
        return false;
    }
    // Rooms may be out of date after a map change, so they are refreshed before a place is chosen
    // and a path planned.
    EnsureRooms();
    // Zero is no place at all, not the map's corner.
    const Vector3 place = object->GetNodePlaceForAttack(*here);
    if (place == Vector3::zero()) {
        ForgetMapObject();
        return false;
    }
    // Joined before the path is known; if no path exists, ForgetMapObject takes the unit off the
    // list again.
    AddLinkIfAbsent(object->attackers, this);
    if (!WalkTo(place)) {
        ForgetMapObject();
        return false;
    }
    return true;
}

bool BasicUnit::WalkTo(Vector3 place) {
    // The new plan takes the place of the current walk even when it fails, so callers answer false
    // by dropping the target and going idle.
    SetCurrentPath(place);
    if (!currentPath.empty()) {
        return true;
    }
    // An empty path is a success only for a unit already standing on the place.
    const Node* here = CurrentNode();
    // Nodes are compared, not positions: a unit at x 3.2, z 4.8 and a place at x 3.5, z 4.5 both
    // truncate to cell 3, 4 and count as the same spot.
    return here != nullptr && here == NodeAtPosition(world, place);
}

// ---- Dropping targets ----

bool BasicUnit::TargetGone() const {
    const BasicUnit* target = unitForAttack.get();
    // A reference can still lead to a unit that has died, so both tests are needed.
    return target == nullptr || !target->alive;
}

void BasicUnit::StopWeapon() {
    // Asking for the shooting state first makes repeated calls harmless: a silent weapon is not
    // stopped again.
    if (unitWeapon != nullptr && unitWeapon->GetShootState()) {
        unitWeapon->SetShootStoped();
    }
}

void BasicUnit::DropUnitTarget() {
    // The link is removed while the reference still leads to the target; after it is cleared, the
    // attackers list could no longer be found.
    if (BasicUnit* target = unitForAttack.get()) {
        EraseLink(target->attackers, static_cast<BasicUnit*>(this));
    }
    unitForAttack = nullptr;
    StopWeapon();
    SetAllBehavoursIdleState();
}

// Leaves weapon and state alone, so TakeUnitTarget can go straight on to a new enemy without
// passing through idle.
void BasicUnit::LeaveMapObject() {
    if (BasicMapObject* object = mapObjectForAttack.get()) {
        EraseLink(object->attackers, static_cast<BasicUnit*>(this));
    }
    mapObjectForAttack = nullptr;
}

void BasicUnit::ForgetMapObject() {
    LeaveMapObject();
    StopWeapon();
    SetAllBehavoursIdleState();
}

}  // namespace regolith
