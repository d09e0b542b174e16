#pragma once

#include "units/BasicStuff.h"

namespace regolith {

struct Sprite;

// A god skill as the shop shows it on a skill slot.
class SkillStuff : public BasicStuff {
public:
    const Sprite* itemIcon = nullptr;
};

}  // namespace regolith
