#pragma once

#include "units/weapons/RaceWeapons.h"

namespace regolith {

class GameObject;

// Mutant bones, claws, jaws and stings, the giant's bat, the engineer's tool and the walking bomb.
class ZombieKost : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// Two claws snap shut together.
class ZombieKrab : public ZombieMeleeWeapon {
public:
    GameObject* bigKleshn = nullptr;
    GameObject* smallKleshn = nullptr;

    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class ZombieMuraveiJvals : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// The plant lunges with its head while its jaws close.
class ZombieScorpionPlant : public ZombieMeleeWeapon {
public:
    GameObject* mainPart = nullptr;
    GameObject* upJaw = nullptr;
    GameObject* downJaw = nullptr;

    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class ZombieSkorpion : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// Its blows land as a slam on the ground.
class ZombieGigantBita : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
    void MakeImpact(BasicObject* obj) override;
};

// No blow of its own; in the player's hands it spits poison.
class ZombieEngeneerWeapon : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// Reaching its target, the bomb blows itself up.
class ZombieBomb : public ZombieMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
};

}  // namespace regolith
