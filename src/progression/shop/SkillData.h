#pragma once

#include <cstdint>

#include "persistence/ClassDescription.h"

namespace regolith {

// What one skill slot of the shop holds: the skill item shown on it.
struct SkillData {
    std::int32_t skillId = 0;
    std::int32_t spawnedSkill = 0;

    friend bool operator==(const SkillData&, const SkillData&) = default;
};

// Field ids are the slot file's format: never renumber or reuse one.
inline void DescribeClass(ClassDescription<SkillData>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &SkillData::skillId);
    c.SerializeAbleField(1, &SkillData::spawnedSkill);
}

}  // namespace regolith
