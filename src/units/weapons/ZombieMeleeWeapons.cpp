/*
 * Swings the mutants' melee weapons by posing their parts. A typical MakePunch plays a sound,
 * starts the strike pose and calls SwingMove; AfterPunch then calls PunchRelease and sends the
 * parts back to rest. Both poses are timed as fractions of startCaseReloadTime, so retuning that
 * column also changes the speed of the swing. The engineer's tool and the bomb leave this pattern:
 * one fires a bullet without a pose, the other kills its owner and leaves an explosion.
 */
#include "units/weapons/ZombieMeleeWeapons.h"

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/BattleStats.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"
#include "units/impacts/BulletImpact.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

// Lets optional parts be passed along: a null part gives a null transform instead of being
// dereferenced.
Transform* PartOf(GameObject* part) {
    return part != nullptr ? &part->transform() : nullptr;
}

}  // namespace

void ZombieKost::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieBone_));
}

void ZombieKost::MakePunch() {
    PlayShotSound(&SoundLibrary::zombieKostShotSound);
    // The strike takes an eighth of the reload time and the return a sixth: with 1.2 seconds, 0.15
    // out and 0.2 back, which leaves 0.85 before the reload is over.
    PoseTo(&transform(), Motion::rotate, {0.0f, -45.0f, 0.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void ZombieKost::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime / 6.0f, false);
}

// The crab reads the bone's columns; the tables are tuned that way.
void ZombieKrab::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieBone_));
}

void ZombieKrab::MakePunch() {
    PlayShotSound(&SoundLibrary::zombieCrabShotSound);
    // Zero is the struck pose here, not the rest pose; AfterPunch opens the claws again to -25 and
    // -90 degrees. Of the two poses only the big claw's passes true, as one pose does in every
    // posed swing of these weapons.
    PoseTo(PartOf(bigKleshn), Motion::rotate, Vector3::zero(), startCaseReloadTime * 0.125f, true);
    if (smallKleshn != nullptr) {
        PoseTo(PartOf(smallKleshn), Motion::rotate, Vector3::zero(), startCaseReloadTime * 0.125f, false);
    }
    SwingMove();
}

void ZombieKrab::AfterPunch() {
    PunchRelease();
    PoseTo(PartOf(bigKleshn), Motion::rotate, {0.0f, -25.0f, 0.0f}, startCaseReloadTime / 6.0f, false);
    if (smallKleshn != nullptr) {
        PoseTo(PartOf(smallKleshn), Motion::rotate, {0.0f, -90.0f, 0.0f}, startCaseReloadTime / 6.0f, false);
    }
}

void ZombieMuraveiJvals::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieMuravei_));
}

void ZombieMuraveiJvals::MakePunch() {
    PlayShotSound(&SoundLibrary::zombieMuraveiShotSound);
    // A thrust, not a turn: the jaws slide 0.184 along z and AfterPunch brings them back to zero.
    PoseTo(&transform(), Motion::moveZ, {0.0f, 0.0f, 0.184f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void ZombieMuraveiJvals::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::moveZ, Vector3::zero(), startCaseReloadTime / 6.0f, false);
}

void ZombieScorpionPlant::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombiePlant_));
}

void ZombieScorpionPlant::MakePunch() {
    PlayShotSound(&SoundLibrary::zombiScorpionPlantSound);
    PoseTo(PartOf(mainPart), Motion::rotate, {34.0f, 0.0f, 0.0f}, startCaseReloadTime * 0.125f, true);
    // The jaws close over a sixth of the reload time, while the head lunges in an eighth, so at
    // 1.2 seconds they shut 0.05 after the head is fully out.
    for (GameObject* jaw : {upJaw, downJaw}) {
        if (jaw != nullptr) {
            PoseTo(PartOf(jaw), Motion::rotate, Vector3::zero(), startCaseReloadTime / 6.0f, false);
        }
    }
    SwingMove();
}

