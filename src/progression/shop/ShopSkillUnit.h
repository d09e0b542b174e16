#pragma once

#include <string>

#include "core/EnumsList.h"
#include "platform/Component.h"
#include "progression/shop/SkillData.h"

namespace regolith {

class SkillStuff;
class World;

// One god-skill slot of the shop: a figure of the skill its slot file names.
class ShopSkillUnit : public Component {
public:
    using SkillData = regolith::SkillData;

    std::string pass;
    World* world = nullptr;
    std::string filePath;
    EnumsList::UnitSide unitSide = EnumsList::UnitSide::skills;
    std::int32_t slotId = 0;
    SkillData skillData;
    SkillStuff* spawnedSkill = nullptr;

    void Awake() override;

    // Reads the slot's file (a missing one becomes (1, 1) for slot 1, else (0, 0), written at
    // once) and builds the skill's figure.
    void MyStart();
    void ActivateLook();
    // The slot shows another skill; with `keep` the slot file remembers it.
    void Wear(std::int32_t id, bool keep);
    static SkillData DefaultLook(std::int32_t slotId);
    void SaveData() const;
};

}  // namespace regolith
