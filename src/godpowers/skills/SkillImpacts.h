#pragma once

#include <vector>

#include "units/impacts/BasicImpact.h"

namespace regolith {

class GodSkillsSettings;
class Node;
class SoundLibrary;

// The explosions of the god skills and of a destroyed base. Each takes its damage and radius from
// the skill settings, plays its own sound and waits in its own pool between uses.

class RocketSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

class MeteorSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

// The widest blast: a 413-node dark disc round a 129-node light one.
class NukeSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    void MageGroundDamage() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

// Also the blast of a mine, from the same pool.
class DinamiteSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

class FitilBombSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

class LightingGodSkillImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

// Hurts nobody: throws the units around it outwards (a unit on the centre node to one of eight
// nodes around) and never scars the ground.
class PushRocketImpact : public BasicImpact {
public:
    static constexpr float kMoveTime = 0.1f;

    int pushForce = 0;
    int pushForceDiagonal = 0;
    std::vector<Node*> randomPosNodes;

    void Start() override;
    void SetActive() override;
    void TakeSettings() override;
    void MakeImpactSound() override;
    void MakeDamage(bool groundDamage) override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;

    // The eight landing nodes around (i, j) inside the map, in their fixed order; the one straight
    // down lies pushForceDiagonal away, not pushForce.
    void MakeRandomPosNodes();

private:
    std::vector<BasicUnit*> pushScratch_;
};

// Damage and radius are the template's own.
class SlurmMineImpact : public BasicImpact {
public:
    void MakeImpactSound() override;
    bool JoinPool(ObjectsController& objects) override;
    void LeavePool(ObjectsController& objects) override;
};

// Carried by the effect a falling base or turret leaves; not pooled. It blasts and scorches the
// ground around the ruin once, with the sound of a blast.
class BaseDestroyImpact : public BasicImpact {
public:
    void TakeSettings() override;
    void MakeImpactSound() override;
};

// Never made by the game itself: no damage, no radius.
class WaterImpact : public BasicImpact {
public:
    void TakeSettings() override;
};

}  // namespace regolith
