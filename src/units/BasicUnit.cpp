/*
 * Carries a unit from joining its side, through taking hits, to death and removal from the lists
 * that point at it. Start looks up the faction and draws speed and hit points from it, and
 * GetDamage lowers those points, reports to the battle statistics and either calls Die or picks an
 * answer to the attacker. Fights are recorded on both ends, as a target on one unit and an entry
 * in the attackers list of the other, so death has to undo both directions. The alive flag steers
 * the later steps: once it is false, further hits are ignored and the body is thrown. The short
 * recoil, strike and flinch tweens share one busy flag, so they never overlap on a unit.
 */
#include "units/BasicUnit.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/BattleStats.h"
#include "presentation/LODController.h"
#include "presentation/LODItem.h"
#include "units/BasicWeapon.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

// Removes every copy of the pointer and keeps the order of the rest. An absent item changes
// nothing, so callers need not check membership first. The pointer is only compared, never
// followed.
template <class T>
void EraseAll(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
void AddIfAbsent(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

// Falls back to one shared default object when the world or its settings are absent, so callers
// can use the reference without a null check. The static lives until the program ends, so the
// returned reference stays valid.
const ObjectsSettings& Settings(const World* world) {
    static const ObjectsSettings defaults;
    return world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
}

}  // namespace

// The early returns set how much a unit gets: without a faction it is alive but has no speed, hit
// points or list entry from here, and a neutral one stops before bases and per-kind corrections.
void BasicUnit::Start() {
    alive = true;
    unitTransform = &transform();
    if (world != nullptr && world->unitController != nullptr) {
        unitFactionAsset = world->unitController->GetFaction(factionName);
    }
    SetFactionColor(unitFactionAsset);
    if (unitFactionAsset == nullptr) {
        return;
    }
    if (world->battleStats != nullptr) {
        world->battleStats->UnitSpawned(StatsFighter());
    }
    const ObjectsSettings& s = Settings(world);
    // The random share keeps units of one faction from moving in step: a faction speed of 3 gives
    // each unit something between 2.8 and 3.2.
    moveSpeed = unitFactionAsset->moveSpeed + Random::Range(-0.2f, 0.2f);
    hitMeTime = hitMeTimeConst;
    movable = true;
    // Spread the first searches so that units made together do not search in the same frame.
    findEnemyTime = Random::Range(0.0f, s.findEnemyTime);
    attackedUnitNewPlaceCheckTime = Random::Range(0.0f, s.findEnemyTime);
    attackedUnitCheckTime = Random::Range(0.0f, s.findEnemyTime);
    // Turrets are left out: they get no hit points here and do not join the faction's unit list,
    // which is why Die does not take them out of it either.
    if (!IsTurret()) {
        hp = startHp = IsTank() ? unitFactionAsset->tankHp : unitFactionAsset->hp;
        unitFactionAsset->allFactionUnitsList.push_back(this);
    }
    if (unitFactionAsset->race == Race::neutral) {
        return;
    }
    // A base id of zero means the unit came from no base. The loop does not stop at the first
    // match, and RemoveFromSpawnedBases walks the bases in the same way to undo this.
    if (spawnedBaseId != 0) {
        for (UnitBase* base : unitFactionAsset->allFactionUnitsBase) {
            if (base != nullptr && base->baseId == spawnedBaseId) {
                base->spawnedUnits.push_back(this);
            }
        }
    }
    // This has to come last, because it overwrites the speed and hit points set above for a few
    // kinds.
    UnitCorrections();
}

// Replaces the faction's values with fixed ones from the settings, so these kinds also lose the
// random speed spread. The zombie bomb changes only its speed and keeps the faction's hit points;
// kinds not listed keep everything Start gave them.
void BasicUnit::UnitCorrections() {
    const ObjectsSettings& s = Settings(world);
    switch (unitName) {
        case UnitName::zombieBomb:
            moveSpeed = s.zombieBombMoveSpeed;
            break;
        case UnitName::zombieMiniScorpion:
            moveSpeed = s.zombieMiniScorpioMoveSpeed;
            hp = startHp = static_cast<float>(s.zombieMiniScorpioHp);
            break;
        case UnitName::zombieGigant:
            moveSpeed = s.zombieGigantMoveSpeed;
            hp = startHp = static_cast<float>(s.zombiegigantHp);
            break;
        case UnitName::mutantTank:
            moveSpeed = s.zombieMoveSpeed;
            hp = startHp = static_cast<float>(s.zombieTankHp);
            break;
        default:
            break;
    }
}

Node* BasicUnit::CurrentNode() const {
    return NodeAtPosition(world, transform().position());
}

Node* BasicUnit::NodeAtPosition(const World* pWorld, Vector3 position) {
    if (pWorld == nullptr || pWorld->pathFinding == nullptr ||
        pWorld->pathFinding->pathfindingGrid == nullptr) {
        return nullptr;
    }
    // The casts drop the fraction, so x 3.7 and z 5.2 give cell (3, 5). They round towards zero,
    // so an x of -0.4 also lands in column 0.
    return pWorld->pathFinding->pathfindingGrid->GetNodeAt(static_cast<int>(position.x),
                                                           static_cast<int>(position.z));
}

// Null means either that no such wall is in the way or that there is no path finding to ask;
// GetDamage reads both as a free line of fire. The node line overwrites raycastResultToEnemy,
// which CheckAnyWall uses too, so its content belongs to the latest check.
BasicMapObject* BasicUnit::CheckWallsWithHitBuBullet(const Node& thisUnitNode, Node& pUnitNode) {
    if (world == nullptr || world->pathFinding == nullptr) {
        return nullptr;
    }
    raycastResultToEnemy = world->pathFinding->RaycastToObject(thisUnitNode, pUnitNode);
    for (Node* n : raycastResultToEnemy) {
        BasicMapObject* o = n != nullptr ? n->mapObject : nullptr;
        // Shots pass the side's own walls, so its own walls do not hide anything either.
        if (o != nullptr && o->mapObjectType == MapObjectType::wall && o->canBeHitByBullet &&
            o->factionName != factionName) {
            return o;
        }
    }
    return nullptr;
}

// Asks about walking rather than shooting: an object of any type counts if its node is not
// walkable, even one that bullets would pass.
BasicMapObject* BasicUnit::CheckAnyWall(const Node& thisUnitNode, Node& pUnitNode) {
    if (world == nullptr || world->pathFinding == nullptr) {
        return nullptr;
    }
    raycastResultToEnemy = world->pathFinding->RaycastToObject(thisUnitNode, pUnitNode);
    for (Node* n : raycastResultToEnemy) {
        BasicMapObject* o = n != nullptr ? n->mapObject : nullptr;
        if (o != nullptr && !n->walkable && o->factionName != factionName) {
            return o;
        }
    }
    return nullptr;
}

// Death takes a unit out of its lists, but a unit can also go without dying (erased, destroyed
// with its scene, a turret removed at once): whatever is left must not point at freed memory.
void BasicUnit::OnDestroy() {
    if (unitChunk != nullptr) {
        EraseAll(unitChunk->chunkUnits, this);
        unitChunk = nullptr;
    }
    // The turret and engineer lists are searched for every unit without asking its kind, since
    // erasing an absent pointer does nothing. The same holds for entries that Die has already
    // removed.
    if (unitFactionAsset != nullptr) {
        EraseAll(unitFactionAsset->allFactionUnitsList, this);
        EraseAll(unitFactionAsset->gunTurretsList, this);
        EraseAll(unitFactionAsset->engeneers, this);
    }
    RemoveFromSpawnedBases();
    if (world != nullptr && world->objectsController != nullptr) {
        EraseAll(world->objectsController->unitForDelete, this);
    }
}

BattleStats::Fighter BasicUnit::StatsFighter() const {
    // All turrets are counted as one kind, whatever their unitName holds.
    return {factionName, IsTurret() ? BattleStats::kGunTurretKind : static_cast<std::int32_t>(unitName)};
}

// The cause travels in a member because GetDamage has no parameter for it. The previous value is
// put back afterwards, so a nested call on the same unit cannot lose the outer cause, and the
// pointer is not kept past the call. With no attacker passed, the unit takes no target in return.
void BasicUnit::GetCausedDamage(float damage, const BattleStats::Fighter& cause, Vector3 attackPoint) {
    // Through the virtual entry, so that every kind's own reaction to a hit runs; a blast set off
    // by this unit's death reaches it dead and returns at once.
    const BattleStats::Fighter* outer = damageCause_;
    damageCause_ = &cause;
    GetDamage(damage, nullptr, attackPoint);
    damageCause_ = outer;
}

void BasicUnit::GetDamage(float damage, BasicUnit* attackerUnit, Vector3 attackPoint) {
    // Several hits can land in the frame of a death; the unit dies and is queued once.
    if (!alive) {
        return;
    }
    // Hit points may fall below zero and are not clamped. A hit of 25 on a unit with 10 left gives
    // -15, and the statistics are told the full 25.
    hp -= damage;
    ShowHealth();
    std::optional<BattleStats::Fighter> cause;
    // A direct attacker takes precedence over a stored cause. With neither, the hit is not
    // recorded, and a death is reported without a killer.
    if (attackerUnit != nullptr) {
        cause = attackerUnit->StatsFighter();
    } else if (damageCause_ != nullptr) {
        cause = *damageCause_;
    }
    BattleStats* stats = world != nullptr ? world->battleStats : nullptr;
    if (stats != nullptr && cause) {
        stats->Hit(*cause, factionName, damage);
    }
    // The death is reported before Die runs. The method then goes on, and the steps below tell a
    // fatal hit from a survived one by the alive flag.
    if (hp <= 0.0f) {
        if (stats != nullptr) {
            stats->UnitDied(StatsFighter(), cause ? &*cause : nullptr);
        }
        Die(true);
    }

    // A unit steered by the player gets no automatic answer to a hit; only the hit point display
    // is told.
    if (underControl) {
        if (world != nullptr && world->systemConfig != nullptr &&
            world->systemConfig->controlledUnit == this) {
            world->systemConfig->HpControlledUnitUpdate();
        }
    } else {
        if (!alive) {
            for (BasicUnit* a : LiveTargets(attackers)) {
                EraseLink(a->attackers, static_cast<BasicUnit*>(this));
            }
            if (mapObjectForAttack) {
                EraseLink(mapObjectForAttack->attackers, static_cast<BasicUnit*>(this));
                mapObjectForAttack = nullptr;
            }
        }
        // Civilians do not take the attacker as a target. They react only when idle or busy with a
        // building; in other states they carry on with what they were doing.
        if (isCivilian) {
            if (alive && (unitState == UnitState::unitIdle ||
                          unitState == UnitState::engineerUnitMoveToBuildingPlace ||
                          unitState == UnitState::engineerUnitBuilding)) {
                EnemyDontFindedAction();
            }
        } else if (unitForAttack == nullptr && attackerUnit != nullptr) {
            Node* u = CurrentNode();
            Node* a = attackerUnit->CurrentNode();
            if (u != nullptr && a != nullptr) {
                enum class Reaction { none, fightBack, turretTarget, wall, ignoreHit };
                Reaction reaction = Reaction::none;
                BasicMapObject* wall = nullptr;
                const float dist =
                    Vector3::Distance(transform().position(), attackerUnit->transform().position());
                // Rooms are rebuilt lazily, so this must come before the room numbers are read;
                // otherwise a recent map change could give a stale answer.
                if (world != nullptr && world->pathFinding != nullptr) {
                    world->pathFinding->EnsureNodesFlow();
                }
                // The first matching test decides. With an attacker in another room at distance 6
                // and a weapon reach of 8, the reach test applies: a clear line means fighting
                // back, while a bullet-stopping wall means no reaction, and the later wall search
                // is not tried.
                if (a->roomNum == u->roomNum) {
                    reaction = Reaction::fightBack;
                } else if (a->roomNum == -1) {
                    // Room -1 stands for being in no room. A turret there can still be taken as a
                    // target, while any other attacker there is left alone.
                    reaction = attackerUnit->IsTurret() ? Reaction::turretTarget : Reaction::none;
                } else if (unitWeapon != nullptr && dist <= unitWeapon->attackDistance) {
                    reaction =
                        CheckWallsWithHitBuBullet(*u, *a) == nullptr ? Reaction::fightBack : Reaction::none;
                } else if (unitState == UnitState::unitMoveToEnemyBase ||
                           unitState == UnitState::unitAttackEnemyBase ||
                           unitState == UnitState::unitMoveToCapitureFlag) {
                    reaction = Reaction::ignoreHit;
                } else if (alive) {
                    wall = CheckAnyWall(*u, *a);
                    reaction = wall != nullptr ? Reaction::wall : Reaction::none;
                }
                if (reaction == Reaction::ignoreHit) {
                    return;
                }
                // A dead unit takes no new target: it would stay in lists after its destruction.
                if (alive) {
                    switch (reaction) {
                        case Reaction::fightBack:
                            // Both units enter each other's attackers list, so the death of either
                            // can find and release the other. The target is set before
                            // EnemyFindedAction, which decides what to do about it.
                            unitForAttack = attackerUnit;
                            AddLinkIfAbsent(attackerUnit->attackers, static_cast<BasicUnit*>(this));
                            AddLinkIfAbsent(attackers, attackerUnit);
                            EnemyFindedAction();
                            break;
                        case Reaction::turretTarget:
                            unitForAttack = attackerUnit;
                            EnemyFindedAction();
                            break;
                        case Reaction::wall: {
                            // A wall with no free side in the unit's room gives no place to stand:
                            // zero is not the map's corner.
                            const Vector3 place = wall->GetNodePlaceForAttack(*u);
                            if (place != Vector3::zero()) {
                                mapObjectForAttack = wall;
                                SetCurrentPath(place);
                                // The state is written after the path is planned, so the unit ends
                                // up walking to the building whatever state the planning left.
                                SeUnitMoveToEnemyBaseState();
                            }
                            break;
                        }
                        default:
                            break;
                    }
                }
            }
        }
    }

    if (alive) {
        return;
    }
    // The body is thrown only after Die has cut the links. The hit point serves as the centre of
    // the push, and the unit's own blast cannot hurt it again because it is no longer alive.
    // Turrets leave neither a body nor a blast here.
    if (IsTank()) {
        PhysicsDtuffDie(attackPoint, kTankDeathForce);
        DeathBlast();
    } else if (!IsTurret()) {
        PhysicsDtuffDie(attackPoint, kUnitDeathForce);
        DeathBlast();
    }
}

void BasicUnit::ReleaseAttacker(BasicUnit& attacker) {
    attacker.findEnemyTime = 0.1f;
    attacker.SetAllBehavoursIdleState();
}

void BasicUnit::RemoveFromSpawnedBases() {
    if (spawnedBaseId == 0 || unitFactionAsset == nullptr) {
        return;
    }
    for (UnitBase* base : unitFactionAsset->allFactionUnitsBase) {
        if (base != nullptr && base->baseId == spawnedBaseId) {
            EraseAll(base->spawnedUnits, this);
        }
    }
}

// Lowering alive comes first, so a hit arriving during the cleanup returns at once. The attackers
// list is needed twice, to release those units and to leave their own lists, so it is cleared only
// after both passes.
void BasicUnit::Die(bool /*flowNeed*/) {
    alive = false;
    for (BasicUnit* a : LiveTargets(attackers)) {
        // The target is dropped before the attacker is sent back to idle, so its idle logic does
        // not start with a dead target.
        a->unitForAttack = nullptr;
        ReleaseAttacker(*a);
        if (a->unitWeapon != nullptr) {
            a->unitWeapon->SetShootStoped();
        }
    }
    if (!IsTurret() && unitFactionAsset != nullptr) {
        EraseAll(unitFactionAsset->allFactionUnitsList, this);
    }
    if (!IsTurret() && world != nullptr && world->objectsController != nullptr) {
        world->objectsController->AddUnitsForDelete(this);
    }
    RemoveFromSpawnedBases();
    // The camera must leave the unit before it is deleted, but only if this is the unit the player
    // steers.
    if (world != nullptr && world->systemConfig != nullptr && world->systemConfig->controlledUnit == this &&
        world->cameraController != nullptr) {
        world->cameraController->SetOutFormUnit();
    }
    // The links so far were those pointing at this unit; these are its own targets, whose
    // attackers lists still name it.
    if (mapObjectForAttack) {
        EraseLink(mapObjectForAttack->attackers, static_cast<BasicUnit*>(this));
    }
    if (unitForAttack) {
        EraseLink(unitForAttack->attackers, static_cast<BasicUnit*>(this));
    }
    for (BasicUnit* a : LiveTargets(attackers)) {
        EraseLink(a->attackers, static_cast<BasicUnit*>(this));
    }
    attackers.clear();
    // Leaving the defenders list frees the place, so the flag no longer counts a dead unit among
    // them.
    if (defender && defendedFlag) {
        EraseLink(defendedFlag->defenders, static_cast<BasicUnit*>(this));
    }
}

void BasicUnit::SetAnimatorFlags(bool run, bool idle, bool shoot) {
    if (animator == nullptr) {
        return;
    }
    animator->SetBool("Run", run);
    animator->SetBool("Idle", idle);
    animator->SetBool("Shoot", shoot);
}

// An LODItem already on the object is reused and its lists are replaced, so a second call does not
// add another component. The lists are filled before MyStart is called.
void BasicUnit::ShowAtBothDetailLevels(GameObject& loose) {
    LODItem* item = loose.GetComponent<LODItem>();
    if (item == nullptr) {
        item = &loose.AddComponent<LODItem>();
    }
    item->lod0 = {&loose};
    item->lod1 = {&loose};
    item->lod2.clear();
    item->lod3.clear();
    item->MyStart();
}

// Replaces the living look with loose parts: the weapon and the ragdoll are each set up on their
// own and given a limited lifetime. Missing parts are skipped one by one, so a unit without a
// weapon can still leave a ragdoll.
void BasicUnit::PhysicsDtuffDie(Vector3 pVec, int force) {
    Scene& sc = scene();
    if (unitWeapon != nullptr) {
        GameObject& w = unitWeapon->gameObject();
        // A tank's weapon stays attached and gets no push, though it is still scheduled for
        // destruction below.
        if (!IsTank()) {
            w.transform().SetParent(nullptr);
            // Only a newly added body is pushed; a weapon that already has one is detached and
            // left as it is. With the default forceRadius of 15 the blast radius is drawn between
            // 15 and 30.
            if (w.GetComponent<Rigidbody>() == nullptr) {
                auto& rb = w.AddComponent<Rigidbody>();
                rb.mass = static_cast<float>(rbStuffMass);
                rb.AddExplosionForce(static_cast<float>(force), pVec,
                                     static_cast<float>(Random::Range(forceRadius, 2 * forceRadius)));
            }
        }
        ShowAtBothDetailLevels(w);
        sc.Destroy(w, kLooseStuffLifetime);
    }
    if (unitType == UnitType::unit) {
        if (mainRig != nullptr) {
            mainRig->SetActive(false);
        }
        // Without a level-of-detail controller every unit is seen as its full model.
        const bool modelView = world == nullptr || world->lodController == nullptr ||
                               world->lodController->lodMode == LodMode::modelView;
        // Zombie bombs leave no ragdoll, and neither do units seen in a mode other than the full
        // model view.
        if (unitName != UnitName::zombieBomb && modelView && dollRig != nullptr) {
            ShowAtBothDetailLevels(*dollRig);
            dollRig->SetActive(true);
            // The ragdoll is taken off the unit, which Die has queued for deletion, so that it can
            // linger for its own lifetime.
            dollRig->transform().SetParent(nullptr);
            if (dollRb != nullptr) {
                // The push points away from the hit and one unit upwards. It is not normalized, so
                // distance adds strength: a unit at (2, 0, 0) hit from the origin with force 500
                // gets (1000, 500, 0).
                dollRb->AddForce(
                    ((transform().position() - pVec) + Vector3{0.0f, 1.0f, 0.0f}) * static_cast<float>(force),
                    ForceMode::Impulse);
            }
            sc.Destroy(*dollRig, kLooseStuffLifetime);
        }
    }
    if (mainCollider != nullptr) {
        // Components cannot be removed one by one; a disabled collider takes no part in physics.
        mainCollider->enabled = false;
        mainCollider = nullptr;
    }
}

// Recoil moves the weapon of a tank, the gun of a turret or the whole model of a soldier, out and
// back in 0.1 seconds each way. A shot fired while any of the three moves is still playing gets no
// recoil of its own, so the offsets cannot add up.
void BasicUnit::ShootAttackMove() {
    if (attackHurtMove) {
        return;
    }
    Transform* target = nullptr;
    if (IsTank()) {
        target = unitWeapon != nullptr ? &unitWeapon->transform() : nullptr;
    } else if (IsTurret()) {
        if (towerWeapon != nullptr) {
            attackHurtMove = true;
            Transform& t = towerWeapon->transform();
            sVec = t.forward() * -0.125f;
            Tweens::LocalMove(t, sVec, kMoveTweenTime).OnComplete([this, &t] {
                Tweens::LocalMove(t, Vector3::zero(), kMoveTweenTime).OnComplete([this] {
                    attackHurtMove = false;
                });
            });
        }
        return;
    } else {
        target = unitModel != nullptr ? &unitModel->transform() : nullptr;
    }
    // Leaving before the flag is raised matters: with no tween to lower it again, the flag would
    // block all later moves of this unit.
    if (target == nullptr) {
        return;
    }
    attackHurtMove = true;
    Transform& t = *target;
    // The way back ends at local z 0, not at the starting value, so the part is expected to rest
    // at zero.
    Tweens::LocalMoveZ(t, -0.25f, kMoveTweenTime).OnComplete([this, &t] {
        Tweens::LocalMoveZ(t, 0.0f, kMoveTweenTime).OnComplete([this] { attackHurtMove = false; });
    });
}

// Tilts the model by aVec, 20 degrees about x by default, and back to no rotation. The flag drops
// only when the second tween ends, so quicker strikes are not animated.
void BasicUnit::MeleeAttackMove() {
    if (attackHurtMove || unitModel == nullptr) {
        return;
    }
    attackHurtMove = true;
    Transform& t = unitModel->transform();
    Tweens::LocalRotate(t, Quaternion::Euler(aVec), kMoveTweenTime).OnComplete([this, &t] {
        Tweens::LocalRotate(t, Quaternion::identity(), kMoveTweenTime).OnComplete([this] {
            attackHurtMove = false;
        });
    });
}

// Works like the melee move but tilts the other way, -30 degrees by default. A hit taken during an
// attack move shows no flinch.
void BasicUnit::HurtMove() {
    if (attackHurtMove || unitModel == nullptr) {
        return;
    }
    attackHurtMove = true;
    Transform& t = unitModel->transform();
    Tweens::LocalRotate(t, Quaternion::Euler(hVec), kMoveTweenTime).OnComplete([this, &t] {
        Tweens::LocalRotate(t, Quaternion::identity(), kMoveTweenTime).OnComplete([this] {
            attackHurtMove = false;
        });
    });
}

// Hides the body and hangs the weapon at the camera's root for the player's view. Turrets and
// tanks are left as they are. DisableUnitControl has to be called to bring the body and the weapon
// back.
void BasicUnit::EnableUnitControl() {
    if (unitType != UnitType::unit) {
        return;
    }
    if (mainRig != nullptr) {
        mainRig->SetActive(false);
    }
    if (unitWeapon != nullptr && weaponCamRoot != nullptr) {
        Transform& w = unitWeapon->transform();
        w.SetParent(weaponCamRoot, false);
        w.SetLocalPosition(Vector3::zero());
    }
}

// Puts the weapon back at its body root with position and rotation cleared, so nothing of the
// player's aiming remains on it. The camera angle is reset for every unit type, outside the check
// that limits the rest to plain units.
void BasicUnit::DisableUnitControl() {
    if (unitType == UnitType::unit) {
        if (mainRig != nullptr) {
            mainRig->SetActive(true);
        }
        if (unitCam != nullptr) {
            unitCam->SetLocalRotation(Quaternion::identity());
        }
        if (unitWeapon != nullptr && weaponRoot != nullptr) {
            Transform& w = unitWeapon->transform();
            w.SetParent(weaponRoot, false);
            w.SetLocalPosition(Vector3::zero());
            w.SetLocalRotation(Quaternion::identity());
        }
    }
    if (world != nullptr && world->cameraController != nullptr) {
        world->cameraController->cameraAngleX = 0.0f;
    }
}

}  // namespace regolith
