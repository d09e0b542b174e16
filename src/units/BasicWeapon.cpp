/*
 * Turns an owner's target into timed shots and melee hits. Update runs one of two timers while
 * shooting is on: the bullet timer checks range and calls Shoot, and after a full case the reload
 * timer takes over and then checks whether the target is still worth firing at. The target is held
 * by the owner, with a unit taking precedence over a map object, so dropping one means changing
 * the owner and its behaviours too. The weapon of the unit under player control skips most of
 * these checks. The remaining methods are the building blocks of a shot or swing: muzzles,
 * bullets, flashes, poses and damage.
 */
#include "units/BasicWeapon.h"

#include <string>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/SystemConfig.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/BattleStats.h"
#include "presentation/LODController.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"
#include "units/UnitBase.h"
#include "units/impacts/BulletImpact.h"

namespace regolith {

namespace {

// Limits for a swing without a target in PunchRelease. The unit reach is measured from the weapon,
// the base reach from the owner.
constexpr float kFreeSwingUnitReach = 1.5f;
constexpr float kFreeSwingBaseReach = 1.0f;
constexpr float kStrikeFrontCos = 0.5f;

// The owner forgets its unit target, and the target forgets its attacker.
void DropUnitTarget(BasicUnit& owner) {
    // The back link has to go first, because once unitForAttack is cleared the target can no
    // longer be reached from here.
    if (BasicUnit* t = owner.unitForAttack.get()) {
        EraseLink(t->attackers, &owner);
    }
    owner.unitForAttack = nullptr;
}

}  // namespace

// The fallback is a static object, so the returned reference is valid with or without a world.
const WeaponsSettings& BasicWeapon::Settings() const {
    static const WeaponsSettings defaults;
    return world != nullptr && world->weaponsSettings != nullptr ? *world->weaponsSettings : defaults;
}

// Sets the limits but not the running timers or the count of rounds already fired, so a change
// takes effect as each timer is next restarted.
void BasicWeapon::SetWeaponSettings(float pDamage, float pSpeed, int pInCase, float pVision, float pAttack,
                                    float pBulletReload, float pCaseReload) {
    damage = pDamage;
    bullesSpeed = pSpeed;
    buletInCase = pInCase;
    visionDistance = pVision;
    attackDistance = pAttack;
    startBulletReloadTime = pBulletReload;
    startCaseReloadTime = pCaseReload;
}

// The owner must be set before this runs, because the faction is copied here and bullets and free
// swings use that copy. The weapon's settings are loaded even when the owner is missing.
void BasicWeapon::Start() {
    BasicStuff::Start();
    if (BasicUnit* owner = weaponOwner.get()) {
        factionName = owner->factionName;
    } else {
        Debug::LogDebug("weapon owner not set " + gameObject().name);
    }
    GetWeaponSettings();
}

// Being held by the controlled unit is not enough: the weapon must also be that unit's current
// unitWeapon.
bool BasicWeapon::IsPlayerWeapon() const {
    const BasicUnit* owner = weaponOwner.get();
    return owner != nullptr && owner->unitWeapon == this && world != nullptr &&
           world->systemConfig != nullptr && world->systemConfig->controlledUnit.get() == owner;
}

bool BasicWeapon::InArrowView() const {
    return world != nullptr && world->lodController != nullptr &&
           world->lodController->lodMode == LodMode::arrowview;
}

void BasicWeapon::Update() {
    BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr || !owner->alive || world == nullptr || world->gameConfig == nullptr ||
        world->gameConfig->sceneName != GameConfig::SceneName::gameScene || world->gameConfig->pause) {
        return;
    }
    if (shootStarted) {
        if (caseReload) {
            CaseReloadTimer();
        } else {
            BulletShootTimer();
        }
    }
    // Lets a reload finish for the player even while shooting is off. If the branch above has just
    // ended it, caseReload is already false and the timer does not run twice.
    if (caseReload && IsPlayerWeapon()) {
        CaseReloadTimer();
    }
}

// The player's first shot comes on the next Update that reaches the bullet timer. Other owners
// wait out whatever is left of bulletReloadTime, so restarting the fire does not shorten their
// interval.
void BasicWeapon::SetShootStarted() {
    shootStarted = true;
    if (IsPlayerWeapon()) {
        bulletReloadTime = 0.0f;
    }
}

