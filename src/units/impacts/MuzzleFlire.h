/*
 * Declares a reusable muzzle flash whose type decides which registry list it waits in and whose
 * active flag tells whether it is in use.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class ObjectsController;
class ParticleSystem;
class World;

// The flash at a muzzle when a weapon fires.
class MuzzleFlire : public Component {
public:
    // Each value has its own case in PoolOf; a new one needs a case there too, or its flashes join
    // no list.
    enum class FlireType : std::int32_t {
        alienLaserMuzzleFlire = 0,
        zombiePoisonMuzzleFlire = 1,
        zombieZmeyMuzzleFlire = 2,
        humanPistolRifleFireMuzzleFlire = 3,
        humanBazookaFireMuzzleFlire = 4,
        mutantTankMuzzleFlire = 5,
    };

    World* world = nullptr;
    bool active = false;
    ParticleSystem* ps = nullptr;
    float lifetime = 0.0f;
    // Full life in seconds, copied into lifetime at each activation.
    float STARTLIFETIME = 1.0f;
    FlireType flireType = FlireType::humanPistolRifleFireMuzzleFlire;

    void Awake() override;
    // Joins the pool of its type and plays.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetActive();
    void SetUnActive();
    void LifeTimer();

    static std::vector<MuzzleFlire*>* PoolOf(ObjectsController& objects, FlireType type);

private:
    bool inPool_ = false;
};

}  // namespace regolith
