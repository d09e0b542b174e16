/*
 * Carries one projectile of a ranged weapon from its arming to its hit, then switches it off for
 * reuse or destroys it. SetBulletSettings stores the data of the shot and launches it; the
 * rigidbody moves it from there, while Update watches for the end of its kind of flight: the
 * landing of an arc, the turn and drop of an up-and-down shot, or something close to a straight
 * one. A straight or dropping shot ends with its effect first, then SmokeThings, then SetUnActive,
 * because the trail has to be detached before the object is switched off. The flags inPool_ and
 * leftPool_ keep the registry's list in step with what becomes of the object.
 */
#include "units/BasicBullet.h"

#include <cmath>

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "presentation/LODController.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"
#include "units/impacts/BazookaImpact.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/FireImpact.h"

namespace regolith {

namespace {

// Falls back to one shared set of default settings when the world or its settings are not wired,
// so callers can read a blast radius without a null check.
const WeaponsSettings& Tuning(const World* world) {
    static const WeaponsSettings defaults;
    return world != nullptr && world->weaponsSettings != nullptr ? *world->weaponsSettings : defaults;
}

// With no world or no LOD controller the answer is true, so effects show by default.
bool ModelView(const World* world) {
    return world == nullptr || world->lodController == nullptr ||
           world->lodController->lodMode == LodMode::modelView;
}

}  // namespace

// The returned pointer leads into the registry itself, so callers change the real list. Null means
// the kind is never pooled, and SetUnActive relies on that to destroy such projectiles.
std::vector<BasicBullet*>* BasicBullet::PoolOf(ObjectsController& o, BulletType type) {
    switch (type) {
        case BulletType::humanPistol:
            return &o.humanPistolBullets;
        case BulletType::humanRifle:
            return &o.humanRifleBullets;
        case BulletType::alienPistol:
            return &o.alienPistolBullets;
        case BulletType::alienRifle:
            return &o.alienRifleBullets;
        case BulletType::zombiePoison:
            return &o.zombiePoisonBullets;
        case BulletType::alienRailGun:
            return &o.alienRailGunBullets;
        case BulletType::alienBazooka:
            return &o.alienBazookaBullets;
        case BulletType::alienBlaster:
            return &o.alienBlasterBullets;
        case BulletType::alienStar:
            return &o.alienStarBullets;
        case BulletType::zombieScorpionShoot:
            return &o.zombieScorpionShootBullets;
        case BulletType::zombieZmeyBullet:
            return &o.zombieZmeyBulletBullets;
        case BulletType::alienHoverTankBullet:
            return &o.alienHoverTankBullets;
        case BulletType::mutantTankBullet:
            return &o.mutantTankPoisonBullets;
        case BulletType::humanBazzoka:
            return nullptr;
    }
    return nullptr;
}

void BasicBullet::Awake() {
    BasicObject::Awake();
    // A body wired beforehand is kept. The lookup may still find none, which is why later uses of
    // rb test it for null.
    if (rb == nullptr) {
        rb = gameObject().GetComponent<Rigidbody>();
    }
}

void BasicBullet::Start() {
    BasicObject::Start();
    // A projectile can be spent before its first Start. Joining then would list an object that is
    // already due to be destroyed.
    if (leftPool_ || world == nullptr || world->objectsController == nullptr) {
        return;
    }
    if (std::vector<BasicBullet*>* pool = PoolOf(*world->objectsController, bulletType)) {
        pool->push_back(this);
        inPool_ = true;
    }
}

void BasicBullet::OnDestroy() {
    LeavePool();
}

// Leaving is final: nothing here clears leftPool_, so neither Start nor a later call puts the
// projectile back. A second call stops at inPool_. The list is looked up by bulletType, which
// therefore must not change while the projectile is pooled, or its pointer would stay behind in
// the old list.
void BasicBullet::LeavePool() {
    leftPool_ = true;
    if (!inPool_) {
        return;
    }
    inPool_ = false;
    if (world != nullptr && world->objectsController != nullptr) {
        if (std::vector<BasicBullet*>* pool = PoolOf(*world->objectsController, bulletType)) {
            std::erase(*pool, this);
        }
    }
}

// The speed has to be stored before SetActive runs, since the launch velocity is computed from it
// there. Every field of the previous shot that matters to a hit is overwritten here, as a reused
// projectile still holds the old ones.
void BasicBullet::SetBulletSettings(BasicObject* pTarget, BasicUnit* pAttacker, float pSpeed, float pDamage,
                                    float /*dieTime*/, FactionName side) {
    factionName = side;
    speed = pSpeed;
    target = pTarget;
    attacker = pAttacker;
    cause = pAttacker != nullptr ? std::optional(pAttacker->StatsFighter()) : std::nullopt;
    damage = pDamage;
    unitFactionAsset = world != nullptr && world->unitController != nullptr
                           ? world->unitController->GetFaction(side)
                           : nullptr;
    if (setFactionColor) {
        SetFactionColor(unitFactionAsset);
    }
    if (particleSmoke != nullptr && unitFactionAsset != nullptr &&
        unitFactionAsset->factionMaterialColor != nullptr) {
        particleSmoke->SetSharedMaterial(unitFactionAsset->factionMaterialColor);
    }
    SetActive();
}

void BasicBullet::SetActive() {
    // A reused projectile ended its last flight in the down phase and would otherwise skip its
    // climb.
    if (upAndDownMove) {
        upDownMoveType = UpDownMoveType::up;
    }
    if (rb != nullptr) {
        // The velocity is set once, from the way the transform points now; apart from the turn of
        // an up-and-down shot, this code does not steer it again.
        rb->velocity = (upAndDownMove ? transform().up() : transform().forward()) * speed;
        rb->WakeUp();
    }
    active = true;
    gameObject().SetActive(true);
    if (bulletBodyPs != nullptr) {
        if (ModelView(world)) {
            bulletBodyPs->Play();
        } else {
            bulletBodyPs->Stop();
        }
    }
}

void BasicBullet::SetActiveWithRotation(Vector3 euler) {
    // The rotation comes first because SetActive reads the direction of flight from the transform.
    transform().SetEulerAngles(euler);
    SetActive();
}

// Only the flight state is reset. The target, attacker and damage stay until the next
// SetBulletSettings, and with the speed at zero a bare SetActive would launch a projectile that
// stands still.
void BasicBullet::SetUnActive() {
    active = false;
    speed = 0.0f;
    lastDist = 1000.0f;
    if (rb != nullptr) {
        rb->velocity = Vector3::zero();
    }
    gameObject().SetActive(false);
    // Rockets and projectiles whose trail took them out of their pool are never reused.
    const bool pooledKind = world == nullptr || world->objectsController == nullptr ||
                            PoolOf(*world->objectsController, bulletType) != nullptr;
    // Without a registry a kind counts as pooled, so the object is then only switched off unless
    // it has left its pool for good.
    if (!pooledKind || leftPool_) {
        LeavePool();
        scene().Destroy(gameObject());
    }
}

void BasicBullet::Update() {
    if (!active) {
        return;
    }
    // The parabolic flag wins over the up-and-down one. An arc tests nothing but the ground on its
    // way, and its blast comes from MakeParabolicImpact.
    if (parabolicMove) {
        // A zero velocity has no direction to face, so the last heading is kept.
        if (rb != nullptr && rb->velocity.sqrMagnitude() > 0.0f) {
            transform().SetForward(rb->velocity);
        }
        if (transform().position().y <= 0.0f) {
            MakeParabolicImpact();
            SetUnActive();
        }
    } else if (!upAndDownMove) {
        CheckDistancToTarget();
    } else {
        UpAndDownFly();
    }
}

// Neither units nor map objects are tested during the climb or the drop; only the height decides.
// Damage on landing is therefore left to the blast that MakeImpact sets up.
void BasicBullet::UpAndDownFly() {
    const Vector3 p = transform().position();
    if (upDownMoveType == UpDownMoveType::up) {
        if (p.y >= kUpDownTopHeight) {
            TurnOver();
        }
        return;
    }
    if (p.y <= 0.0f) {
        MakeImpact(p);
        SmokeThings();
        SetUnActive();
    }
}

void BasicBullet::TurnOver() {
    upDownMoveType = UpDownMoveType::down;
    if (rb != nullptr) {
        // Taken before the rotation below: after the half turn the transform's own up already
        // points down, and the minus sign would send the projectile upwards again.
        rb->velocity = -(transform().up() * speed);
    }
    transform().Rotate(Vector3::forward(), 180.0f, Space::Self);
    // The half turn is about the forward axis, so forward is unchanged by it. This point, 15 units
    // ahead, is used when there is neither a target nor a usable aim of the player.
    const Vector3 ahead = transform().position() + transform().forward() * kUpDownTopHeight;
    finalUpDowunPoint = ahead;
    if (BasicObject* t = target.get()) {
        const Vector3 tp = t->transform().position();
        finalUpDowunPoint =
            Vector3(tp.x + Random::Range(-0.5f, 0.5f), kUpDownTopHeight, tp.z + Random::Range(-0.5f, 0.5f));
    } else if (BasicUnit* a = attacker.get(); a != nullptr && a->underControl) {
        // The player aims by the centre of the screen.
        if (Camera* cam = Camera::main()) {
            const Ray ray =
                cam->ScreenPointToRay(Vector3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f));
            // The grid's width bounds both x and z. Without a grid the size is 0, no point passes
            // the test below, and the point ahead stands.
            const float size =
                world != nullptr && world->pathFinding != nullptr && world->pathFinding->pathfindingGrid
                    ? static_cast<float>(world->pathFinding->pathfindingGrid->width())
                    : 0.0f;
            if (Physics::Raycast(scene(), ray, hit, kAimRayLength) && hit.point.x > 0.0f &&
                hit.point.x < size && hit.point.z > 0.0f && hit.point.z < size) {
                // Centres the drop on the cell that was aimed at: a hit at x 12.7, z 8.2 gives x
                // 12.5, z 8.5, at height 15.
                finalUpDowunPoint =
                    Vector3(std::floor(hit.point.x) + 0.5f, kUpDownTopHeight, std::floor(hit.point.z) + 0.5f);
            }
        }
    }
    // The projectile jumps straight to a place above its goal, so the distance to the target is
    // never flown and the drop is vertical for an upright launch.
    transform().SetPosition(finalUpDowunPoint);
}

