#pragma once

#include "platform/Component.h"
#include "units/weapons/RaceWeapons.h"

namespace regolith {

struct Template;

// Throws mini bombs. The thrower's animation throws them (Shoot2); only the player's own thrower,
// whose body is not animated, throws from the weapon timer.
class MutantBombThrower : public ZombieWeapon {
public:
    static constexpr int kMinThrowSpeed = 10;
    static constexpr int kMaxThrowSpeed = 14;
    // The bomb it throws (scene content).
    const Template* miniBombPrefub = nullptr;

    void GetWeaponSettings() override;
    void Shoot() override;
    void Shoot2();

private:
    void ThrowBomb();
};

// The giant's jump: its animation lands the slam (Shoot2) once per shot of the weapon timer, on a
// target in reach in front; only the player's own giant slams from the weapon timer itself.
class MutantGigantJump : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void Shoot2();
};

// Forward an animation event of the model to the weapon. The player's unit is not animated: its
// weapon strikes from its own timer.
class MutantBombThrowerAnimAction : public Component {
public:
    MutantBombThrower* weapon = nullptr;
    void Shoot();
};

class MutantGigstnJumpAnimAction : public Component {
public:
    MutantGigantJump* weapon = nullptr;
    void Shoot();
};

}  // namespace regolith
