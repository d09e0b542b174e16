/*
 * Keeps a patch of ground burning: SetSettings stores the values and burns once, then Update
 * repeats the damage each period until the active time ends. Each burn gathers its victims anew,
 * so units that walk in later are hit and those that left are spared, and no burn scorches the
 * ground. Activation deals no damage, because Start runs it without the values of SetSettings.
 */
#include "units/impacts/FireImpact.h"

#include <vector>

#include "core/ObjectsController.h"
#include "core/WeaponsSettings.h"
#include "core/World.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

Faction* LookUp(const World* world, FactionName name) {
    return world != nullptr && world->unitController != nullptr ? world->unitController->GetFaction(name)
                                                                : nullptr;
}

}  // namespace

void FireImpact::Awake() {
    BasicImpact::Awake();
    if (world != nullptr && world->weaponsSettings != nullptr) {
        STARTLIFETIME = world->weaponsSettings->impactFireLifeTime;
        STARTDAMAGETIME = world->weaponsSettings->damageFireLifeTime;
    }
    damageTime = STARTDAMAGETIME;
    unitFactionAsset = LookUp(world, factionName);
}

void FireImpact::Update() {
    if (lifetime > 0.0f) {
        lifetime -= Time::deltaTime();
    }
    ActiveTimer();
    // Tested after ActiveTimer, so a fire that ends in this frame does not burn once more.
    if (isActive) {
        DamageTimer();
    }
}

void FireImpact::DamageTimer() {
    damageTime -= Time::deltaTime();
    if (damageTime <= 0.0f) {
        // The period restarts from full and the overshoot is dropped: with 0.5 s and frames of 0.2
        // s the timer goes 0.3, 0.1, -0.1, so the burn comes at 0.6 s.
        damageTime = STARTDAMAGETIME;
        MakeDamage(false);
    }
}

void FireImpact::SetActive() {
    active = true;
    isActive = true;
    activeTime = activeTimeCONST;
    lifetime = STARTLIFETIME;
    damageTime = STARTDAMAGETIME;
    if (ps != nullptr) {
        ps->Play();
    }
}

void FireImpact::SetUnActive() {
    BasicImpact::SetUnActive();
    active = false;
}

void FireImpact::SetSettings(float pDamage, int pDamageRadius, std::optional<BattleStats::Fighter> pCause) {
    damage = pDamage;
    cause = pCause;
    damageRadius = pDamageRadius;
    // Looked up again because factionName may have changed since Awake; the colours are then set
    // before SetActive plays the particles.
    unitFactionAsset = LookUp(world, factionName);
    SetFactionColorGradient();
    if (!isActive) {
        SetActive();
    }
    // A reused fire burns with the values it was just given, not with those of its last use.
    MakeDamage(false);
}

void FireImpact::SetFactionColorGradient() {
    // Without a faction the particles keep the colours they had.
    if (unitFactionAsset == nullptr) {
        return;
    }
    if (ps != nullptr) {
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.color = MinMaxGradient(unitFactionAsset->grad);
    }
}

bool FireImpact::JoinPool(ObjectsController& objects) {
    objects.alienFireImpactList.push_back(this);
    return true;
}

void FireImpact::LeavePool(ObjectsController& objects) {
    std::erase(objects.alienFireImpactList, this);
}

}  // namespace regolith
