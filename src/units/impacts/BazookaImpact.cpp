/*
 * Plays a rocket or shell explosion whose values arrive from outside. Activation here only starts
 * the timers and particles; SetSettings stores the values and deals the damage, so Start and
 * SetSettings may come in either order and the blast still hits once. The registry list to join or
 * leave is picked by impactType.
 */
#include "units/impacts/BazookaImpact.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "presentation/SoundLibrary.h"

namespace regolith {

void BazookaImpact::Update() {
    // Two clocks run: by default the particles are stopped after 2 s, while the impact stays busy
    // for 3 s. The outer test lets Stop run once per activation.
    if (lifetime > 0.0f) {
        lifetime -= Time::deltaTime();
        if (lifetime <= 0.0f && ps != nullptr) {
            ps->Stop();
        }
    }
    ActiveTimer();
}

void BazookaImpact::SetActive() {
    active = true;
    isActive = true;
    activeTime = activeTimeCONST;
    lifetime = STARTLIFETIME;
    if (ps != nullptr) {
        ps->Play();
    }
}

void BazookaImpact::SetUnActive() {
    BasicImpact::SetUnActive();
    active = false;
}

void BazookaImpact::SetSettings(float pDamage, int pDamageRadius,
                                std::optional<BattleStats::Fighter> pCause) {
    damage = pDamage;
    cause = pCause;
    damageRadius = pDamageRadius;
    withGroundDamage = true;
    // An impact already activated by Start keeps its running timers; one at rest in the pool is
    // started here.
    if (!isActive) {
        SetActive();
    }
    MakeDamage(true);
}

std::vector<BazookaImpact*>* BazookaImpact::PoolOf(ObjectsController& objects, ImpactType type) {
    switch (type) {
        case ImpactType::alienBazookalImpact:
            return &objects.alienBazookalImpactList;
        case ImpactType::humanBazookalImpact:
            return &objects.humanBazookalImpactList;
        case ImpactType::mutantBulletExplodeImpact:
            return &objects.mutantExplodeBulletImpactList;
    }
    return nullptr;
}

bool BazookaImpact::JoinPool(ObjectsController& objects) {
    std::vector<BazookaImpact*>* pool = PoolOf(objects, impactType);
    if (pool == nullptr) {
        return false;
    }
    pool->push_back(this);
    return true;
}

void BazookaImpact::LeavePool(ObjectsController& objects) {
    // impactType must stay the same between joining and leaving, or the entry would be sought in
    // another list and stay behind.
    if (std::vector<BazookaImpact*>* pool = PoolOf(objects, impactType)) {
        std::erase(*pool, this);
    }
}

namespace {

// The clip comes as a pointer to member, so it is read from the library only after the null
// checks.
void ExplodeSound(World* world, AudioSource* source, SoundLibrary::Clip SoundLibrary::*clip) {
    if (world != nullptr && world->soundLibrary != nullptr) {
        world->soundLibrary->MakeImpactSoundWithCheck(source, world->soundLibrary->*clip);
    }
}

}  // namespace

void BazookaImpact::MakeHumanBazookaExplodeSound() {
    ExplodeSound(world, source, &SoundLibrary::humanBazookaExplodeSound);
}

void BazookaImpact::MakeAlienBazookaExplodeSound() {
    ExplodeSound(world, source, &SoundLibrary::alienBazookaExplodeSound);
}

void BazookaImpact::MakeMutantExplodeBulletSound() {
    ExplodeSound(world, source, &SoundLibrary::mutantExplodeBulletSound);
}

}  // namespace regolith