void BasicWeapon::BulletShootTimer() {
    bulletReloadTime -= Time::deltaTime();
    if (bulletReloadTime > 0.0f) {
        return;
    }
    BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr) {
        return;
    }
    if (IsPlayerWeapon()) {
        // The player fires at twice the rate, so a reload time of 0.4 becomes 0.2. This path
        // returns before the range check and the round count, so it needs no target and starts no
        // case reload.
        bulletReloadTime = startBulletReloadTime * 0.5f;
        Shoot();
        return;
    }
    // Restarted before the target is examined, so a turn that ends in a chase instead of a shot
    // still uses up a full interval.
    bulletReloadTime = startBulletReloadTime;
    const Vector3 ownerPos = owner->transform().position();
    if (BasicUnit* target = owner->unitForAttack.get()) {
        if (Vector3::Distance(ownerPos, target->transform().position()) > attackDistance) {
            const Node* here = BasicUnit::NodeAtPosition(world, transform().position());
            const Node* there = target->CurrentNode();
            if (world != nullptr && world->pathFinding != nullptr) {
                // Room numbers are brought up to date before the two nodes are compared. An
                // outdated number could make the unit give up a target it can walk to, or chase
                // one it cannot.
                world->pathFinding->EnsureNodesFlow();
            }
            if (here != nullptr && there != nullptr && here->roomNum == there->roomNum) {
                // The chase timer of the behaviour plans the new path.
                owner->SetUnitMoveToEnemyState();
            } else {
                // A target out of range and in another room, or off the grid, is given up on both
                // sides. The idle state then leaves the owner open to a new choice.
                DropUnitTarget(*owner);
                owner->SetAllBehavoursIdleState();
            }
            return;
        }
    } else if (BasicMapObject* object = owner->mapObjectForAttack.get()) {
        if (Vector3::Distance(ownerPos, object->transform().position()) > attackDistance) {
            owner->SeUnitMoveToEnemyBaseState();
            return;
        }
    } else {
        // With neither kind of target the fire stops without a shot, and SetShootStarted is needed
        // to begin again.
        shootStarted = false;
        return;
    }
    Shoot();
    // Counts only shots by owners not under player control. With buletInCase = 3 the third shot
    // resets the count to 0 and starts the case timer, so the next Update goes to CaseReloadTimer.
    buletShootedFromCase += 1;
    if (buletShootedFromCase == buletInCase) {
        caseReload = true;
        buletShootedFromCase = 0;
        caseReloadTime = startCaseReloadTime;
    }
}

// Besides waiting, this is the point where a target is reconsidered between cases. If it passes,
// shootStarted is untouched and the bullet timer resumes on the next Update.
void BasicWeapon::CaseReloadTimer() {
    if (!caseReload) {
        return;
    }
    if (IsPlayerWeapon()) {
        // Zeroing the time makes the player's reload end in this same call.
        caseReloadTime = 0.0f;
    }
    caseReloadTime -= Time::deltaTime();
    if (caseReloadTime > 0.0f) {
        return;
    }
    // Cleared before the target checks, so the reload is over whichever way they turn out.
    caseReload = false;
    BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr) {
        return;
    }
    if (BasicUnit* target = owner->unitForAttack.get()) {
        const Node* here = BasicUnit::NodeAtPosition(world, transform().position());
        Node* there = target->CurrentNode();
        // A wall now standing between weapon and target ends the attack. If either node is unknown
        // the line cannot be tested and the target is kept.
        if (here != nullptr && there != nullptr &&
            owner->CheckWallsWithHitBuBullet(*here, *there) != nullptr) {
            shootStarted = false;
            DropUnitTarget(*owner);
            owner->SetAllBehavoursIdleState();
        }
        return;
    }
    if (BasicMapObject* object = owner->mapObjectForAttack.get()) {
        if (!object->alive) {
            // The owner is removed from the object's attackers before its own reference is
            // cleared, for the same reason as in DropUnitTarget.
            EraseLink(object->attackers, owner);
            owner->mapObjectForAttack = nullptr;
            owner->SetAllBehavoursIdleState();
        }
        return;
    }
    shootStarted = false;
    owner->mapObjectForAttack = nullptr;
    owner->SetAllBehavoursIdleState();
}

