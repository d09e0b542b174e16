/*
 * Loads one skill slot from its file and keeps the figure on show in line with the record. MyStart
 * reads the record or falls back to a default, then has ActivateLook build the figure; Wear
 * changes the ids and goes through the same rebuild. Awake has to run before MyStart, because the
 * catalogue is reached through the world pointer it stores.
 */
#include "progression/shop/ShopSkillUnit.h"

#include "core/World.h"
#include "persistence/SerializerSettings.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopSlotFile.h"
#include "progression/shop/SkillStuff.h"

namespace regolith {

void ShopSkillUnit::Awake() {
    world = World::instance;
}

SkillData ShopSkillUnit::DefaultLook(std::int32_t slotId) {
    const std::int32_t id = slotId == 1 ? 1 : 0;
    return SkillData{id, id};
}

void ShopSkillUnit::MyStart() {
    pass = SerializerSettings::Password();
    filePath = ShopSlotFile::PathOf(unitSide, slotId);
    const DataFileReader::Result read = ShopSlotFile::Read(filePath, skillData);
    if (!read.ok()) {
        skillData = DefaultLook(slotId);
        // The default replaces the file only where the reader permits it; otherwise it lives in
        // memory and the file is left alone.
        if (read.mayWrite()) {
            SaveData();
        }
    }
    ActivateLook();
}

void ShopSkillUnit::SaveData() const {
    ShopSlotFile::Write(filePath, skillData);
}

void ShopSkillUnit::ActivateLook() {
    if (spawnedSkill != nullptr) {
        spawnedSkill->gameObject().SetActive(false);
        scene().Destroy(spawnedSkill->gameObject());
        spawnedSkill = nullptr;
    }
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    // An empty list has to leave here: Mend would turn the id into 0, and even index 0 does not
    // exist.
    if (catalogue == nullptr || catalogue->skillsList.empty()) {
        return;
    }
    // Mending comes before the indexing: with 3 skills, a stored id of 5 becomes 0 instead of
    // reading past the end.
    ShopSlotFile::Mend(skillData, catalogue->skillsList.size());
    const ShopItem& item = catalogue->skillsList[static_cast<std::size_t>(skillData.spawnedSkill)];
    if (item.recipe != nullptr) {
        spawnedSkill = scene().Instantiate(*item.recipe, &transform()).GetComponent<SkillStuff>();
    }
}

void ShopSkillUnit::Wear(std::int32_t id, bool keep) {
    skillData.skillId = id;
    skillData.spawnedSkill = id;
    ActivateLook();
    // Saving after the rebuild means that an id mended by ActivateLook is what reaches the file.
    if (keep) {
        SaveData();
    }
}

}  // namespace regolith