// Tests the ground first, then the chosen target, then whatever else is near. Each hit returns at
// once, so one projectile is spent on one hit.
void BasicBullet::CheckDistancToTarget() {
    const Vector3 p = transform().position();
    if (p.y <= 0.0f) {
        MakeImpact(p);
        SmokeThings();
        SetUnActive();
        return;
    }
    if (BasicObject* t = target.get()) {
        const Vector3 tp = t->transform().position();
        distanceToTarget = Vector3::Distance(tp, p);
        lastDist = distanceToTarget;
        // The comparison is strict: a target at (10, 0.5, 10) and a projectile at (9, 1, 9) are
        // exactly 1.5 apart, which is not yet a hit. The target's position was copied beforehand,
        // so the effect does not depend on the target outliving the damage.
        if (distanceToTarget < kHitDistance) {
            // A flag may have turned to the shooter's side while the shot flew.
            if (!haveImpactDamage && t->factionName != factionName) {
                t->GetDamage(damage, LiveAttacker(), p);
            }
            if (BulletImpact* effect = MakeImpact(tp)) {
                effect->MakeUnitHitSound();
            }
            SmokeThings();
            SetUnActive();
            return;
        }
    }
    MapObjectHitChsck(p);
}

void BasicBullet::MapObjectHitChsck(Vector3 p) {
    x = static_cast<int>(p.x);
    z = static_cast<int>(p.z);
    // The sign is tested on the position itself, because the casts above truncate toward zero and
    // would turn -0.4 into cell 0. Off the map the projectile ends with no effect and no damage.
    node = p.x < 0.0f || p.z < 0.0f ? nullptr : BasicUnit::NodeAtPosition(world, p);
    if (node == nullptr) {
        SmokeThings();
        SetUnActive();
        return;
    }
    // A side's own flag, walls and bases stand around its turrets and soldiers: their shots pass
    // them, or a base would shoot its own flag neutral.
    if (BasicMapObject* o = node->mapObject; o != nullptr && o->canBeHitByBullet &&
                                             o->factionName != factionName &&
                                             Vector3::Distance(o->transform().position(), p) < kHitDistance) {
        MakeImpact(o->transform().position());
        if (!haveImpactDamage) {
            o->GetDamage(damage, nullptr, transform().position());
        }
        SmokeThings();
        SetUnActive();
        return;
    }
    if (node->nodeChunk == nullptr) {
        return;
    }
    const BasicUnit* shooter = attacker.get();
    // The search covers the units listed by the chunk of the projectile's cell, not just those in
    // the cell. It returns straight after the first hit, so the list is not walked further once
    // GetDamage may have changed it.
    for (BasicUnit* u : node->nodeChunk->chunkUnits) {
        if (u == nullptr || !u->alive || u == shooter || u->factionName == factionName) {
            continue;
        }
        const Vector3 up = u->transform().position();
        if (Vector3::Distance(up, p) < kHitDistance) {
            if (!haveImpactDamage) {
                u->GetDamage(damage, LiveAttacker(), transform().position());
            }
            MakeImpact(up);
            SmokeThings();
            SetUnActive();
            return;
        }
    }
}

