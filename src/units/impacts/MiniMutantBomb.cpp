/*
 * Carries a mini bomb from its throw to its blast. The bomb is lit as it starts and flies with the
 * velocity from SetDirection; Explode then asks the impact pool for a blast at its place, hands
 * over the thrower's credit and removes the bomb. The blast supplies its own values, sound, ground
 * marks and pool list to the activation run by its base class.
 */
#include "units/impacts/MiniMutantBomb.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"

namespace regolith {

void MiniMutantBombImact::TakeSettings() {
    damageRadius = kDamageRadius;
    damage = kDamage;
}

void MiniMutantBombImact::MakeImpactSound() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->GetFitilExplodeSound());
    }
}

void MiniMutantBombImact::MageGroundDamage() {
    Node* here = ImpactNode();
    if (here == nullptr || world == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr || world->tilesController == nullptr) {
        return;
    }
    // Nodes off the map come back null and are skipped, so a blast in a corner of the grid marks 4
    // nodes instead of 9.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (Node* n = world->pathFinding->pathfindingGrid->GetNodeAt(here->x + i, here->y + j)) {
                world->tilesController->SetDarkExplodedTile(*n);
            }
        }
    }
}

bool MiniMutantBombImact::JoinPool(ObjectsController& objects) {
    objects.mutantMiniBombImpactlist.push_back(this);
    return true;
}

void MiniMutantBombImact::LeavePool(ObjectsController& objects) {
    std::erase(objects.mutantMiniBombImpactlist, this);
}

void MiniMutantBomb::Awake() {
    FloorGodSkill::Awake();
    if (rb == nullptr) {
        rb = gameObject().GetComponent<Rigidbody>();
    }
}

void MiniMutantBomb::KindStart() {
    // The fuse length is set before lighting, so the bomb is lit with its 3 s in place.
    timeForExplode = kFuse;
    SetFireUp();
}

void MiniMutantBomb::SetDirection(Vector3 dir, float pSpeed) {
    if (rb != nullptr) {
        // The length of dir scales the speed, so pSpeed is the real speed only for a unit vector:
        // (0, 0, 2) with 5 gives 10.
        rb->velocity = dir * pSpeed;
        rb->WakeUp();
    }
}

void MiniMutantBomb::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    if (world != nullptr && world->objectsController != nullptr) {
        const Vector3 p = transform().position();
        const Template* blast = world->prefubController != nullptr
                                    ? world->prefubController->mutantMiniBombImpactPrefub
                                    : nullptr;
        // The blast is put at ground height even if the bomb is still in the air, and its reach is
        // measured from there.
        world->objectsController->GetImpactFromList(world->objectsController->mutantMiniBombImpactlist,
                                                    Vector3(p.x, 0.0f, p.z), Quaternion::identity(), blast,
                                                    true, cause);
    }
    NodeThingsAfterDie();
    // Destroyed last, after its position and cause have been read. Without an objects controller
    // there is no blast, but the bomb still goes.
    scene().Destroy(gameObject());
}

}  // namespace regolith