// The result is not null. In arrow view the first LOD muzzle is preferred, then the first detailed
// one, and the weapon's own transform is the last resort.
Transform* BasicWeapon::GetMuzzle() const {
    if (InArrowView() && !muzzlePlacesLod.empty() && muzzlePlacesLod.front() != nullptr) {
        return muzzlePlacesLod.front();
    }
    if (!muzzlePlaces.empty() && muzzlePlaces.front() != nullptr) {
        return muzzlePlaces.front();
    }
    return &transform();
}

// Only index 0 has a fallback. A higher index without a muzzle gives null, which the caller must
// check, so a weapon with one barrel does not fire its second from the same spot.
Transform* BasicWeapon::DetailMuzzle(std::size_t index) const {
    if (index < muzzlePlaces.size() && muzzlePlaces[index] != nullptr) {
        return muzzlePlaces[index];
    }
    return index == 0 ? GetMuzzle() : nullptr;
}

// Consumes the armed strike only when the target is in reach and in front. A failed test leaves it
// armed, so a later call can still succeed without arming again.
bool BasicWeapon::TakeArmedStrike() {
    const BasicUnit* owner = weaponOwner.get();
    const BasicObject* target = OwnerTarget();
    if (!strikeArmed_ || owner == nullptr || target == nullptr) {
        return false;
    }
    const Vector3 from = owner->transform().position();
    Vector3 to = target->transform().position() - from;
    // Height is removed from both the offset and the heading, so a difference in level affects
    // neither reach nor angle.
    to.y = 0.0f;
    const float distance = to.magnitude();
    if (distance > attackDistance) {
        return false;
    }
    Vector3 ahead = owner->transform().forward();
    ahead.y = 0.0f;
    // In front: within 60 degrees of the heading (a target on the owner's spot counts as in front).
    if (distance > 0.0f && Vector3::Dot(ahead.normalized(), to / distance) < kStrikeFrontCos) {
        return false;
    }
    strikeArmed_ = false;
    return true;
}

BasicObject* BasicWeapon::OwnerTarget() const {
    const BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr) {
        return nullptr;
    }
    if (BasicUnit* unit = owner->unitForAttack.get()) {
        return unit;
    }
    return owner->mapObjectForAttack.get();
}

// Pitch and yaw are drawn independently and roll is kept: a pitch of 10 with a spread of 2 ends
// between 8 and 12.
Vector3 BasicWeapon::SpreadEuler(const Transform& muzzle, float spread) {
    Vector3 e = muzzle.eulerAngles();
    e.x += Random::Range(-spread, spread);
    e.y += Random::Range(-spread, spread);
    return e;
}

// The clip is named by a pointer to member, so it is looked up in the world's current library at
// the moment of the shot.
void BasicWeapon::PlayShotSound(const AudioClip* SoundLibrary::*clip) {
    if (world != nullptr && world->soundLibrary != nullptr && clip != nullptr) {
        SoundLibrary& sounds = *world->soundLibrary;
        sounds.MakeBulletSoundWithCheck(source, sounds.*clip);
    }
}

void BasicWeapon::CountShot() {
    const BasicUnit* owner = weaponOwner.get();
    if (owner != nullptr && world != nullptr && world->battleStats != nullptr) {
        world->battleStats->ShotFired(owner->StatsFighter());
    }
}

void BasicWeapon::Recoil() {
    if (BasicUnit* owner = weaponOwner.get()) {
        owner->ShootAttackMove();
    }
}

