#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class AudioSource;
class ObjectsController;
class ParticleSystem;
class World;

// A small hit effect: a puff where a bullet or a blow landed, with the body-impact sound.
class BulletImpact : public Component {
public:
    enum class ImpactType : std::int32_t {
        alienMeleeKickImpact = 0,
        alienPistolImpact = 1,
        alienRfleImpact = 2,
        alienBazookaImpact = 3,
        humanBazookaImpact = 4,
        humanMeleeKickImpact = 5,
        humanPistolImpact = 6,
        humanRifleImpact = 7,
        zombieMeleeImpact = 8,
        zombiePoisonImpact = 9,
        zombieSkorpionImpact = 10,
        zombieZmeyImpact = 11,
        zombieGigantBita = 12,
    };

    World* world = nullptr;
    AudioSource* source = nullptr;
    ParticleSystem* ps = nullptr;
    bool active = false;
    float lifetime = 0.0f;
    float STARTLIFETIME = 1.0f;
    ImpactType impactType = ImpactType::humanPistolImpact;

    void Awake() override;
    // Joins the pool of its type and plays.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetActive();
    void SetUnActive();
    void LifeTimer();
    void MakeUnitHitSound();

    // The registry list of a type; null for the two bazooka types, which join none.
    static std::vector<BulletImpact*>* PoolOf(ObjectsController& objects, ImpactType type);

private:
    bool inPool_ = false;
};

}  // namespace regolith
