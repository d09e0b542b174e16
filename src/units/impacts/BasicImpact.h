#pragma once

#include <optional>
#include <vector>

#include "core/BasicObject.h"
#include "presentation/BattleStats.h"

namespace regolith {

class AudioSource;
class BasicUnit;
class Node;
class ObjectsController;
class ParticleSystem;
struct Template;

// Base of every pooled explosion: at its activation it damages the living units of any side within
// its radius (its chunk and the neighbouring chunks), the map objects in the square of nodes around
// it, and may scorch the ground; it stays busy for its active time, then waits in its pool.
class BasicImpact : public BasicObject {
public:
    int damageRadius = 0;
    float damage = 0.0f;
    bool withGroundDamage = false;
    bool isActive = false;
    // The fighter whose shot or death set it off, credited with its damage in the statistics; the
    // damage itself has no attacker to answer.
    std::optional<BattleStats::Fighter> cause;
    float activeTime = 3.0f;
    float activeTimeCONST = 3.0f;
    ParticleSystem* ps = nullptr;
    AudioSource* source = nullptr;
    // The flash, ring and smoke made at each activation, for the blasts that have them.
    const Template* blastFx = nullptr;
    // Scratch list of the nodes to scorch.
    std::vector<Node*> paintNodes;

    void Awake() override;
    // Takes its settings, activates and joins its pool.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void MakeImpactSound() {}
    virtual void TakeSettings() {}
    virtual void MakeDamage(bool groundDamage);
    virtual void MageGroundDamage();

    // Busy from here until its active time runs out; plays, sounds and deals its damage.
    virtual void SetActive();
    virtual void SetUnActive();
    void SetGroundDamage() { withGroundDamage = true; }
    // Joins the registry list of its kind at its start (false for impacts outside any pool) and
    // leaves it when destroyed.
    virtual bool JoinPool(ObjectsController& /*objects*/) { return false; }
    virtual void LeavePool(ObjectsController& /*objects*/) {}

    // The node under the impact (truncated x and z), or null off the map.
    Node* ImpactNode() const;

protected:
    // Counts the active time down; at its end the impact is free again.
    void ActiveTimer();
    // Damage to the units around and the objects in the square, without ground marks.
    void DamageUnits();
    void ObjectDamageAndMove();
    // Scorches dark and light discs of the given wave sizes around the impact's node.
    void ScorchDiscs(int darkWaves, float darkDist, int lightWaves, float lightDist);

private:
    // Copy of the units to hit, so that deaths during the pass cannot disturb the chunk lists.
    std::vector<BasicUnit*> unitsScratch_;
    bool inPool_ = false;
};

}  // namespace regolith
