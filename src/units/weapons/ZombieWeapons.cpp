/*
 * Sets up the mutants' ranged weapons from the weapon tables and scripts how they fire. A shot
 * plays its sound, finds a muzzle, makes a flash and a bullet there, and ends with CountShot, all
 * through inherited helpers. The classes differ in whether they recoil, how they find the muzzle,
 * and which sound, flash and bullet they name. ZombieZmey alone carries its own state from shot to
 * shot.
 */
#include "units/weapons/ZombieWeapons.h"

#include "core/WeaponsSettings.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

using B = BasicBullet::BulletType;
using F = MuzzleFlire::FlireType;
// These name the last argument of MakeFlash. Weapons that fire from GetMuzzle pass the first,
// those that fire from DetailMuzzle the second.
constexpr bool kModelViewOnly = true;
constexpr bool kBothViews = false;

}  // namespace

// The poison mouth shares the turret's columns; the tables are tuned that way.
void ZombiePoisonMouth::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieGunTurret_));
}

void ZombiePoisonMouth::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::zombiePoisonShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::zombiePoisonMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::zombiePoison, muzzle);
    CountShot();
}

void ZombieGunTurret::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieGunTurret_));
}

void ZombieGunTurret::Shoot() {
    PlayShotSound(&SoundLibrary::zombiePoisonShotSound);
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::zombiePoisonMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::zombiePoison, muzzle);
    CountShot();
}

void ZombiePlantShoot::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombiePlatnShoot_));
}

void ZombiePlantShoot::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::zombiScorpionShotSound);
    const Transform& first = *DetailMuzzle(0);
    // The second mouth is optional. Without it both flashes and both bullets come from the first,
    // so a volley still has two bullets.
    const Transform* second = DetailMuzzle(1);
    if (second == nullptr) {
        second = &first;
    }
    MakeFlash(F::zombiePoisonMuzzleFlire, first, kBothViews);
    MakeFlash(F::zombiePoisonMuzzleFlire, *second, kBothViews);
    MakeBullet(B::zombiePoison, first);
    MakeBullet(B::zombiePoison, *second);
    // One call covers the pair, so two bullets count as a single shot.
    CountShot();
}

void ZombieSkorpioShoot::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieSkorpionShoot_));
}

void ZombieSkorpioShoot::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::zombiScorpionShotSound);
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::zombiePoisonMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::zombieScorpionShoot, muzzle);
    CountShot();
}

void ZombieZmey::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombieZmey_));
}

// The Muzzles value doubles as the index given to DetailMuzzle, so the enumerators must stay 0, 1
// and 2 in step with the model's muzzle order.
void ZombieZmey::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::zombiZmeiSound);
    // A model with fewer mouths fires from the first.
    const Transform* used = DetailMuzzle(static_cast<std::size_t>(currntMuzzle));
    if (used == nullptr) {
        used = DetailMuzzle(0);
    }
    MakeFlash(F::zombieZmeyMuzzleFlire, *used, kBothViews);
    MakeBullet(B::zombieZmeyBullet, *used);
    CountShot();
    // The turn moves on after the bullet is made, so the first shot uses muzzle 0. It also moves
    // on when the fallback was used: with one mouth the value still cycles while the bullets keep
    // leaving muzzle 0.
    switch (currntMuzzle) {
        case Muzzles::first:
            currntMuzzle = Muzzles::second;
            break;
        case Muzzles::second:
            currntMuzzle = Muzzles::third;
            break;
        case Muzzles::third:
            currntMuzzle = Muzzles::first;
            break;
    }
}

void ZombieTankGun::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), mutantTank_));
}

void ZombieTankGun::Shoot() {
    PlayShotSound(&SoundLibrary::mutantTankShootShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::mutantTankMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::mutantTankBullet, muzzle);
    CountShot();
}

}  // namespace regolith
