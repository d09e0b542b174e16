/*
 * Runs the skills that lie on the ground, from laying to removal. KindStart enters dynamite and
 * both mines in their registries, lights the fitil bomb and fires the lightning at once. Explode
 * stops if the skill is no longer alive, then runs the base step, asks for a pooled blast and
 * gives up the node. Registered kinds are removed through a deletion queue and leave their
 * registry in OnDestroy; the other two destroy their object directly.
 */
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

// Folds a missing world and a missing controller into one null, so callers have a single pointer
// to test.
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
    // The world needs no test of its own here: a non-null controller can only have come from one.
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
        // Removes each entry equal to the skill and does nothing if there is none, so leaving
        // without having joined changes nothing.
        std::erase(objects->*registry, skill);
    }
}

// A floor skill kept in a registry leaves through its kind's deletion queue, destroyed at the end
// of the frame, and lets go of its node at once.
void QueueForDeletion(FloorGodSkill& skill, void (ObjectsController::*queue)(Component*)) {
    if (ObjectsController* objects = Objects(skill.world)) {
        (objects->*queue)(&skill);
    }
    // Outside the test on purpose of order: the node is released even when there is no controller
    // to queue with.
    skill.NodeThingsAfterDie();
}

// The erase tool on a saved floor skill: gone without a blast.
void EraseQueued(FloorGodSkill& skill, void (ObjectsController::*queue)(Component*)) {
    if (!skill.alive) {
        return;
    }
    // Cleared before queueing, so a second erase returns above and the skill is not queued twice.
    skill.alive = false;
    QueueForDeletion(skill, queue);
}

}  // namespace

void DinamiteGodSkill::KindStart() {
    Join(world, &ObjectsController::dinamites, this);
    // Only chosen here, not started: unlike FitilBomb, no fire is set. Each stick draws its own
    // value, so two lit together need not blow together.
    timeForExplode = Random::Range(kFuseMin, kFuseMax);
}

void DinamiteGodSkill::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::dinamiteImpactList,
          &PrefubController::dinomiteSkillImpactPrefub, true);
    // The registry entry is not removed here; that is left to OnDestroy.
    QueueForDeletion(*this, &ObjectsController::AddDinamitesToDelete);
}

void DinamiteGodSkill::EraseObject() {
    EraseQueued(*this, &ObjectsController::AddDinamitesToDelete);
}

void DinamiteGodSkill::OnDestroy() {
    Leave(world, &ObjectsController::dinamites, this);
    // After Explode or EraseObject this is the second call for the same skill, so
    // NodeThingsAfterDie has to bear being repeated. For a skill destroyed in another way it is
    // the call that frees the node.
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
    // This kind joins no registry, so it needs neither a queue nor an OnDestroy of its own.
    scene().Destroy(gameObject());
}

void LightingGodSkill::KindStart() {
    // The world must be set by now: without it Blast returns early and the skill goes without an
    // impact.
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
    // The node is already free, while the object itself stays for kLinger more.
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
    // Shares the dynamite's pool and template, so a change to the dynamite's damage or radius
    // settings changes mines too.
    Blast(world, transform().position(), &ObjectsController::dinamiteImpactList,
          &PrefubController::dinomiteSkillImpactPrefub, true);
    QueueForDeletion(*this, &ObjectsController::AddMinesToDelete);
}

void MineGodSkill::EraseObject() {
    EraseQueued(*this, &ObjectsController::AddMinesToDelete);
}

void MineGodSkill::OnDestroy() {
    Leave(world, &ObjectsController::mines, this);
    NodeThingsAfterDie();
}

void SlurmMine::KindStart() {
    Join(world, &ObjectsController::slurmMines, this);
}

bool SlurmMine::Triggers(const BasicUnit& unit) const {
    // A unit without a faction asset sets the mine off; the null test also guards the read of
    // race.
    return unit.unitFactionAsset == nullptr || unit.unitFactionAsset->race != Race::mutants;
}

void SlurmMine::Explode() {
    if (!alive) {
        return;
    }
    FloorGodSkill::Explode();
    Blast(world, transform().position(), &ObjectsController::slermMineImpactlist,
          &PrefubController::slurmMineImpactPrefub, false);
    QueueForDeletion(*this, &ObjectsController::AddSlurmMinesToDelete);
    // Still works on this skill after it was queued, which relies on the queue destroying it at
    // the end of the frame and not at once.
    ExplodeSlurm();
}

void SlurmMine::EraseObject() {
    EraseQueued(*this, &ObjectsController::AddSlurmMinesToDelete);
}

void SlurmMine::OnDestroy() {
    Leave(world, &ObjectsController::slurmMines, this);
    NodeThingsAfterDie();
}

}  // namespace regolith
