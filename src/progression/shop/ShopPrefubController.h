#pragma once

#include <cstdint>
#include <vector>

#include "core/EnumsList.h"
#include "platform/Component.h"
#include "progression/shop/StuffCategoryButton.h"

namespace regolith {

struct Sprite;
struct Template;

// One item of the shop's catalogue: what is built on a figure, the picture of its button and its
// price (energy or rubies; an item with neither is free to wear).
struct ShopItem {
    const Template* recipe = nullptr;
    const Sprite* icon = nullptr;
    std::int32_t cointsPrice = 0;
    std::int32_t rubiesPrice = 0;
};

// The shop's catalogue, wired by the scene: the figure and button templates and the item lists of
// every side. An item's id is its index in its list.
class ShopPrefubController : public Component {
public:
    const Template* humanUnitPrefub = nullptr;
    const Template* alienUnitPrefub = nullptr;
    const Template* zombieUnitPrefub = nullptr;
    const Template* shopSkillPrefub = nullptr;
    const Template* shopUnitButtonPrefub = nullptr;
    const Template* shopNewSlotButtonPrefub = nullptr;
    const Template* shopStuffButtonPrefub = nullptr;
    const Template* startGameButtonPrefub = nullptr;
    const Template* shopUnitCategoryButtonPrefub = nullptr;

    std::vector<ShopItem> humanHatsList, humanEyesList, humanBodiesList, humanBootsList, humanWeaponsList;
    std::vector<ShopItem> alienHatsList, alienEyesList, alienBodiesList, alienBootsList, alienWeaponsList;
    std::vector<ShopItem> zombieHatsList, zombieEyesList, zombieBodiesList, zombieBootsList,
        zombieWeaponsList;
    std::vector<ShopItem> skillsList;

    // The list of a side and kind; skills have one list whatever the kind. Empty for `other`.
    const std::vector<ShopItem>& ItemsOf(EnumsList::UnitSide side, StuffCategoryButton kind) const;
    // The figure template of a side, null for `other`.
    const Template* FigureOf(EnumsList::UnitSide side) const;
    // All 16 lists, in the order of the buy keys 0 to 15 (hats, bodies, eyes, weapons, boots of
    // humans, aliens, zombies in turn; then skills).
    std::vector<const std::vector<ShopItem>*> AllLists() const;

    // The buy key of an item of a side and kind.
    static EnumsList::StuffForBuyId BuyKeyOf(EnumsList::UnitSide side, StuffCategoryButton kind);
    // The buy key of a new slot of a side.
    static EnumsList::StuffForBuyId NewSlotKeyOf(EnumsList::UnitSide side);

private:
    std::vector<ShopItem> none_;
};

}  // namespace regolith
