/*
 * Throws mini bombs and lands ground slams, both reached by two routes. The player's weapon acts
 * straight from Shoot or MakePunch, unless the arrow view is on; for other units the blow waits
 * for an animation event, which the action components pass on as Shoot2 while the owner is alive.
 * The slam also needs a strike armed by MakePunch, so an event without one is dropped.
 */
#include "units/weapons/MutantWeapons.h"

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/MiniMutantBomb.h"
#include "units/weapons/WeaponColumns.h"

namespace regolith {

namespace {

// An animation event counts only for a living unit the player does not hold.
bool AnimationStrikes(const BasicWeapon* weapon) {
    if (weapon == nullptr || weapon->IsPlayerWeapon()) {
        return false;
    }
    const BasicUnit* owner = weapon->weaponOwner.get();
    return owner != nullptr && owner->alive;
}

}  // namespace

// The thrower reads the plant spitter's columns; the tables are tuned that way.
void MutantBombThrower::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), zombiePlatnShoot_));
}

// For a unit the player does not hold this does nothing, not even CountShot; its bomb and its
// count both come from the animation through Shoot2.
void MutantBombThrower::Shoot() {
    if (IsPlayerWeapon() && !InArrowView()) {
        ThrowBomb();
    }
}

void MutantBombThrower::Shoot2() {
    ThrowBomb();
}

void MutantBombThrower::ThrowBomb() {
    BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr || miniBombPrefub == nullptr) {
        return;
    }
    const Vector3 from =
        owner->weaponRoot != nullptr ? owner->weaponRoot->position() : transform().position();
    GameObject& thrown = scene().Instantiate(*miniBombPrefub, from, Quaternion::identity());
    if (MiniMutantBomb* bomb = thrown.GetComponent<MiniMutantBomb>()) {
        bomb->factionName = owner->factionName;
        bomb->cause = owner->StatsFighter();
        bomb->SetFactionColor(owner->unitFactionAsset);
        bomb->SetDirection(owner->transform().forward(),
                           static_cast<float>(Random::Range(kMinThrowSpeed, kMaxThrowSpeed + 1)));
    }
    // Runs also when the template carries no MiniMutantBomb; the early return above leaves the
    // shot uncounted.
    CountShot();
}

void MutantGigantJump::GetWeaponSettings() {
    SetWeaponSettings(REGOLITH_WEAPON_COLUMNS(Settings(), mutantsBit_));
}

void MutantGigantJump::MakePunch() {
    if (!IsPlayerWeapon()) {
        ArmStrike();
    } else if (!InArrowView()) {
        Shoot2();
    }
}

void MutantGigantJump::Shoot2() {
    const BasicUnit* owner = weaponOwner.get();
    if (owner == nullptr || world == nullptr) {
        return;
    }
    const Vector3 at = owner->transform().position();
    if (world->objectsController != nullptr) {
        // Placed at ground level under the owner: at (3, 2, 5) the slam appears at (3, 0, 5).
        BulletImpact* slam = world->objectsController->GetZombieGigatnBitaImpact(
            {at.x, 0.0f, at.z}, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        if (slam != nullptr && world->soundLibrary != nullptr) {
            world->soundLibrary->MakeImpactSoundWithCheck(slam->source,
                                                          world->soundLibrary->zombieGigatnBitaSlamSound);
        }
    }
    // Outside the block above, so the blow is released even when no effect or sound could be made.
    PunchRelease();
}

void MutantBombThrowerAnimAction::Shoot() {
    if (AnimationStrikes(weapon)) {
        weapon->Shoot2();
    }
}

void MutantGigstnJumpAnimAction::Shoot() {
    // The order matters: with a dead owner the short circuit leaves the armed strike untaken.
    if (AnimationStrikes(weapon) && weapon->TakeArmedStrike()) {
        weapon->Shoot2();
    }
}

}  // namespace regolith