// The weak reference covers a shooter that is gone, the alive test one that is dead but still
// present. Blasts do not use this; they carry the cause stored at arming.
BasicUnit* BasicBullet::LiveAttacker() const {
    BasicUnit* a = attacker.get();
    return a != nullptr && a->alive ? a : nullptr;
}

// Explosive kinds return null even when a blast was made, so a caller adds no unit hit sound to
// the explosion's own. They are created in every view mode because they carry the damage, while
// the small effects are only for show and appear in model view alone.
BulletImpact* BasicBullet::MakeImpact(Vector3 tPos) {
    if (world == nullptr || world->objectsController == nullptr) {
        return nullptr;
    }
    ObjectsController& o = *world->objectsController;
    const WeaponsSettings& w = Tuning(world);
    const Quaternion none = Quaternion::identity();
    // Scatters the effect a little: for a hit at (4, 0, 7) it lands with x between 3.8 and 4.2, y
    // between 0.2 and 0.8, and z still 7.
    const auto offsetPoint = [tPos]() {
        return tPos + Vector3::up() * Random::Range(0.2f, 0.8f) +
               Vector3::right() * Random::Range(-0.2f, 0.2f);
    };
    using Getter = BulletImpact* (ObjectsController::*)(Vector3, Quaternion);
    Getter small = nullptr;
    switch (bulletType) {
        case BulletType::humanPistol:
            small = &ObjectsController::GetHumanPistolImpact;
            break;
        case BulletType::humanRifle:
            small = &ObjectsController::GetHumanRifleImpact;
            break;
        case BulletType::alienPistol:
        case BulletType::alienStar:
            small = &ObjectsController::GetAlienPistolImpact;
            break;
        case BulletType::alienRifle:
        case BulletType::alienRailGun:
            small = &ObjectsController::GetAlienRifleImpact;
            break;
        case BulletType::zombiePoison:
            small = &ObjectsController::GetZombiePoisonImpact;
            break;
        case BulletType::zombieScorpionShoot:
            small = &ObjectsController::GetZombieSkorpionImpact;
            break;
        case BulletType::zombieZmeyBullet:
            small = &ObjectsController::GetZombieZmeyImpact;
            break;
        case BulletType::humanBazzoka:
            if (BazookaImpact* e = o.GetHumanBazzokaImpact(offsetPoint(), none)) {
                e->SetSettings(damage, w.humanBazooka_DamageRadius, cause);
                e->MakeHumanBazookaExplodeSound();
            }
            return nullptr;
        case BulletType::alienBazooka:
            if (BazookaImpact* e = o.GetAlienBazzokaImpact(offsetPoint(), none)) {
                e->SetSettings(damage, w.alienBazooka_DamageRadius, cause);
                e->MakeAlienBazookaExplodeSound();
            }
            return nullptr;
        case BulletType::alienBlaster:
            if (FireImpact* e = o.GetAlienFireImpact(tPos, Quaternion::Euler(-90.0f, 0.0f, 0.0f))) {
                e->factionName = factionName;
                e->SetSettings(damage, w.alienBlaster_DamageRadius, cause);
            }
            return nullptr;
        case BulletType::mutantTankBullet:
            // This blast is centred on the projectile itself rather than on tPos.
            if (BazookaImpact* e = o.GetMutantTankBulletImpact(transform().position(), none)) {
                e->SetSettings(damage, w.mutantTank_DamageRadius, cause);
                e->MakeMutantExplodeBulletSound();
            }
            return nullptr;
        case BulletType::alienHoverTankBullet:
            return nullptr;
    }
    if (small == nullptr || !ModelView(world)) {
        return nullptr;
    }
    return (o.*small)(offsetPoint(), none);
}

