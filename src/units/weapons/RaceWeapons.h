#pragma once

#include "units/BasicWeapon.h"

namespace regolith {

// The race bases of the weapons; the melee bases turn a shot into a swing and put the race's
// hit effect on what a swing struck.
class HumanWeapon : public BasicWeapon {};
class AliensWeapon : public BasicWeapon {};
class ZombieWeapon : public BasicWeapon {};
class NeutralWeapon : public BasicWeapon {};

class HumanMeleeWeapon : public HumanWeapon {
public:
    void Shoot() override { MakePunch(); }
    void MakeImpact(BasicObject* obj) override;
};

class AlienMeleeWeapon : public AliensWeapon {
public:
    void Shoot() override { MakePunch(); }
    void MakeImpact(BasicObject* obj) override;
};

class ZombieMeleeWeapon : public ZombieWeapon {
public:
    void Shoot() override { MakePunch(); }
    void MakeImpact(BasicObject* obj) override;
};

// Animals strike like mutants.
class NeutralMeleeWeapon : public NeutralWeapon {
public:
    void Shoot() override { MakePunch(); }
    void MakeImpact(BasicObject* obj) override;
};

}  // namespace regolith
