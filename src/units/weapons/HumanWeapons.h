#pragma once

#include "units/weapons/RaceWeapons.h"

namespace regolith {

// Human guns: pistols, rifles, the shotgun, rockets, the tank and the base turret.
class HumanAutoGunWeapon : public HumanWeapon {
public:
    static constexpr float kSpread = 3.0f;
    void GetWeaponSettings() override;
    void Shoot() override;
};

class HumanBeretasWeapon : public HumanWeapon {
public:
    static constexpr float kSpread = 5.0f;
    void GetWeaponSettings() override;
    void Shoot() override;
};

class HumanSniperWeapon : public HumanWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

// Every shot is a spray of pellets at the same target.
class HumanShotgunWeapon : public HumanWeapon {
public:
    static constexpr int kPellets = 5;
    static constexpr float kSpread = 5.0f;
    void GetWeaponSettings() override;
    void Shoot() override;
};

class HumanBazookaWeapon : public HumanWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class HumanTankGun : public HumanWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class HumansGunTurret : public HumanWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

}  // namespace regolith
