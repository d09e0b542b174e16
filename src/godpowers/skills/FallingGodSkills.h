#pragma once

#include "godpowers/skills/BasicGodSkill.h"

namespace regolith {

// The five skills that fall from the sky (and the water rocket, which the finger never drops).

class RocketGodSkill : public FallingGodSkill {
public:
    void MakeImpact() override;

protected:
    void PlayStartSound() override;
};

class MeteorGodSkill : public FallingGodSkill {
public:
    void MakeImpact() override;

protected:
    void PlayStartSound() override;
};

class NukeGodSkill : public FallingGodSkill {
public:
    void MakeImpact() override;

protected:
    void PlayStartSound() override;
};

class PushRocketSkill : public FallingGodSkill {
public:
    void MakeImpact() override;

protected:
    void PlayStartSound() override;
};

// Bursts into a slime-mine blast and covers the ground around with slime, without scorching it.
class SlurmBomb : public FallingGodSkill {
public:
    void MakeImpact() override;

protected:
    void PlayStartSound() override;
};

// Lands without any blast.
class WaterRocketGodSkill : public FallingGodSkill {};

}  // namespace regolith
