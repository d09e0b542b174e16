/*
 * Gives each alien melee weapon its tuning columns, strike sound and motion. A shot enters through
 * the base's Shoot, which calls MakePunch. The knife, the blade and the engineer's hammer pose
 * themselves there and start SwingMove, and their AfterPunch calls PunchRelease before posing them
 * back to zero. AlienHummer has no swing and goes straight on to AfterPunch, which fires a bullet
 * for the player alone.
 */
#include "units/weapons/AlienMeleeWeapons.h"

#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

void AlienPlasmaKnifePrefub::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienPlasmaKnife_));
}

void AlienPlasmaKnifePrefub::MakePunch() {
    PlayShotSound(&SoundLibrary::alienKnifeShotSound);
    // Pose times are fractions of startCaseReloadTime, so a retuned reload speeds up or slows down
    // the motion too. With 1.2, the thrust takes 0.2 and the return another 0.2.
    PoseTo(&transform(), Motion::move, {0.0f, 0.0f, 1.0f}, startCaseReloadTime / 6.0f, true);
    SwingMove();
}

void AlienPlasmaKnifePrefub::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::move, Vector3::zero(), startCaseReloadTime / 6.0f, false);
}

void AlienPlasmaBlade::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienPlasmaBlade_));
}

void AlienPlasmaBlade::MakePunch() {
    PlayShotSound(&SoundLibrary::alienPlazmaBladeShotSound);
    PoseTo(&transform(), Motion::rotate, {90.0f, 0.0f, 0.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void AlienPlasmaBlade::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime * 0.125f, false);
}

void AlienEngeenerHummer::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienEngeneerHummer_));
}

void AlienEngeenerHummer::MakePunch() {
    PlayShotSound(&SoundLibrary::alienHammerShotSound);
    PoseTo(&transform(), Motion::rotate, {75.0f, 0.0f, 0.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void AlienEngeenerHummer::AfterPunch() {
    PunchRelease();
    // The return is slower than the strike: with startCaseReloadTime at 1.2, 0.15 down and 0.2
    // back.
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime / 6.0f, false);
}

void AlienEngeenerHummer::MakeBuildingPunch() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->humanBuildingSound);
    }
}

void AlienHummer::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), alienPlasmaHummer_));
}

void AlienHummer::MakePunch() {
    PlayShotSound(&SoundLibrary::alienHammerShotSound);
    // No SwingMove is started here, so the second half is called directly.
    AfterPunch();
}

void AlienHummer::AfterPunch() {
    // For a weapon the player does not hold, the shot ends here with only its sound: no bullet and
    // no CountShot.
    if (!IsPlayerWeapon()) {
        return;
    }
    MakeBullet(BasicBullet::BulletType::alienPistol, *DetailMuzzle(0), false);
    CountShot();
}

}  // namespace regolith
