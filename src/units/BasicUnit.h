#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/BasicObject.h"
#include "core/Enums.h"
#include "core/EnumsList.h"
#include "map/Flag.h"
#include "map/GridPos.h"
#include "platform/Tween.h"
#include "platform/Vector.h"
#include "presentation/BattleStats.h"

namespace regolith {

class Animator;
class AudioSource;
class BasicFx;
class BasicMapObject;
class BasicWeapon;
class Chunk;
class Collider;
class Flag;
class GameObject;
class Node;
class Rigidbody;
class Transform;

// Base of every fighting unit: soldiers and monsters, tanks, engineers, turrets, neutral animals.
class BasicUnit : public BasicObject {
public:
    enum class UnitName : std::int32_t {
        alienArbalet = 0,
        alienBazzoka = 1,
        alienBlaster = 2,
        d_alienKosa = 3,
        alienRifle = 4,
        d_alienMolot = 5,
        alienPistol = 6,
        alienRailgun = 7,
        alienStar = 8,
        humanBasebal = 9,
        humanBazzoka = 10,
        humanPistol = 11,
        humanShootgun = 12,
        humanSniper = 13,
        humanTrunchet = 14,
        humanWhiteNinja = 15,
        zombieBomb = 16,
        zombieMiniScorpion = 17,
        zombieMounth = 18,
        zombiePlantShoot = 19,
        zombieScorpion = 20,
        mutantBombThrower = 21,
        zombieScorpionShoot = 22,
        zombieZmey = 23,
        humanEngineer = 24,
        alienEngeneer = 25,
        zombieEngeneer = 26,
        zombieGigant = 27,
        alienHoverTank = 28,
        humanTank = 29,
        mutantTank = 30,
        neutralBull = 31,
    };

    enum class UnitType : std::int32_t {
        unit = 0,
        turret = 1,
        tank = 2,
    };

    enum class TurretType : std::int32_t {
        gun = 0,
    };

    enum class UnitState : std::int32_t {
        unitIdle = 0,
        unitMoveToPos = 1,
        unitMoveToEnemy = 2,
        unitAttackEnemy = 3,
        unitMoveToEnemyBase = 4,
        unitAttackEnemyBase = 5,
        turretIdle = 6,
        turretAttackUnit = 7,
        unitMoveToCapitureFlag = 8,
        engineerUnitMoveToBuildingPlace = 9,
        engineerUnitBuilding = 10,
    };

    using UnitWeaponType = EnumsList::UnitWeaponType;

    // Force of the death blast that throws the ragdoll and the weapon.
    static constexpr int kUnitDeathForce = 500;
    static constexpr int kTankDeathForce = 600;
    // Ragdolls and dropped weapons linger this long.
    static constexpr float kLooseStuffLifetime = 10.0f;
    static constexpr float kMoveTweenTime = 0.1f;

    Animator* animator = nullptr;
    Faction* unitFactionAsset = nullptr;
    bool inDangerZone = false;
    GameObject* mainRig = nullptr;
    GameObject* dollRig = nullptr;
    Collider* mainCollider = nullptr;
    Rigidbody* dollRb = nullptr;
    float hitMeTimeConst = 0.3f;
    float hitMeTime = 0.0f;
    UnitName unitName = UnitName::humanPistol;
    bool isCivilian = false;
    bool defender = false;
    WeakRef<Flag> defendedFlag;
    std::vector<Node*> defFlagNodes;
    Transform* unitCam = nullptr;
    GameObject* unitModel = nullptr;
    AudioSource* source = nullptr;
    float moveSpeed = 0.0f;
    float unitsMoveJumpTimerTime = 0.0f;
    float unitsMoveJumpPunchTime = 0.0f;
    float unitsMoveJumpPunchMultipayer = 0.0f;
    float jumpTime = 0.0f;
    Tween jumpMoveTween;
    BasicWeapon* unitWeapon = nullptr;
    Transform* weaponRoot = nullptr;
    Transform* weaponCamRoot = nullptr;
    WeakRef<BasicFx> buildingFx;
    std::vector<Node*> raycastResultToEnemy;
    int spawnedBaseId = 0;
    WeakRef<BasicUnit> unitForAttack;
    WeakRef<BasicMapObject> mapObjectForAttack;
    bool moveing = false;
    bool underControl = false;
    bool aiMovement = false;
    float attackedBuildingCheckTime = 1.0f;
    UnitWeaponType unitWeaponType = UnitWeaponType::range;
    UnitType unitType = UnitType::unit;
    UnitState unitState = UnitState::unitIdle;
    Transform* unitTransform = nullptr;
    bool rotatedOnTarget = false;
    float findEnemyTime = 0.0f;
    float attackedUnitNewPlaceCheckTime = 0.0f;
    float attackedUnitCheckTime = 0.0f;
    std::vector<GridPos> currentPath;
    int pathIndex = 0;
    Vector3 toTurnVecPos;
    std::vector<Node*> possibleMoves;
    // The site an engineer builds, held by value: the flag's lists move their items around. Its
    // id tells whether the flag still lists it (Flag::FindItemForBuild).
    std::optional<Flag::BuildItem> itemForBuild;
    TurretType turrettype = TurretType::gun;
    BasicWeapon* towerWeapon = nullptr;
    float flagCaptCheckTime = 0.0f;
    float flagCaptCheckTimeCONST = 0.1f;
    Vector3 sVec;
    bool attackHurtMove = false;
    Vector3 aVec{20.0f, 0.0f, 0.0f};
    Vector3 hVec{-30.0f, 0.0f, 0.0f};
    float flagCheckTime = 0.0f;
    int forceRadius = 15;
    int rbStuffMass = 1;
    // The chunk whose unit list holds this unit, kept by the re-bucketing so that the unit leaves
    // that list however and wherever it leaves the world.
    Chunk* unitChunk = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Die(bool flowNeed) override;
    void GetDamage(float damage, BasicUnit* attackerUnit, Vector3 attackPoint) override;
    // Damage with no attacker to answer (a blast), credited in the statistics to its cause.
    void GetCausedDamage(float damage, const BattleStats::Fighter& cause, Vector3 attackPoint);
    // The side and kind the statistics count this unit under.
    BattleStats::Fighter StatsFighter() const;

