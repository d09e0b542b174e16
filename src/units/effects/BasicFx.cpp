/*
 * Plays an effect once and removes it. Awake finds the particle system and audio source, Start
 * recolours on request, calls the virtual UseFx and schedules the object's destruction. The three
 * death variants extend UseFx: the base burst first, then a cry through the shared DeathCry
 * helper.
 */
#include "units/effects/BasicFx.h"

#include "core/World.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"

namespace regolith {

void BasicFx::Awake() {
    world = World::instance;
    if (ps == nullptr) {
        ps = gameObject().GetComponentInChildren<ParticleSystem>();
    }
    if (source == nullptr) {
        source = gameObject().GetComponent<AudioSource>();
    }
}

void BasicFx::Start() {
    if (needColorChange) {
        ChangeColor();
    }
    UseFx();
    // The delay counts from Start, so with the default 2 s a longer burst is cut off with its
    // object.
    scene().Destroy(gameObject(), lifeTime);
}

void BasicFx::UseFx() {
    if (ps != nullptr) {
        ps->Play();
    }
}

// Works on psList alone: ps keeps its texture unless it is listed there too.
void BasicFx::ChangeColor() {
    if (world == nullptr || world->vFXController == nullptr) {
        return;
    }
    for (ParticleSystem* p : psList) {
        if (p == nullptr) {
            continue;
        }
        if (auto* r = p->gameObject().GetComponent<ParticleSystemRenderer>()) {
            if (Material* m = r->material()) {
                m->mainTexture = world->vFXController->violeteTexture;
            }
        }
    }
}

namespace {

// pick is a member-function pointer, called after the null checks; without a library or source the
// burst plays silently.
void DeathCry(World* world, AudioSource* source, SoundLibrary::Clip (SoundLibrary::*pick)()) {
    if (source != nullptr && world != nullptr && world->soundLibrary != nullptr) {
        SoundLibrary& sounds = *world->soundLibrary;
        sounds.MakeSound(source, (sounds.*pick)());
    }
}

}  // namespace

void HumanDieFx::UseFx() {
    BasicFx::UseFx();
    DeathCry(world, source, &SoundLibrary::GetHumanDieSound);
}

void AlienDieFx::UseFx() {
    BasicFx::UseFx();
    DeathCry(world, source, &SoundLibrary::GetAlienDieSound);
}

void ZombieDieFx::UseFx() {
    BasicFx::UseFx();
    DeathCry(world, source, &SoundLibrary::GetZombieDieSound);
}

}  // namespace regolith