// With modelViewOnly set, the flash is left out in arrow view.
void BasicWeapon::MakeFlash(MuzzleFlire::FlireType type, const Transform& at, bool modelViewOnly) {
    if (world == nullptr || world->objectsController == nullptr || (modelViewOnly && InArrowView())) {
        return;
    }
    ObjectsController& oc = *world->objectsController;
    const Vector3 p = at.position();
    const Quaternion r = at.rotation();
    using F = MuzzleFlire::FlireType;
    switch (type) {
        case F::alienLaserMuzzleFlire:
            oc.GetAlienLaserMuzzleFlireList(p, r);
            break;
        case F::zombiePoisonMuzzleFlire:
            oc.GetZombiePoisonMuzzleFlireList(p, r);
            break;
        case F::zombieZmeyMuzzleFlire:
            oc.GetZombieZmeyMuzzleFlireList(p, r);
            break;
        case F::humanPistolRifleFireMuzzleFlire:
            oc.GetHumanPistolRifleFireMuzzleFlireList(p, r);
            break;
        case F::humanBazookaFireMuzzleFlire:
            oc.GetHumanBazookaFireMuzzleFlireList(p, r);
            break;
        case F::mutantTankMuzzleFlire:
            oc.GetMutantTankMuzzleFlire(p, r);
            break;
    }
}

// The Euler angles travel beside the rotation because the humanPistol request takes both. The
// caller must keep the two in agreement. Null comes back when there is no world or controller, or
// when the controller supplies no bullet.
BasicBullet* BasicWeapon::MakeBullet(BasicBullet::BulletType type, Vector3 p, Quaternion r, Vector3 euler,
                                     bool withTarget) {
    if (world == nullptr || world->objectsController == nullptr) {
        return nullptr;
    }
    ObjectsController& oc = *world->objectsController;
    using B = BasicBullet::BulletType;
    BasicBullet* bullet = nullptr;
    switch (type) {
        case B::humanPistol:
            bullet = oc.GetHumanPistolBullet(p, r, euler);
            break;
        case B::humanRifle:
            bullet = oc.GetHumanRifleBullet(p, r);
            break;
        case B::alienPistol:
            bullet = oc.GetAlienLaserPistolBullet(p, r);
            break;
        case B::alienRifle:
            bullet = oc.GetAlienRifleBullet(p, r);
            break;
        case B::zombiePoison:
            bullet = oc.GetZombiePoisonBullet(p, r);
            break;
        case B::humanBazzoka:
            bullet = oc.GetBazookaBullet(p, r);
            break;
        case B::alienRailGun:
            bullet = oc.GetAlienRailGunullet(p, r);
            break;
        case B::alienBazooka:
            bullet = oc.GetAlienBAzookaBullet(p, r);
            break;
        case B::alienBlaster:
            bullet = oc.GetAlienBlasterBullet(p, r);
            break;
        case B::alienStar:
            bullet = oc.GetAlienStarBullet(p, r);
            break;
        case B::zombieScorpionShoot:
            bullet = oc.GetzombieScorpionShootBullet(p, r);
            break;
        case B::zombieZmeyBullet:
            bullet = oc.GetZombieZmeyBullet(p, r);
            break;
        case B::alienHoverTankBullet:
            bullet = oc.GetAlienHoverTankBullet(p, r);
            break;
        case B::mutantTankBullet:
            bullet = oc.GetMutantTankPoisonBullet(p, r);
            break;
    }
    if (bullet != nullptr) {
        // Speed, damage and faction are passed as they stand at this moment. Without withTarget
        // the bullet gets no target even if the owner has one.
        bullet->SetBulletSettings(withTarget ? OwnerTarget() : nullptr, weaponOwner.get(), bullesSpeed,
                                  damage, Settings().bulletDieTime, factionName);
    }
    return bullet;
}

BasicBullet* BasicWeapon::MakeBullet(BasicBullet::BulletType type, const Transform& at, bool withTarget) {
    return MakeBullet(type, at.position(), at.rotation(), at.eulerAngles(), withTarget);
}

BasicBullet* BasicWeapon::MakeSpreadBullet(BasicBullet::BulletType type, const Transform& at, float spread) {
    // The spread is drawn once and used for both the rotation and the angles; a second draw would
    // make them disagree.
    const Vector3 euler = SpreadEuler(at, spread);
    return MakeBullet(type, at.position(), Quaternion::Euler(euler), euler);
}

