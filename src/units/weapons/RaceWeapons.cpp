/*
 * Chooses the hit effect a melee swing leaves on the object it struck; mutants and animals share
 * the zombie one.
 */
#include "units/weapons/RaceWeapons.h"

namespace regolith {

void HumanMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(MeleeHit::human, obj);
}

void AlienMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(MeleeHit::alien, obj);
}

void ZombieMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(MeleeHit::zombie, obj);
}

void NeutralMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(MeleeHit::zombie, obj);
}

}  // namespace regolith
