/*
 * Loads the tuning columns of each human gun and carries out its shot: recoil, sound, muzzle
 * flash, bullet, then CountShot. The auto gun, the Beretas and the shotgun fire through
 * MakeSpreadBullet with a spread of their own, and the others through MakeBullet along the muzzle.
 * The shotgun makes no flash and the turret no recoil. Several guns share sounds and bullet types,
 * so a change to one of those reaches more than one weapon.
 */
#include "units/weapons/HumanWeapons.h"

#include "core/WeaponsSettings.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

using B = BasicBullet::BulletType;
using F = MuzzleFlire::FlireType;
// These name the last argument of MakeFlash. The guns here that flash pass kModelViewOnly with
// GetMuzzle and kBothViews with DetailMuzzle(0); keep the pairs together when changing a muzzle.
constexpr bool kModelViewOnly = true;
constexpr bool kBothViews = false;

}  // namespace

void HumanAutoGunWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanAutoGun_));
}

void HumanAutoGunWeapon::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::humanDesertEagleShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::humanPistolRifleFireMuzzleFlire, muzzle, kModelViewOnly);
    MakeSpreadBullet(B::humanPistol, muzzle, kSpread);
    CountShot();
}

void HumanBeretasWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanBeretas_));
}

void HumanBeretasWeapon::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::humanBeretaShotSound);
    // Needs a detailed muzzle at index 0, because the pointer is dereferenced at once.
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::humanPistolRifleFireMuzzleFlire, muzzle, kBothViews);
    MakeSpreadBullet(B::humanPistol, muzzle, kSpread);
    CountShot();
}

void HumanSniperWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanSniper_));
}

void HumanSniperWeapon::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::humanSniperShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::humanPistolRifleFireMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::humanRifle, muzzle);
    CountShot();
}

void HumanShotgunWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanShotGun_));
}

void HumanShotgunWeapon::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::humanShotGunShotSound);
    const Transform& muzzle = *GetMuzzle();
    // Each pellet is a separate humanPistol bullet with its own call to MakeSpreadBullet, so one
    // shot makes five bullets.
    for (int i = 0; i < kPellets; ++i) {
        MakeSpreadBullet(B::humanPistol, muzzle, kSpread);
    }
    // Outside the loop, so the five pellets count as one shot; inside it, a single pull would
    // count five.
    CountShot();
}

void HumanBazookaWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanBazooka_));
}

void HumanBazookaWeapon::Shoot() {
    Recoil();
    // The human bazooka and the tank gun both play the alien bazooka's sound, so replacing that
    // sound changes them too.
    PlayShotSound(&SoundLibrary::alienBazookaShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::humanBazookaFireMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::humanBazzoka, muzzle);
    CountShot();
}

void HumanTankGun::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanTank_));
}

void HumanTankGun::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienBazookaShotSound);
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::humanBazookaFireMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::humanBazzoka, muzzle);
    CountShot();
}

void HumansGunTurret::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanGunTurret_));
}

void HumansGunTurret::Shoot() {
    PlayShotSound(&SoundLibrary::humanSniperShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::humanPistolRifleFireMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::humanRifle, muzzle);
    CountShot();
}

}  // namespace regolith
