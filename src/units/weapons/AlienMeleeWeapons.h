#pragma once

#include "units/weapons/RaceWeapons.h"

namespace regolith {

// Alien plasma blades and hammers.
class AlienPlasmaKnifePrefub : public AlienMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class AlienPlasmaBlade : public AlienMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// The alien engineer's hammer: a real blow, and the hammer sound on a building site.
class AlienEngeenerHummer : public AlienMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
    void MakeBuildingPunch() override;
};

// No blow of its own; in the player's hands it fires a pistol bolt.
class AlienHummer : public AlienMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

}  // namespace regolith
