#pragma once

#include "godpowers/skills/BasicGodSkill.h"

namespace regolith {

// The skills that lie on a node until something sets them off.

// Waits unarmed until a blast reaches its node, then goes off after a short fuse. Saved with the
// world.
class DinamiteGodSkill : public FloorGodSkill {
public:
    static constexpr float kFuseMin = 0.1f;
    static constexpr float kFuseMax = 0.3f;

    void Explode() override;
    void EraseObject() override;
    void OnDestroy() override;

protected:
    void KindStart() override;
};

// Lit when laid; blows up after its own fuse.
class FitilBomb : public FloorGodSkill {
public:
    static constexpr float kFuseMin = 0.5f;
    static constexpr float kFuseMax = 1.5f;

    void Explode() override;

protected:
    void KindStart() override;
};

// Strikes at once, on the ground under the point where it appears.
class LightingGodSkill : public FloorGodSkill {
public:
    static constexpr float kLinger = 0.1f;

    void Explode() override;

protected:
    void KindStart() override;
};

// Goes off when a unit steps near, or when a blast arms it. Saved with the world.
class MineGodSkill : public BasicMine {
public:
    void Explode() override;
    void EraseObject() override;
    void OnDestroy() override;

protected:
    void KindStart() override;
};

// Like the mine, but mutants walk over it; it bursts into slime.
class SlurmMine : public BasicMine {
public:
    void Explode() override;
    void EraseObject() override;
    void OnDestroy() override;

protected:
    void KindStart() override;
    bool Triggers(const BasicUnit& unit) const override;
};

}  // namespace regolith
