/*
 * Gives each human melee weapon its tuning columns, strike sound and motion. The base's Shoot
 * calls MakePunch, which poses the weapon and starts SwingMove; AfterPunch then calls PunchRelease
 * and poses it back to rest. The fists move an arm instead of the weapon itself and keep the turn
 * in isRightPunch, which both halves of the punch read and change. The engineer's hammer has no
 * swing: its MakePunch calls AfterPunch directly, and that fires a bullet only for the player.
 */
#include "units/weapons/HumanMeleeWeapons.h"

#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

void HumanKnifeWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanKnife_));
}

void HumanKnifeWeapon::MakePunch() {
    PlayShotSound(&SoundLibrary::humanKnifeShotSound);
    // The thrust is slower than the return: with startCaseReloadTime at 1.2 it takes 0.3 out and
    // 0.24 back.
    PoseTo(&transform(), Motion::move, {0.0f, 0.0f, 0.2f}, startCaseReloadTime * 0.25f, true);
    SwingMove();
}

void HumanKnifeWeapon::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::move, Vector3::zero(), startCaseReloadTime / 5.0f, false);
}

void HumanSwordWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanSword_));
}

void HumanSwordWeapon::MakePunch() {
    PlayShotSound(&SoundLibrary::humanSwordShotSound);
    PoseTo(&transform(), Motion::rotate, {110.0f, 0.0f, 0.0f}, startCaseReloadTime * 0.25f, true);
    SwingMove();
}

void HumanSwordWeapon::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime / 5.0f, false);
}

void HumanBaseBallWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanBaseBallBit_));
}

void HumanBaseBallWeapon::MakePunch() {
    PlayShotSound(&SoundLibrary::humanTruncheonShotSound);
    PoseTo(&transform(), Motion::rotate, {95.0f, -50.0f, -53.0f}, startCaseReloadTime * 0.125f, true);
    SwingMove();
}

void HumanBaseBallWeapon::AfterPunch() {
    PunchRelease();
    // The bat rests tilted by -15 about z, not at zero like the sword and the truncheon.
    PoseTo(&transform(), Motion::rotate, {0.0f, 0.0f, -15.0f}, startCaseReloadTime / 6.0f, false);
}

void HumanTrancheonWapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanTruncheon_));
}

void HumanTrancheonWapon::MakePunch() {
    PlayShotSound(&SoundLibrary::humanTruncheonShotSound);
    PoseTo(&transform(), Motion::rotate, {75.0f, 0.0f, 0.0f}, startCaseReloadTime / 6.0f, true);
    SwingMove();
}

void HumanTrancheonWapon::AfterPunch() {
    PunchRelease();
    PoseTo(&transform(), Motion::rotate, Vector3::zero(), startCaseReloadTime / 5.0f, false);
}

void HumanPerchiWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanPerch_));
}

// The answer depends on when it is called, since MakePunch flips isRightPunch in mid-swing. An arm
// that is not set gives null, which goes on to PoseTo.
Transform* HumanPerchiWeapon::ArmOfSwing() const {
    GameObject* arm = isRightPunch ? rightArm : leftArm;
    return arm != nullptr ? &arm->transform() : nullptr;
}

void HumanPerchiWeapon::MakePunch() {
    PlayShotSound(&SoundLibrary::humanBoxPunchShotSound);
    PoseTo(ArmOfSwing(), Motion::move, {0.0f, 0.0f, 0.4f}, startCaseReloadTime * 0.25f, true);
    // Flipped only after the arm has been posed, so that this punch uses the old value and the
    // next one the other arm. A first punch starts with true, moves the right arm and leaves
    // false.
    isRightPunch = !isRightPunch;
    SwingMove();
}

void HumanPerchiWeapon::AfterPunch() {
    PunchRelease();
    // The flip at the start of the swing already points at the other arm.
    isRightPunch = !isRightPunch;
    Transform* arm = ArmOfSwing();
    // Puts the flag back for the next punch. After a right punch it goes from false to true to
    // pick the right arm, then to false again, so the left arm is next. Without this second flip
    // the same arm would strike every time.
    isRightPunch = !isRightPunch;
    PoseTo(arm, Motion::move, Vector3::zero(), startCaseReloadTime / 5.0f, false);
}

void HumanEngeneerHummer::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), humanEngeneerHummer_));
}

void HumanEngeneerHummer::MakePunch() {
    PlayShotSound(&SoundLibrary::humanTruncheonShotSound);
    // There is no swing to wait for, so the shot is finished in the same call.
    AfterPunch();
}

void HumanEngeneerHummer::AfterPunch() {
    // A hammer that the player does not hold has made its sound by now and neither fires nor
    // counts a shot.
    if (!IsPlayerWeapon()) {
        return;
    }
    MakeBullet(BasicBullet::BulletType::humanPistol, *DetailMuzzle(0), false);
    CountShot();
}

void HumanEngeneerHummer::MakeBuildingPunch() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->humanBuildingSound);
    }
}

}  // namespace regolith
