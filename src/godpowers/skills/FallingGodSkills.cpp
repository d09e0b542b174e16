/*
 * Gives the falling skills defined here their blast and their launch sound. The overrides differ
 * only in the pool, template, clip and ground flag they name; the members are passed as pointers
 * to member, and Land and StartSound look them up in the world the skill holds. With no world, or
 * without the controller or library needed, the helpers return and nothing is made or played.
 */
#include "godpowers/skills/FallingGodSkills.h"

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

namespace {

// The skill's impact from its pool at ground level under the skill.
void Land(const World* world, const Transform& at, std::vector<BasicImpact*> ObjectsController::*pool,
          const Template* PrefubController::*recipe, bool groundDamage) {
    if (world == nullptr || world->objectsController == nullptr) {
        return;
    }
    // Only x and z are kept: a skill at (12.4, 3.0, 7.9) puts its impact at (12.4, 0, 7.9).
    const Vector3 p = at.position();
    // Without a prefub controller the template is null, and the pool is still asked for an impact.
    const Template* t = world->prefubController != nullptr ? world->prefubController->*recipe : nullptr;
    ObjectsController& objects = *world->objectsController;
    objects.GetImpactFromList(objects.*pool, Vector3(p.x, 0.0f, p.z), Quaternion::identity(), t,
                              groundDamage);
}

void StartSound(const World* world, AudioSource* source, SoundLibrary::Clip SoundLibrary::*clip) {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeSound(source, world->soundLibrary->*clip);
    }
}

}  // namespace

void RocketGodSkill::MakeImpact() {
    Land(world, transform(), &ObjectsController::rocketImpactList, &PrefubController::rocketSkillImpactPrefub,
         true);
}

void RocketGodSkill::PlayStartSound() {
    StartSound(world, source, &SoundLibrary::rocketSound);
}

void MeteorGodSkill::MakeImpact() {
    Land(world, transform(), &ObjectsController::meteorImpactlist, &PrefubController::meteorSkillImpactPrefub,
         true);
}

void MeteorGodSkill::PlayStartSound() {
    StartSound(world, source, &SoundLibrary::meteorSound);
}

void NukeGodSkill::MakeImpact() {
    Land(world, transform(), &ObjectsController::nukeImpactlist,
         &PrefubController::nukeRocketSkillImpactPrefub, true);
}

void NukeGodSkill::PlayStartSound() {
    StartSound(world, source, &SoundLibrary::nukeSound);
}

void PushRocketSkill::MakeImpact() {
    // PushRocketImpact also clears withGroundDamage itself, in Start and in SetActive.
    Land(world, transform(), &ObjectsController::pushRocketImpactList,
         &PrefubController::pushRocketSkillImpactPrefub, false);
}

void PushRocketSkill::PlayStartSound() {
    StartSound(world, source, &SoundLibrary::rocketSound);
}

void SlurmBomb::MakeImpact() {
    Land(world, transform(), &ObjectsController::slermMineImpactlist,
         &PrefubController::slurmMineImpactPrefub, false);
    // Land reports nothing back, so the slime is spread even when no blast could be made.
    ExplodeSlurm();
}

void SlurmBomb::PlayStartSound() {
    StartSound(world, source, &SoundLibrary::meteorSound);
}

}  // namespace regolith
