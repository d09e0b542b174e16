/*
 * Loads the tuning columns of each alien gun and carries out its shot. The shots share one order:
 * recoil, sound, muzzle flash, bullet, and CountShot last, once per shot; the turret alone leaves
 * out the recoil. What varies is the sound, the bullet type and the muzzle, which is either the
 * one GetMuzzle returns or the first detailed one. The rail gun mixes the two, and the hover tank
 * gun draws a new bullet speed before it fires.
 */
#include "units/weapons/AlienWeapons.h"

#include "core/WeaponsSettings.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

using B = BasicBullet::BulletType;
using F = MuzzleFlire::FlireType;
// These name the last argument of MakeFlash. In this namespace's guns the choice goes with the
// muzzle: kModelViewOnly with GetMuzzle, kBothViews with DetailMuzzle(0). Change the two together.
constexpr bool kModelViewOnly = true;
constexpr bool kBothViews = false;

}  // namespace

// The arbalet and the laser rifle read each other's columns; the tables are tuned that way.
void AlienArbalet::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienLaser_Rifle));
}

void AlienArbalet::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienArbaletShotSound);
    // The result is dereferenced at once, so the weapon must have a detailed muzzle at index 0.
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::alienRifle, muzzle);
    CountShot();
}

void AlienLaserRiflePrefub::GetWeaponSettings() {
    // Tuning alienArbalet changes this rifle, while AlienArbalet itself follows alienLaser_Rifle.
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienArbalet));
}

void AlienLaserRiflePrefub::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienLaserRifleShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienRifle, muzzle);
    CountShot();
}

void AlienLaserPistolPrefub::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienLaserPistol_));
}

void AlienLaserPistolPrefub::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienLaserPistolShotSound);
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::alienPistol, muzzle);
    CountShot();
}

void AlienBazooka::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienBazooka_));
}

void AlienBazooka::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienBazookaShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienBazooka, muzzle);
    CountShot();
}

void AlienBlasterPrefub::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienBlaster));
}

void AlienBlasterPrefub::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienBlaserShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienBlaster, muzzle);
    CountShot();
}

void AlienRailGun::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienRailGun_));
}

void AlienRailGun::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienRailGunShotSound);
    const Transform& current = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, current, kModelViewOnly);
    // Position and direction come from different transforms, so this shot spells them out instead
    // of passing one muzzle. The flash stays at the current muzzle, while the bullet starts at the
    // detailed one.
    MakeBullet(B::alienRailGun, DetailMuzzle(0)->position(), current.rotation(), current.eulerAngles());
    CountShot();
}

void AlienStar::GetWeaponSettings() {
    // The prefix is pasted onto the column names as it stands, so this one gives alienStarDamage,
    // where alienRailGun_ gives alienRailGun_Damage. An underscore added or dropped here names a
    // different field.
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienStar));
}

void AlienStar::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienStarShotSound);
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::alienStar, muzzle);
    CountShot();
}

void AlienHoverTankGun::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienHoverTank_));
}

void AlienHoverTankGun::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienBazookaShotSound);
    // Each draw starts from the settings column and not from the last bullesSpeed, so the factors
    // do not build up from shot to shot. A column value of 100 gives a speed between 70 and 110.
    // It must be set before MakeBullet for this shell to leave with it.
    bullesSpeed = static_cast<float>(Settings().alienHoverTank_BulletsSpeed) *
                  Random::Range(kMinSpeedFactor, kMaxSpeedFactor);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienHoverTankBullet, muzzle);
    CountShot();
}

void AlienGunTurret::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienGunTurret));
}

// The turret has columns of its own but shares the laser pistol's sound and bullet type, so a
// change to either of those reaches both weapons.
void AlienGunTurret::Shoot() {
    PlayShotSound(&SoundLibrary::alienLaserPistolShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienPistol, muzzle);
    CountShot();
}

}  // namespace regolith
