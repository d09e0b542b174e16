/*
 * Holds plain tuning numbers with no logic: each effect has a damage value and a radius counted in
 * whole nodes, kept side by side so that one effect can be adjusted without touching the others.
 */
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace regolith {

// Damage and blast radius (in nodes) of every god skill and of a destroyed base.
class GodSkillsSettings : public Component {
public:
    float baseDestroyDamage = 15.0f;
    std::int32_t baseDestroyDamageRadius = 3;
    float rocketGodSkillDamage = 50.0f;
    std::int32_t rocketGodSkillDamageRadius = 5;
    float meteorSkillDamage = 25.0f;
    std::int32_t meteorSkillDamageRadius = 5;
    float dinamiteSkillDamage = 30.0f;
    std::int32_t dinamiteSkillDamageRadius = 5;
    float lightingSkillDamage = 30.0f;
    std::int32_t lightingSkillDamageRadius = 5;
    float waterRocketGodSkillDamage = 25.0f;
    std::int32_t waterRocketGodSkillDamageRadius = 3;
    float nukeGodSkillDamage = 300.0f;
    std::int32_t nukeGodSkillDamageRadius = 10;
    float fitilbombSkillDamage = 35.0f;
    std::int32_t fitilbombSkillDamageRadius = 5;
    // Zero damage still comes with a radius of 5, so the two values must be read separately.
    float pushRocketGodSkillDamage = 0.0f;
    std::int32_t pushRocketGodSkillDamageRadius = 5;
};

}  // namespace regolith