    // Per-frame step: the behaviour of a unit left to itself, or the flag capture of the unit
    // the player controls.
    void Update() override;

    // Behaviour layer: decisions and per-frame logic of units that are not player-controlled.
    virtual void MoveAI();
    virtual void AttackUnitCheckTimer();
    virtual void EnemyFindedAction();
    virtual void EnemyDontFindedAction();
    virtual void FinalPosAction();
    virtual void CheckDistanceToEnemy();
    virtual void CheckDistanceToEnemyBase();
    // Turrets take their hit points here; other units at start.
    virtual void SetUnitHp() {}
    // A new search delay in [0.1, 0.5] s, then idle.
    virtual void SetAllBehavoursIdleState();
    virtual void SetAttackEnemyFromDistanceCheck();
    virtual void FindEnemyPositionWhenMoveToEnemy();
    virtual void EraseObject() {}
    virtual void MakeNearNodesList() {}
    virtual Vector3 GetNodePlaceForAttack(const Node& /*pNode*/) { return Vector3::zero(); }

    // Search timers: idle (targets, defence, flags, wander), while walking (targets only), and
    // the animals' idle search (targets or wander).
    void FindEnemyBaseOrEnemyOrMoveToRendomPosTimer();
    void FindEnemyWhenMoveWithoutRendomPointTimer();
    void FindEnemyOrMoveToRendomPosTimer();
    // Check timers of the chase, the fight, the building attack and the flag walk.
    void MovetoEnemyCheckPlaceTimer();
    void AttackBuildingCheckTimer();
    void FlagCapitureCheck();
    // The player-controlled unit takes every flag of another side it stands at.
    void FlagCapitureCheckTimer();

    // The nearest acceptable enemy around the unit: within vision, and in its room, in no room
    // or within reach, with no bullet-stopping wall between. Ties keep the first met.
    BasicUnit* FindUnitForAttack();
    // Units of other factions in the chunk of the position and its neighbours, in chunk order.
    std::vector<BasicUnit*> GetAllEnemyUnitNearCurrentObject(Vector3 position) const;
    // Where to stand to fight a target; zero when there is no such place.
    Vector3 GetPosForAttackUnit(BasicUnit& target);
    // A flag of the unit's side it can reach that still wants defenders, or null.
    Flag* CheckCapturedFlags();

