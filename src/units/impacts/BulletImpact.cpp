/*
 * Keeps a small hit effect reusable: Awake takes its life time from the weapon settings, Start
 * lists it under its type and plays it, and LifeTimer frees it when the time is up. The active
 * flag marks it as busy; SetUnActive clears the flag but leaves the object alive and listed. Start
 * and OnDestroy both find the list through impactType, so the type must be set before Start and
 * not changed afterwards.
 */
#include "units/impacts/BulletImpact.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

void BulletImpact::Awake() {
    world = World::instance;
    if (world != nullptr && world->weaponsSettings != nullptr) {
        // Replaces the default of 1 s and has to happen before lifetime is filled from it below.
        STARTLIFETIME = world->weaponsSettings->impactLifeTime;
    }
    lifetime = STARTLIFETIME;
    if (ps == nullptr) {
        ps = gameObject().GetComponentInChildren<ParticleSystem>();
    }
    if (source == nullptr) {
        source = gameObject().GetComponent<AudioSource>();
    }
}

void BulletImpact::Start() {
    if (world != nullptr && world->objectsController != nullptr) {
        if (std::vector<BulletImpact*>* pool = PoolOf(*world->objectsController, impactType)) {
            pool->push_back(this);
            // Set only when a list took the effect, so OnDestroy does not search for one that was
            // never listed.
            inPool_ = true;
        }
    }
    // A new effect is in use from its creation; it is free once its life has run out.
    if (!active) {
        // An effect activated between Awake and Start skips this, so its particles and life time
        // are not restarted.
        SetActive();
    }
}

void BulletImpact::OnDestroy() {
    if (inPool_ && world != nullptr && world->objectsController != nullptr) {
        if (std::vector<BulletImpact*>* pool = PoolOf(*world->objectsController, impactType)) {
            // Removes the entry by pointer value; otherwise the list would go on offering a
            // destroyed effect.
            std::erase(*pool, this);
        }
    }
    inPool_ = false;
}

void BulletImpact::Update() {
    LifeTimer();
}

void BulletImpact::SetActive() {
    active = true;
    lifetime = STARTLIFETIME;
    if (ps != nullptr) {
        ps->Play();
    }
}

void BulletImpact::SetUnActive() {
    active = false;
    if (ps != nullptr) {
        ps->Stop();
    }
}

void BulletImpact::LifeTimer() {
    // A waiting effect returns here, so it is not stopped again every frame. Once active with 1 s
    // of life, frames of 0.25 s end it on the fourth.
    if (!active) {
        return;
    }
    lifetime -= Time::deltaTime();
    if (lifetime <= 0.0f) {
        SetUnActive();
    }
}

// Activation itself is silent; the sound has to be requested with this separate call.
void BulletImpact::MakeUnitHitSound() {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeImpactSoundWithCheck(source, world->soundLibrary->bodyImpactSound);
    }
}

std::vector<BulletImpact*>* BulletImpact::PoolOf(ObjectsController& o, ImpactType type) {
    switch (type) {
        case ImpactType::alienMeleeKickImpact:
            return &o.alienHitMileeWeaponImpactList;
        case ImpactType::alienPistolImpact:
            return &o.alienPistolImpactList;
        case ImpactType::alienRfleImpact:
            return &o.alienRfleImpactList;
        case ImpactType::humanMeleeKickImpact:
            return &o.humanHitMileeWeaponImpactList;
        case ImpactType::humanPistolImpact:
            return &o.humanPistolImpactList;
        case ImpactType::humanRifleImpact:
            return &o.humanRifleImpactList;
        case ImpactType::zombieMeleeImpact:
            return &o.zombieMeleeImpactList;
        case ImpactType::zombiePoisonImpact:
            return &o.zombiePoisonImpactList;
        case ImpactType::zombieSkorpionImpact:
            return &o.zombieSkorpionImpactList;
        case ImpactType::zombieZmeyImpact:
            return &o.zombieZmeyImpactList;
        case ImpactType::zombieGigantBita:
            return &o.zombieGigantBitaImpactList;
        case ImpactType::alienBazookaImpact:
        case ImpactType::humanBazookaImpact:
            return nullptr;
    }
    return nullptr;
}

}  // namespace regolith
