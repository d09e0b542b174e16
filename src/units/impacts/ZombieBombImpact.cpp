/*
 * Supplies what sets this blast apart from other impacts: damage and radius from the object
 * settings, the explosion sound, and membership of the controller's zombieBombImpactList.
 */
#include "units/impacts/ZombieBombImpact.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

void ZombieBombImpact::TakeSettings() {
    if (world != nullptr && world->objectSettings != nullptr) {
        damage = world->objectSettings->mutantBombDamage;
        damageRadius = world->objectSettings->mutantBombDamageRadius;
    } else {
        // Without a world or its settings the default-constructed settings step in, so both values
        // are set on either path before SetGroundDamage runs.
        const ObjectsSettings defaults;
        damage = defaults.mutantBombDamage;
        damageRadius = defaults.mutantBombDamageRadius;
    }
    SetGroundDamage();
}

void ZombieBombImpact::MakeImpactSound() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->GetSlurmMineExplodeSound());
    }
}

bool ZombieBombImpact::JoinPool(ObjectsController& objects) {
    objects.zombieBombImpactList.push_back(this);
    return true;
}

void ZombieBombImpact::LeavePool(ObjectsController& objects) {
    // Drops the pointer without deleting the impact; a pointer that is not in the list changes
    // nothing.
    std::erase(objects.zombieBombImpactList, this);
}

}  // namespace regolith
