#pragma once

#include "units/weapons/RaceWeapons.h"

namespace regolith {

// Alien guns: bolts, rockets, the blaster's burning shot, the star, the hover tank and the turret.
class AlienArbalet : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienLaserRiflePrefub : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienLaserPistolPrefub : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienBazooka : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienBlasterPrefub : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

// Leaves from the first detailed muzzle, aimed along the muzzle of the current view.
class AlienRailGun : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienStar : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

// Each shell leaves at its own speed, so the shells of one tank do not land on one spot.
class AlienHoverTankGun : public AliensWeapon {
public:
    static constexpr float kMinSpeedFactor = 0.7f;
    static constexpr float kMaxSpeedFactor = 1.1f;
    void GetWeaponSettings() override;
    void Shoot() override;
};

class AlienGunTurret : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

}  // namespace regolith
