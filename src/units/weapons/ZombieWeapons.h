#pragma once

#include <cstdint>

#include "units/weapons/RaceWeapons.h"

namespace regolith {

// Mutant spitters and guns: poison, the scorpion's shot, the serpent's three mouths, the tank.
class ZombiePoisonMouth : public ZombieWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class ZombieGunTurret : public ZombieWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

// Spits from both mouths at once, at the same target.
class ZombiePlantShoot : public ZombieWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

class ZombieSkorpioShoot : public ZombieWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

// Fires from its three muzzles in turn.
class ZombieZmey : public ZombieWeapon {
public:
    enum class Muzzles : std::int32_t { first = 0, second = 1, third = 2 };
    Muzzles currntMuzzle = Muzzles::first;

    void GetWeaponSettings() override;
    void Shoot() override;
};

class ZombieTankGun : public ZombieWeapon {
public:
    void GetWeaponSettings() override;
    void Shoot() override;
};

}  // namespace regolith
