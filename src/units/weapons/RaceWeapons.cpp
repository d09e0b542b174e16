#include "units/weapons/RaceWeapons.h"

#include "core/ObjectsController.h"

namespace regolith {

void HumanMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(&ObjectsController::GetHumanMeleeImpact, obj);
}

void AlienMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(&ObjectsController::GetAlienHitMileeWeaponImpact, obj);
}

void ZombieMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(&ObjectsController::GetZombieMeleeImpact, obj);
}

void NeutralMeleeWeapon::MakeImpact(BasicObject* obj) {
    MakeMeleeHit(&ObjectsController::GetZombieMeleeImpact, obj);
}

}  // namespace regolith
