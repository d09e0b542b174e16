#pragma once

#include "platform/Component.h"
#include "units/weapons/RaceWeapons.h"

namespace regolith {

// The bull's horns: its charge animation lands the blow (Shoot2) once per shot of the weapon timer,
// on a target in reach in front; only the player's own bull strikes from the weapon timer itself.
class NeutralBullWeapon : public NeutralMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void Shoot2();
};

// Forwards the bull's animation event to its weapon (the player's bull is not animated).
class NeutralAnimAction : public Component {
public:
    NeutralBullWeapon* weapon = nullptr;
    void Shoot();
};

}  // namespace regolith
