// The explosions a unit causes by standing or dying: the lightning of a danger zone and the blasts
// of a dying human tank or zombie bomb.
#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "units/BasicUnit.h"
#include "units/impacts/BazookaImpact.h"

namespace regolith {

// The countdown runs only for a living unit inside the zone. Elsewhere this method leaves
// hitMeTime as it is, so a unit that steps out and back in resumes the remaining wait.
void BasicUnit::DangerZoneTimer() {
    if (!inDangerZone || !alive) {
        return;
    }
    hitMeTime -= Time::deltaTime();
    if (hitMeTime > 0.0f) {
        return;
    }
    // Restarted ahead of the checks below, so a missing world, prefab or grid costs a full period
    // instead of a retry on each call.
    hitMeTime = hitMeTimeConst;
    if (world == nullptr || world->prefubController == nullptr ||
        world->prefubController->lightingPrefub == nullptr || world->pathFinding == nullptr ||
        world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    const float size = static_cast<float>(world->pathFinding->pathfindingGrid->width());
    const Vector3 p = transform().position();
    // The cast drops the fraction and the half moves to the cell centre: x = 7.8 gives 7.5. Casts
    // round towards zero, so -0.3 still lands in cell 0, while -1.2 gives -0.5 and fails the
    // bounds test.
    const float sx = static_cast<float>(static_cast<int>(p.x)) + 0.5f;
    const float sz = static_cast<float>(static_cast<int>(p.z)) + 0.5f;
    if (sx > 0.0f && sx < size && sz > 0.0f && sz < size) {
        scene().Instantiate(*world->prefubController->lightingPrefub, Vector3(sx, 20.0f, sz),
                            Quaternion::identity());
    }
}

void BasicUnit::DeathBlast() {
    if (world == nullptr || world->objectsController == nullptr) {
        return;
    }
    ObjectsController& objects = *world->objectsController;
    const Vector3 p = transform().position();
    // The blast is placed at height zero whatever the unit's own height.
    const Vector3 ground(p.x, 0.0f, p.z);
    if (unitName == UnitName::humanTank && IsTank()) {
        // Static, so the fallback is built once and the reference taken from it stays valid.
        static const WeaponsSettings defaults;
        const WeaponsSettings& w = world->weaponsSettings != nullptr ? *world->weaponsSettings : defaults;
        if (BazookaImpact* blast = objects.GetHumanBazzokaImpact(ground, Quaternion::identity())) {
            // The tank's blast takes its damage from the tank's radius value, as the tuning has it.
            blast->SetSettings(static_cast<float>(w.humanTank_DamageRadius), w.humanBazooka_DamageRadius,
                               StatsFighter());
            blast->MakeHumanBazookaExplodeSound();
        }
    } else if (unitName == UnitName::zombieBomb && !IsTank() && !IsTurret()) {
        // Without a prefab controller the recipe is null, and the request is still made with it.
        const Template* recipe =
            world->prefubController != nullptr ? world->prefubController->zombieBombImpactPrefub : nullptr;
        objects.GetImpactFromList(objects.zombieBombImpactList, ground, Quaternion::identity(), recipe, true,
                                  StatsFighter());
    }
}

}  // namespace regolith