    // Path requests of the behaviour layer, also made when the map around a walking unit changes.
    virtual void CalculatePathToUnitForAttack();
    virtual void CalculatePathToNeutralFlag();
    virtual void CalculatePathToEnemyFlag();
    // Plans a path from the unit's node to the node of a point and starts walking it.
    virtual void SetCurrentPath(Vector3 fVec);
    // One frame of walking the path towards its next node centre; at its end FinalPosAction.
    void MoveOnPoints(const std::vector<GridPos>& path);
    // One frame of turning towards a direction; rotatedOnTarget tells whether the unit faces it.
    void RotateToMovePos(Vector3 tVec);
    // A random walkable cell (its corner) within the steps around the unit, in its room and out
    // of the danger zone; the unit's own cell when there is none. A unit standing in the danger
    // band gets the nearest cell outside it instead.
    Vector3 FindRandomPoint(int stepsForMove);
    // The nearest walkable node of the node's room outside the danger band, or null.
    const Node* NearestSafeNode(const Node& from) const;
    // Clears a building place: whatever stands there dies, except a wall of the unit's own side.
    void ClearNode(Node& node);
    // Walking speed on a node: humans slow down by the surface's speedChanger, aliens ignore it,
    // mutants and animals speed up by it.
    float SpeedOn(const Node* node) const;
    Race UnitRace() const;

    // Behaviour states: each writes the state, aiMovement and the animator flags.
    void SetUnitIdleState();
    void SetUnitMoveToPosState();
    void SetUnitMoveToEnemyState();
    void SetUnitAttackEnemyState();
    void SeUnitMoveToEnemyBaseState();
    void SetUnitAttackObjectForAttackState();
    void SetTurretIdleState();
    void SetTurretAtackUnitStateState();
    void SeUnitMoveToCapitureFlagState();
    void SeUnitMoveForBuildingState();
    void SeUnitBuildingState();
    void UnitCorrections();
    // While the unit stands in a danger zone, a lightning strike every hitMeTimeConst seconds.
    void DangerZoneTimer();
    // The blast a dying human tank or zombie bomb leaves where it stood.
    void DeathBlast();
    void PhysicsDtuffDie(Vector3 pVec, int force);
    void ShootAttackMove();
    void MeleeAttackMove();
    void HurtMove();
    void EnableUnitControl();
    void DisableUnitControl();

    // First wall of another side on the node line U -> T (bullets pass their own side's), or null.
    BasicMapObject* CheckWallsWithHitBuBullet(const Node& thisUnitNode, Node& pUnitNode);
    // First blocking map object of another side on the node line U -> T, or null.
    BasicMapObject* CheckAnyWall(const Node& thisUnitNode, Node& pUnitNode);
    // The node under the unit, or null off the map.
    Node* CurrentNode() const;
    // The node under a world position (truncated x and z), or null off the map or without one.
    static Node* NodeAtPosition(const World* pWorld, Vector3 position);

    bool IsTank() const { return unitType == UnitType::tank; }
    bool IsTurret() const { return unitType == UnitType::turret; }

protected:
    void SetAnimatorFlags(bool run, bool idle, bool shoot);
    // Dropped weapons and ragdolls show at the two nearest detail levels and hide beyond.
    static void ShowAtBothDetailLevels(GameObject& loose);
    // Shoot on, Run off, Idle off: the fighting states.
    void SetShootAnimatorFlags();
    float SearchPeriod() const;
    bool GamePaused() const;
    // The weapon whose reach the behaviour uses: the unit's own, else a turret's gun.
    BasicWeapon* AttackWeapon() const;
    float VisionDistance() const;
    float AttackDistance() const;
    float DistanceTo(const Component& other) const;
    // Rooms are rebuilt lazily after map changes; every room read goes through here.
    void EnsureRooms() const;
    int RoomOf(const Node& node) const;
    // One frame of the walk, unless a decision of this frame stopped it.
    void WalkStep();
    // Turn to the target, check it, fire while facing it.
    void AttackUnitStep();
    void FireWhileFacing();
    // Joins the enemy's attackers, leaves any map object and decides what to do about it.
    void TakeUnitTarget(BasicUnit& enemy);
    // Plans a path to the place; false when no path leads there.
    bool WalkTo(Vector3 place);
    // Joins mapObjectForAttack's attackers and walks to its attack place; without a place or a
    // path it forgets the object and goes idle.
    bool WalkToMapObjectForAttack();
    bool TargetGone() const;
    void StopWeapon();
    // Leaves the target's attackers, stops firing and goes idle after a short search delay.
    void DropUnitTarget();
    // Leaves the object's attackers and clears it.
    void LeaveMapObject();
    // The same, then stops firing and goes idle after a short search delay.
    void ForgetMapObject();
    // Hands the unit back to the idle search after its target went away.
    void ReleaseAttacker(BasicUnit& attacker);
    void RemoveFromSpawnedBases();

private:
    // The cause of the damage GetCausedDamage hands to GetDamage, for the length of that call.
    const BattleStats::Fighter* damageCause_ = nullptr;
};

}  // namespace regolith