void ZombieScorpionPlant::AfterPunch() {
    PunchRelease();
    const float back = startCaseReloadTime / 6.0f;
    PoseTo(PartOf(mainPart), Motion::rotate, Vector3::zero(), back, false);
    // The jaws open in opposite directions, 15 degrees each, so they stand 30 degrees apart at
    // rest.
    if (upJaw != nullptr) {
        PoseTo(PartOf(upJaw), Motion::rotate, {-15.0f, 0.0f, 0.0f}, back, false);
    }
    if (downJaw != nullptr) {
        PoseTo(PartOf(downJaw), Motion::rotate, {15.0f, 0.0f, 0.0f}, back, false);
    }
}

void ZombieSkorpion::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieSkorpio_));
}

void ZombieSkorpion::MakePunch() {
    PlayShotSound(&SoundLibrary::zombieScorpionSound);
    PoseTo(&transform(), Motion::rotate, {70.0f, 0.0f, 0.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void ZombieSkorpion::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime / 6.0f, false);
}

void ZombieGigantBita::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), mutantsBit_));
}

// Plays no shot sound, unlike the other posed swings; the sound of this weapon comes from
// MakeImpact, when something is struck.
void ZombieGigantBita::MakePunch() {
    PoseTo(&transform(), Motion::rotate, {62.0f, -160.0f, -158.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void ZombieGigantBita::AfterPunch() {
    PunchRelease();
    // The bat rests tilted by -10 degrees about z, not at zero.
    PoseTo(&transform(), Motion::rotate, {0.0f, 0.0f, -10.0f}, startCaseReloadTime / 6.0f, false);
}

// Puts the slam on the ground below the struck object, dropping its height: an object at (4, 1.5,
// 7) gives (4, 0, 7). The sound needs both the effect, whose source plays it, and the library.
void ZombieGigantBita::MakeImpact(BasicObject* obj) {
    if (obj == nullptr || world == nullptr || world->objectsController == nullptr) {
        return;
    }
    const Vector3 at = obj->transform().position();
    BulletImpact* slam = world->objectsController->GetZombieGigatnBitaImpact(
        {at.x, 0.0f, at.z}, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    if (slam != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeImpactSoundWithCheck(slam->source,
                                                      world->soundLibrary->zombieGigatnBitaSlamSound);
    }
}

void ZombieEngeneerWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieEngeneerHummer_));
}

void ZombieEngeneerWeapon::MakePunch() {
    PlayShotSound(&SoundLibrary::zombieKostShotSound);
    // Called directly, since no pose or SwingMove is started here.
    AfterPunch();
}

void ZombieEngeneerWeapon::AfterPunch() {
    // For other units the punch ends here: the sound has played, but no bullet leaves and no shot
    // is counted.
    if (!IsPlayerWeapon()) {
        return;
    }
    MakeBullet(BasicBullet::BulletType::zombiePoison, *DetailMuzzle(0), false);
    CountShot();
}

void ZombieBomb::GetWeaponSettings() {
    const WeaponsSettings& s = Settings();
    // Only the two radii come from the tables. Damage, bullet speed, case size and both reload
    // times are zero, in the order SetWeaponSettings takes them.
    SetWeaponSettings(0.0f, 0.0f, 0, static_cast<float>(s.zombieBomb_VisionRadius), s.zombieBomb_AttackRadius,
                      0.0f, 0.0f);
}

void ZombieBomb::MakePunch() {
    BasicUnit* owner = weaponOwner.get();
    // A bomb whose owner is already dead does not go off.
    if (owner == nullptr || !owner->alive || world == nullptr) {
        return;
    }
    // Position and fighter are read before Die, so nothing below has to touch the owner after its
    // death.
    const Vector3 at = transform().position();
    const BattleStats::Fighter bomb = owner->StatsFighter();
    if (world->battleStats != nullptr) {
        world->battleStats->UnitDied(bomb, nullptr);
    }
    owner->Die(true);
    if (world->objectsController != nullptr) {
        ObjectsController& oc = *world->objectsController;
        // Stays null without a prefab controller; the impact is still requested.
        const Template* recipe =
            world->prefubController != nullptr ? world->prefubController->zombieBombImpactPrefub : nullptr;
        oc.GetImpactFromList(oc.zombieBombImpactList, {at.x, 0.0f, at.z}, Quaternion::identity(), recipe,
                             true, bomb);
    }
}

}  // namespace regolith
