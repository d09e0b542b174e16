/*
 * Lands the bull's blow as a hit effect followed by PunchRelease. The player's bull gets there
 * straight from MakePunch, outside the arrow view; any other bull only arms a strike there, and
 * the animation event takes it later.
 */
#include "units/weapons/NeutralWeapons.h"

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/impacts/BulletImpact.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

void NeutralBullWeapon::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), neutralBull_));
}

void NeutralBullWeapon::MakePunch() {
    if (!IsPlayerWeapon()) {
        ArmStrike();
    } else if (!InArrowView()) {
        Shoot2();
    }
}

void NeutralBullWeapon::Shoot2() {
    const BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr || world == nullptr) {
        return;
    }
    if (world->objectsController != nullptr) {
        const Transform& ot = owner->transform();
        // One forward vector ahead of the bull: at (2, 0, 3) facing +z the effect sits at (2, 0,
        // 4).
        if (BulletImpact* hit = world->objectsController->GetZombieMeleeImpact(ot.position() + ot.forward(),
                                                                               Quaternion::identity())) {
            hit->MakeUnitHitSound();
        }
    }
    PunchRelease();
}

void NeutralAnimAction::Shoot() {
    if (weapon == nullptr || weapon->IsPlayerWeapon()) {
        return;
    }
    const BasicUnit* owner = weapon->weaponOwner.get();
    // Tested last, so an event of a dead bull does not use up the strike.
    if (owner != nullptr && owner->alive && weapon->TakeArmedStrike()) {
        weapon->Shoot2();
    }
}

}  // namespace regolith
