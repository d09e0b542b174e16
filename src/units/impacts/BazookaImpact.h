#pragma once

#include <cstdint>
#include <vector>

#include "units/impacts/BasicImpact.h"

namespace regolith {

// The explosion of a rocket or a shell. It deals the damage and radius it is given with
// SetSettings, whether it was just made or taken from its pool.
class BazookaImpact : public BasicImpact {
public:
    enum class ImpactType : std::int32_t {
        alienBazookalImpact = 0,
        humanBazookalImpact = 1,
        mutantBulletExplodeImpact = 2,
    };

    bool active = false;
    float lifetime = 0.0f;
    float STARTLIFETIME = 2.0f;
    ImpactType impactType = ImpactType::humanBazookalImpact;

    void Update() override;
    // Busy and shown; the damage comes with its settings.
    void SetActive() override;
    void SetUnActive() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;

    // Stores the values, switches ground damage on and explodes with them.
    void SetSettings(float pDamage, int pDamageRadius, std::optional<BattleStats::Fighter> pCause);
    void MakeHumanBazookaExplodeSound();
    void MakeAlienBazookaExplodeSound();
    void MakeMutantExplodeBulletSound();

    static std::vector<BazookaImpact*>* PoolOf(ObjectsController& objects, ImpactType type);
};

}  // namespace regolith
