#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/BasicObject.h"
#include "core/Enums.h"

namespace regolith {

class AudioSource;
class GameObject;
class Node;
class Rigidbody;

// Base of every god skill: its kind, its own audio source and the work lists of the slime spread.
class BasicGodSkill : public BasicObject {
public:
    using GodSkillName = regolith::GodSkillName;

    GodSkillName godSkillName = GodSkillName::none;
    AudioSource* source = nullptr;
    std::unordered_set<Node*> checked_hashset;
    std::vector<Node*> nNodes;
    std::vector<Node*> nextWaveListFlags;
    std::vector<Node*> currentWaveListFlags;

    void Awake() override;

    // Paints slime over the disc around the skill (waves of the circle walk, distance below 2).
    void ExplodeSlurm();

protected:
    // The node under the skill (truncated x and z), or null off the map.
    Node* NodeUnder() const;
};

// Dropped from above: falls straight down and turns into its impact just above the ground.
class FallingGodSkill : public BasicGodSkill {
public:
    static constexpr float kImpactHeight = 0.7f;
    static constexpr float kSmokeLinger = 5.0f;

    Rigidbody* rb = nullptr;
    std::int32_t speed = 10;
    // Trail left behind for a while after the landing; optional.
    GameObject* smoke = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void ChangeImpact();
    virtual void MakeImpact();

protected:
    virtual void PlayStartSound() {}
};

// Lies on a node, keeping it free of items, until its fuse has run out.
class FloorGodSkill : public BasicGodSkill {
public:
    bool fireUp = false;
    float timeForExplode = 0.0f;
    Node* objectNode = nullptr;

    void Start() override;
    void Update() override;

    void SetFireUp() { fireUp = true; }
    // Sets the skill off; nothing once it has gone off.
    virtual void Explode();
    // Removed by the erase tool, without a blast.
    virtual void EraseObject() {}
    // Frees the node, but only the link that is this skill's own.
    virtual void NodeThingsAfterDie();

protected:
    // The fuse: counts down while armed and sets the skill off at its end.
    virtual void FuseStep();
    // Takes the node when it holds no other floor skill; true if it took it.
    bool ClaimNode();
    // What the kind does after the common start.
    virtual void KindStart() {}
};

// A floor skill that also looks for units stepping close, every 0.6 s.
class BasicMine : public FloorGodSkill {
public:
    static constexpr float TIMEFOREXPLODECONST = 0.6f;
    static constexpr float kTriggerDistance = 1.5f;

    float timeForExplodeCheck = TIMEFOREXPLODECONST;

    void Update() override;
    virtual void MineExplodeCheck();

protected:
    // Whether a unit near enough sets this mine off.
    virtual bool Triggers(const class BasicUnit& unit) const;
};

}  // namespace regolith
