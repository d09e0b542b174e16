#pragma once

#include <optional>
#include <vector>

#include "godpowers/skills/BasicGodSkill.h"
#include "platform/Vector.h"
#include "units/impacts/BasicImpact.h"

namespace regolith {

class Rigidbody;

// The blast of a thrown mini bomb: a small radius, and a 3 x 3 patch of dark scorched ground.
class MiniMutantBombImact : public BasicImpact {
public:
    static constexpr int kDamageRadius = 3;
    static constexpr float kDamage = 10.0f;

    void TakeSettings() override;
    void MakeImpactSound() override;
    void MageGroundDamage() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

// The mutant bomb thrower's bomb, a floor skill: thrown, it lies where it lands, lit from the start,
// and blows up 3 s after it was thrown. Its node takes no building while it lies there.
class MiniMutantBomb : public FloorGodSkill {
public:
    static constexpr float kFuse = 3.0f;

    Rigidbody* rb = nullptr;
    // The thrower, credited with the blast.
    std::optional<BattleStats::Fighter> cause;

    void Awake() override;

    void SetDirection(Vector3 dir, float pSpeed);
    // The blast where the bomb lies; nothing once it has gone off.
    void Explode() override;

protected:
    void KindStart() override;
};

}  // namespace regolith
