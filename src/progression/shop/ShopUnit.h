#pragma once

#include <string>

#include "core/EnumsList.h"
#include "platform/Component.h"
#include "progression/shop/StuffCategoryButton.h"
#include "progression/shop/UnitData.h"

namespace regolith {

class BasicBody;
class BasicBoots;
class BasicEyes;
class BasicHat;
class BasicStuff;
class BasicWeapon;
class World;

// One unit slot of the shop: a figure of its side that wears the items of its slot file.
class ShopUnit : public Component {
public:
    World* world = nullptr;
    std::string filePath;
    std::int32_t slotId = 0;
    EnumsList::UnitSide unitSide = EnumsList::UnitSide::humans;
    float hp = 0.0f;
    float moveSpeed = 0.0f;
    float armor = 0.0f;
    BasicHat* spawnedHat = nullptr;
    BasicBody* spawnedBody = nullptr;
    BasicEyes* spawnedEye = nullptr;
    BasicBoots* spawnedBoots = nullptr;
    BasicWeapon* spawnedWeapon = nullptr;
    UnitData unitData;
    std::string pass;

    void Awake() override;

    // Reads the slot's file (a missing one becomes the slot's default look and is written at
    // once), takes the side's hit points and speed and dresses the figure.
    void MyStart();
    // Builds the worn items afresh from unitData; zombies go without eyes.
    void ActivateLook();
    // The figure wears the item of that kind; with `keep` the slot file remembers it.
    void Wear(StuffCategoryButton kind, std::int32_t id, bool keep);
    // The id worn of a kind.
    std::int32_t WornId(StuffCategoryButton kind) const;
    // The look a slot has before its file exists: slot 1 wears item 1 of every list, others item 0.
    static UnitData DefaultLook(std::int32_t slotId);
    void SaveData() const;

private:
    void TakeOff();
    BasicStuff* PutOn(StuffCategoryButton kind, std::int32_t id, class Transform& parent);
};

}  // namespace regolith
