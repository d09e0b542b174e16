/*
 * Resolves a side and a kind of item to the matching catalogue list, figure template or buy key.
 * ItemsOf and AllLists hand out references and pointers to the controller's own lists, so what
 * they return is valid only while the controller lives. The key functions are static and work from
 * the order of the keys alone. AllLists spells out that same order by hand, so the list order and
 * the key arithmetic have to change together.
 */
#include "progression/shop/ShopPrefubController.h"

namespace regolith {

namespace {

using Side = EnumsList::UnitSide;
using Key = EnumsList::StuffForBuyId;

}  // namespace

const std::vector<ShopItem>& ShopPrefubController::ItemsOf(Side side, StuffCategoryButton kind) const {
    // Skills are settled before the table, because they have one list and no columns by kind.
    if (side == Side::skills) {
        return skillsList;
    }
    // The side picks a row and the kind then picks one column. The rows below are filled by
    // position, and since all five pointers have the same type, a swapped pair would still compile
    // and show the wrong items.
    struct Row {
        const std::vector<ShopItem>* hats;
        const std::vector<ShopItem>* eyes;
        const std::vector<ShopItem>* bodies;
        const std::vector<ShopItem>* weapons;
        const std::vector<ShopItem>* boots;
    };
    Row row{};
    switch (side) {
        case Side::humans:
            row = {&humanHatsList, &humanEyesList, &humanBodiesList, &humanWeaponsList, &humanBootsList};
            break;
        case Side::aliens:
            row = {&alienHatsList, &alienEyesList, &alienBodiesList, &alienWeaponsList, &alienBootsList};
            break;
        case Side::zombies:
            row = {&zombieHatsList, &zombieEyesList, &zombieBodiesList, &zombieWeaponsList, &zombieBootsList};
            break;
        default:
            // A member stands for "no items" because the function returns a reference; a local
            // empty vector would be gone by the time the caller looked at it.
            return none_;
    }
    switch (kind) {
        case StuffCategoryButton::hats:
            return *row.hats;
        case StuffCategoryButton::eyes:
            return *row.eyes;
        case StuffCategoryButton::body:
            return *row.bodies;
        case StuffCategoryButton::weapons:
            return *row.weapons;
        case StuffCategoryButton::boots:
            return *row.boots;
    }
    return none_;
}

const Template* ShopPrefubController::FigureOf(Side side) const {
    switch (side) {
        case Side::humans:
            return humanUnitPrefub;
        case Side::aliens:
            return alienUnitPrefub;
        case Side::zombies:
            return zombieUnitPrefub;
        case Side::skills:
            return shopSkillPrefub;
        default:
            return nullptr;
    }
}

std::vector<const std::vector<ShopItem>*> ShopPrefubController::AllLists() const {
    // A list's position here is its buy key: alien bodies stand at index 4, which BuyKeyOf reaches
    // as 1 * 3 + 1.
    return {&humanHatsList,   &alienHatsList,    &zombieHatsList,   &humanBodiesList,
            &alienBodiesList, &zombieBodiesList, &humanEyesList,    &alienEyesList,
            &zombieEyesList,  &humanWeaponsList, &alienWeaponsList, &zombieWeaponsList,
            &humanBootsList,  &alienBootsList,   &zombieBootsList,  &skillsList};
}

Key ShopPrefubController::BuyKeyOf(Side side, StuffCategoryButton kind) {
    // Without this early return skills would fall into column 0 below and share the keys of the
    // humans.
    if (side == Side::skills) {
        return Key::skillsForBuyId;
    }
    // Keys run kind by kind (hats, bodies, eyes, weapons, boots), three sides each.
    int kindRow = 0;
    switch (kind) {
        case StuffCategoryButton::hats:
            kindRow = 0;
            break;
        case StuffCategoryButton::body:
            kindRow = 1;
            break;
        case StuffCategoryButton::eyes:
            kindRow = 2;
            break;
        case StuffCategoryButton::weapons:
            kindRow = 3;
            break;
        case StuffCategoryButton::boots:
            kindRow = 4;
            break;
    }
    // Zombie weapons give 3 * 3 + 2 = 11. A side that is neither aliens nor zombies takes column
    // 0, the humans' column.
    const int sideColumn = side == Side::aliens ? 1 : side == Side::zombies ? 2 : 0;
    return static_cast<Key>(kindRow * 3 + sideColumn);
}

Key ShopPrefubController::NewSlotKeyOf(Side side) {
    switch (side) {
        case Side::aliens:
            return Key::newAlienSlot;
        case Side::zombies:
            return Key::newZombieSlot;
        case Side::skills:
            return Key::newSkillsSlot;
        default:
            return Key::newHumanSlot;
    }
}

}  // namespace regolith
