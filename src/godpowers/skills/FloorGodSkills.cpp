#include "godpowers/skills/FloorGodSkills.h"

#include <algorithm>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"

namespace regolith {

namespace {

ObjectsController* Objects(const World* world) {
    return world != nullptr ? world->objectsController : nullptr;
}

// The blast of a floor skill from its pool, on the ground where the skill lies.
void Blast(const World* world, Vector3 at, std::vector<BasicImpact*> ObjectsController::*pool,
           const Template* PrefubController::*recipe, bool groundDamage,
           Quaternion rotation = Quaternion::identity()) {
    ObjectsController* objects = Objects(world);
    if (objects == nullptr) {
        return;
    }
    const Template* t = world->prefubController != nullptr ? world->prefubController->*recipe : nullptr;
    objects->GetImpactFromList(objects->*pool, Vector3(at.x, 0.0f, at.z), rotation, t, groundDamage);
}

void Join(const World* world, std::vector<Component*> ObjectsController::*registry, Component* skill) {
    if (ObjectsController* objects = Objects(world)) {
        (objects->*registry).push_back(skill);
    }
}

void Leave(const World* world, std::vector<Component*> ObjectsController::*registry, Component* skill) {
    if (ObjectsController* objects = Objects(world)) {
        std::erase(objects->*registry, skill);
    }
}

}  // namespace

void DinamiteGodSkill::KindStart() {
    Join(world, &ObjectsController::dinamites, this);
    timeForExplode = Random::Range(kFuseMin, kFuseMax);
}

void DinamiteGodSkill::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::dinamiteImpactList,
          &PrefubController::dinomiteSkillImpactPrefub, true);
    if (ObjectsController* objects = Objects(world)) {
        objects->AddDinamitesToDelete(this);
    }
    NodeThingsAfterDie();
}

void DinamiteGodSkill::EraseObject() {
    if (!alive) {
        return;
    }
    alive = false;
    if (ObjectsController* objects = Objects(world)) {
        objects->AddDinamitesToDelete(this);
    }
    NodeThingsAfterDie();
}

void DinamiteGodSkill::OnDestroy() {
    Leave(world, &ObjectsController::dinamites, this);
    NodeThingsAfterDie();
}

void FitilBomb::KindStart() {
    timeForExplode = Random::Range(kFuseMin, kFuseMax);
    SetFireUp();
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->fitilBombSound);
    }
}

void FitilBomb::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::fitilBombImpactlist,
          &PrefubController::fitilBombSkillImpactPrefub, true);
    NodeThingsAfterDie();
    scene().Destroy(gameObject());
}

void LightingGodSkill::KindStart() {
    Explode();
}

void LightingGodSkill::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::lightingImpactList,
          &PrefubController::lightingImpactPrefub, true, Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    NodeThingsAfterDie();
    scene().Destroy(gameObject(), kLinger);
}

void MineGodSkill::KindStart() {
    Join(world, &ObjectsController::mines, this);
}

void MineGodSkill::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::dinamiteImpactList,
          &PrefubController::dinomiteSkillImpactPrefub, true);
    if (ObjectsController* objects = Objects(world)) {
        objects->AddMinesToDelete(this);
    }
    NodeThingsAfterDie();
}

void MineGodSkill::EraseObject() {
    if (!alive) {
        return;
    }
    alive = false;
    if (ObjectsController* objects = Objects(world)) {
        objects->AddMinesToDelete(this);
    }
    NodeThingsAfterDie();
}

void MineGodSkill::OnDestroy() {
    Leave(world, &ObjectsController::mines, this);
    NodeThingsAfterDie();
}

void SlurmMine::KindStart() {
    Join(world, &ObjectsController::slurmMines, this);
}

bool SlurmMine::Triggers(const BasicUnit& unit) const {
    return unit.unitFactionAsset == nullptr || unit.unitFactionAsset->race != Race::mutants;
}

void SlurmMine::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::slermMineImpactlist,
          &PrefubController::slurmMineImpactPrefub, false);
    if (ObjectsController* objects = Objects(world)) {
        objects->AddSlurmMinesToDelete(this);
    }
    NodeThingsAfterDie();
    ExplodeSlurm();
}

void SlurmMine::EraseObject() {
    if (!alive) {
        return;
    }
    alive = false;
    if (ObjectsController* objects = Objects(world)) {
        objects->AddSlurmMinesToDelete(this);
    }
    NodeThingsAfterDie();
}

void SlurmMine::OnDestroy() {
    Leave(world, &ObjectsController::slurmMines, this);
    NodeThingsAfterDie();
}

}  // namespace regolith
