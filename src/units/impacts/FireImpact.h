#pragma once

#include <vector>

#include "units/impacts/BasicImpact.h"

namespace regolith {

class Faction;

// Burning ground of the alien blaster: hurts every unit of any side inside its radius again and
// again until its active time ends.
class FireImpact : public BasicImpact {
public:
    Faction* unitFactionAsset = nullptr;
    bool active = false;
    float lifetime = 0.0f;
    float damageTime = 0.0f;
    float STARTLIFETIME = 3.1f;
    float STARTDAMAGETIME = 0.5f;

    void Awake() override;
    void Update() override;
    // Burning; the first burn comes with its settings.
    void SetActive() override;
    void SetUnActive() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;

    // Stores the values, takes the faction's colours and burns once at once.
    void SetSettings(float pDamage, int pDamageRadius, std::optional<BattleStats::Fighter> pCause);
    void DamageTimer();
    void SetFactionColorGradient();
};

}  // namespace regolith