void BasicBullet::MakeParabolicImpact() {
    if (bulletType != BulletType::alienHoverTankBullet || world == nullptr ||
        world->objectsController == nullptr) {
        return;
    }
    const Vector3 p = transform().position();
    // An arc that comes down outside the map makes no blast.
    if (p.x < 0.0f || p.z < 0.0f || BasicUnit::NodeAtPosition(world, p) == nullptr) {
        return;
    }
    if (BazookaImpact* e =
            world->objectsController->GetAlienHoverTankBulletImpact(p, Quaternion::identity())) {
        e->SetSettings(damage, Tuning(world).alienHoverTank_DamageRadius, cause);
        e->MakeAlienBazookaExplodeSound();
    }
}

// Has to run before SetUnActive, which would hide a trail that is still a child and which reads
// leftPool_, set here through LeavePool. A projectile without a trail returns early and keeps its
// place in the pool.
void BasicBullet::SmokeThings() {
    if (smoke == nullptr) {
        return;
    }
    // The trail stays behind to fade; the projectile goes with it and is never reused.
    smoke->transform().SetParent(nullptr, true);
    for (ParticleSystem* p : smoke->GetComponentsInChildren<ParticleSystem>()) {
        p->Stop();
    }
    scene().Destroy(*smoke, kSmokeLinger);
    // Both pointers lead to objects now due for destruction; clearing them also makes a second
    // call do nothing.
    smoke = nullptr;
    particleSmoke = nullptr;
    LeavePool();
    scene().Destroy(gameObject(), kSmokeLinger);
}

}  // namespace regolith
