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

// The shell flies an arc: the gun lifts it by the angle that lands it on the target at the tuned
// speed (without a target, at the end of its reach straight ahead). Each shell then leaves at its
// own speed, so the shells of one tank do not land on one spot.
class AlienHoverTankGun : public AliensWeapon {
public:
    static constexpr float kMinSpeedFactor = 0.95f;
    static constexpr float kMaxSpeedFactor = 1.05f;
    void GetWeaponSettings() override;
    void Shoot() override;

    // The launch direction that lands a shell fired from `from` at `speed` on `to` under gravity
    // `g` on the low arc; at 45 degrees, the longest throw, when `to` is out of reach.
    static Vector3 LaunchDirection(Vector3 from, Vector3 to, float speed, float g);

private:
    Vector3 AimPoint(const Transform& muzzle) const;
};

class AlienGunTurret : public AliensWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

}  // namespace regolith
