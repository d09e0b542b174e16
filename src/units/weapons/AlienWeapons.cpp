/*
 * Fires the alien ranged weapons. Each GetWeaponSettings hands a set of settings columns to
 * SetWeaponSettings; each Shoot plays a sound, flashes at the muzzle, makes a bullet and counts
 * the shot. The weapon's model must supply the muzzle that Shoot asks for, as the pointer is used
 * directly. The hover tank differs: it works out a launch angle for a lobbed shell and varies the
 * speed from shot to shot.
 */
#include "units/weapons/AlienWeapons.h"

#include "core/WeaponsSettings.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/RigidbodyWorld.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

using B = BasicBullet::BulletType;
using F = MuzzleFlire::FlireType;
// Names for the last argument of MakeFlash. The weapons here that flash at GetMuzzle pass the
// first, those that flash at DetailMuzzle(0) the second.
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
    const Transform& muzzle = *DetailMuzzle(0);
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kBothViews);
    MakeBullet(B::alienRifle, muzzle);
    CountShot();
}

void AlienLaserRiflePrefub::GetWeaponSettings() {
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
    // The bolt leaves from the detail muzzle but takes the direction of the current one, so flash
    // and bolt can start at different points.
    MakeBullet(B::alienRailGun, DetailMuzzle(0)->position(), current.rotation(), current.eulerAngles());
    CountShot();
}

void AlienStar::GetWeaponSettings() {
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

Vector3 AlienHoverTankGun::LaunchDirection(Vector3 from, Vector3 to, float speed, float g) {
    const Vector3 flat{to.x - from.x, 0.0f, to.z - from.z};
    const float d = flat.magnitude();
    // With no flat distance there is no heading and d cannot divide, so the forward axis is used.
    // Without speed or gravity there is no arc to solve: the shot goes level toward the target,
    // its height ignored.
    if (d <= 0.0f || speed <= 0.0f || g <= 0.0f) {
        return d > 0.0f ? flat / d : Vector3::forward();
    }
    const Vector3 ahead = flat / d;
    const float h = to.y - from.y;
    const float v2 = speed * speed;
    // This is the discriminant of the parabola solved for the tangent; negative means out of
    // range. With speed 20, g 10, d 20 and h 0 it is 160000 - 40000 = 120000, its root is about
    // 346.4, and rise = (400 - 346.4) / 200 = 0.268, about 15 degrees. At d 50 it is -90000, so
    // the shell goes up at 45 degrees and lands short, at 40.
    const float root = v2 * v2 - g * (g * d * d + 2.0f * h * v2);
    // tan of the low arc's elevation; 1 (45 degrees) gives the longest throw.
    const float rise = root < 0.0f ? 1.0f : (v2 - Mathf::Sqrt(root)) / (g * d);
    return (ahead + Vector3::up() * rise).normalized();
}

Vector3 AlienHoverTankGun::AimPoint(const Transform& muzzle) const {
    if (const BasicObject* target = OwnerTarget()) {
        const Vector3 p = target->transform().position();
        return {p.x, 0.0f, p.z};
    }
    // With no target the shell goes to full range along the muzzle's flat heading: from (10, 2, 5)
    // facing +z with attackDistance 12 the point is (10, 0, 17). A muzzle pointing straight up or
    // down has no flat heading and falls back to the forward axis.
    Vector3 ahead = muzzle.forward();
    ahead.y = 0.0f;
    const Vector3 from = muzzle.position();
    const Vector3 end =
        from + (ahead.sqrMagnitude() > 0.0f ? ahead.normalized() : Vector3::forward()) * attackDistance;
    return {end.x, 0.0f, end.z};
}

void AlienHoverTankGun::Shoot() {
    Recoil();
    PlayShotSound(&SoundLibrary::alienBazookaShotSound);
    // Read from the settings for each shot, since bullesSpeed still holds the last random speed
    // and the factors would pile up.
    const float tuned = static_cast<float>(Settings().alienHoverTank_BulletsSpeed);
    const Transform& muzzle = *GetMuzzle();
    const auto* physics = dynamic_cast<const RigidbodyWorld*>(scene().physicsWorld());
    // Downward gravity has a negative y, while LaunchDirection wants a positive g. The standard
    // value serves when the scene's physics world is of another type or null.
    const float g = physics != nullptr ? -physics->gravity.y : RigidbodyWorld::kStandardGravity;
    const Quaternion launch =
        Quaternion::LookRotation(LaunchDirection(muzzle.position(), AimPoint(muzzle), tuned, g));
    // The random factor comes after aiming, so the angle fits the tuned speed and the shells
    // scatter around the aim point. On level ground the range grows with the square of the speed:
    // a factor of 1.1 would carry 1.21 times as far.
    bullesSpeed = tuned * Random::Range(kMinSpeedFactor, kMaxSpeedFactor);
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienHoverTankBullet, muzzle.position(), launch, launch.eulerAngles());
    CountShot();
}

void AlienGunTurret::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienGunTurret));
}

// Unlike the other guns here it has no recoil, and it shares the laser pistol's sound and bolt
// type.
void AlienGunTurret::Shoot() {
    PlayShotSound(&SoundLibrary::alienLaserPistolShotSound);
    const Transform& muzzle = *GetMuzzle();
    MakeFlash(F::alienLaserMuzzleFlire, muzzle, kModelViewOnly);
    MakeBullet(B::alienPistol, muzzle);
    CountShot();
}

}  // namespace regolith
