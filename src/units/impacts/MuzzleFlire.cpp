/*
 * Plays a muzzle flash for a set time and keeps it for reuse. Start lists it under its type and
 * activates it, Update runs the life down, and SetUnActive frees it without destroying it.
 * OnDestroy finds the list through flireType again, so the type must not change after Start.
 */
#include "units/impacts/MuzzleFlire.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"

namespace regolith {

void MuzzleFlire::Awake() {
    world = World::instance;
    lifetime = STARTLIFETIME;
    if (ps == nullptr) {
        ps = gameObject().GetComponentInChildren<ParticleSystem>();
    }
}

void MuzzleFlire::Start() {
    if (world != nullptr && world->objectsController != nullptr) {
        if (std::vector<MuzzleFlire*>* pool = PoolOf(*world->objectsController, flireType)) {
            pool->push_back(this);
            // Stays false when no list was found, and OnDestroy then has nothing to remove.
            inPool_ = true;
        }
    }
    // A new flash is in use from its creation; it is free once its life has run out.
    if (!active) {
        // Skipped for a flash already activated before Start, which keeps its remaining time.
        SetActive();
    }
}

void MuzzleFlire::OnDestroy() {
    if (inPool_ && world != nullptr && world->objectsController != nullptr) {
        if (std::vector<MuzzleFlire*>* pool = PoolOf(*world->objectsController, flireType)) {
            // The list does not own its flashes, so a destroyed one must be taken out or its
            // pointer would dangle.
            std::erase(*pool, this);
        }
    }
    inPool_ = false;
}

void MuzzleFlire::Update() {
    LifeTimer();
}

void MuzzleFlire::SetActive() {
    active = true;
    // Refilled on each activation, because the last use ran it down to zero or below.
    lifetime = STARTLIFETIME;
    if (ps != nullptr) {
        ps->Play();
    }
}

void MuzzleFlire::SetUnActive() {
    active = false;
    if (ps != nullptr) {
        ps->Stop();
    }
}

void MuzzleFlire::LifeTimer() {
    if (!active) {
        return;
    }
    lifetime -= Time::deltaTime();
    if (lifetime <= 0.0f) {
        SetUnActive();
    }
}

std::vector<MuzzleFlire*>* MuzzleFlire::PoolOf(ObjectsController& o, FlireType type) {
    switch (type) {
        case FlireType::alienLaserMuzzleFlire:
            return &o.alienLaserMuzzleFlireList;
        case FlireType::zombiePoisonMuzzleFlire:
            return &o.zombiePoisonMuzzleFlireList;
        case FlireType::zombieZmeyMuzzleFlire:
            return &o.zombieZmeyMuzzleFlireList;
        case FlireType::humanPistolRifleFireMuzzleFlire:
            return &o.humanPistolRifleFireMuzzleFlireList;
        case FlireType::humanBazookaFireMuzzleFlire:
            return &o.humanBazookaFireMuzzleFlireList;
        case FlireType::mutantTankMuzzleFlire:
            return &o.mutantTankMuzzleFlireList;
    }
    return nullptr;
}

}  // namespace regolith