// The meaning of the vector depends on the motion: a local position for move, Euler angles for
// rotate, and for moveZ just its z. A null part moves the weapon itself. With strike set,
// AfterPunch follows when the tween completes.
void BasicWeapon::PoseTo(Transform* part, Motion motion, Vector3 to, float duration, bool strike) {
    Transform& t = part != nullptr ? *part : transform();
    Tween tween;
    switch (motion) {
        case Motion::move:
            tween = Tweens::LocalMove(t, to, duration);
            break;
        case Motion::rotate:
            tween = Tweens::LocalRotate(t, Quaternion::Euler(to), duration);
            break;
        case Motion::moveZ:
            tween = Tweens::LocalMoveZ(t, to.z, duration);
            break;
    }
    if (strike) {
        // The weapon may be gone by the time the pose is reached.
        tween.OnComplete([self = WeakRef<BasicWeapon>(this)] {
            if (BasicWeapon* w = self.get()) {
                w->AfterPunch();
            }
        });
    }
}

void BasicWeapon::SwingMove() {
    if (BasicUnit* owner = weaponOwner.get()) {
        owner->MeleeAttackMove();
    }
}

void BasicWeapon::MakeMeleeHit(MeleeHit kind, const BasicObject* obj) {
    if (obj == nullptr || world == nullptr || world->objectsController == nullptr) {
        return;
    }
    ObjectsController& oc = *world->objectsController;
    const Vector3 at = obj->transform().position();
    // The object's own height is replaced by a random one between 0.2 and 0.9, so repeated hits do
    // not all show at the same point.
    const Vector3 p{at.x, Random::Range(0.2f, 0.9f), at.z};
    BulletImpact* effect = nullptr;
    switch (kind) {
        case MeleeHit::human:
            effect = oc.GetHumanMeleeImpact(p, Quaternion::identity());
            break;
        case MeleeHit::alien:
            effect = oc.GetAlienHitMileeWeaponImpact(p, Quaternion::identity());
            break;
        case MeleeHit::zombie:
            effect = oc.GetZombieMeleeImpact(p, Quaternion::identity());
            break;
    }
    if (effect != nullptr) {
        effect->MakeUnitHitSound();
    }
}

// Deals the damage of a swing to the owner's unit target, else to its map object, else to what
// stands ahead. The targeted branches test no distance, so reach has to be settled before the
// call.
void BasicWeapon::PunchRelease() {
    BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr) {
        return;
    }
    // Counted before any hit is known, so a swing that meets nothing still counts as a shot.
    CountShot();
    const Vector3 weaponPos = transform().position();
    if (BasicUnit* target = owner->unitForAttack.get()) {
        target->GetDamage(damage, owner, weaponPos);
        MakeImpact(target);
        return;
    }
    if (BasicMapObject* object = owner->mapObjectForAttack.get()) {
        object->GetDamage(damage, owner, weaponPos);
        MakeImpact(object);
        return;
    }
    // A free swing of the player: whatever stands one step ahead.
    const Transform& ot = owner->transform();
    const Vector3 ownerPos = ot.position();
    if (Node* ahead = BasicUnit::NodeAtPosition(world, ownerPos + ot.forward())) {
        if (ahead->nodeChunk != nullptr) {
            // Takes the first living enemy in list order within reach, not the nearest, and stops
            // there. The search covers the chunk of the node ahead, so a unit in a neighbouring
            // chunk is not found.
            for (BasicUnit* u : ahead->nodeChunk->chunkUnits) {
                if (u != nullptr && u->alive && u != owner && u->factionName != factionName &&
                    Vector3::Distance(u->transform().position(), weaponPos) < kFreeSwingUnitReach) {
                    u->GetDamage(damage, owner, weaponPos);
                    MakeImpact(u);
                    break;
                }
            }
        }
        // The unit, object and building searches do not exclude one another, so one free swing can
        // damage one of each.
        if (BasicMapObject* object = ahead->mapObject) {
            MakeImpact(object);
            object->GetDamage(damage, owner, weaponPos);
        }
    }
    if (world == nullptr || world->objectsController == nullptr) {
        return;
    }
    for (UnitBase* base : world->objectsController->GetAllBuildings(*owner)) {
        if (base != nullptr &&
            Vector3::Distance(base->transform().position(), ownerPos) < kFreeSwingBaseReach) {
            // The damage is reported from the owner's position here, whereas the hits above pass
            // the weapon's.
            base->GetDamage(damage, owner, ownerPos);
            MakeImpact(base);
            break;
        }
    }
}

}  // namespace regolith
