/*
 * Pins each member to a written-out number, so inserting one does not shift the rest.
 */
#pragma once

#include <cstdint>

namespace regolith {

// Holder of the side, weapon-kind and shop-item enumerations.
class EnumsList {
public:
    enum class UnitSide : std::int32_t {
        humans = 0,
        aliens = 1,
        zombies = 2,
        other = 3,
        skills = 4,
    };

    enum class UnitWeaponType : std::int32_t {
        melee = 0,
        range = 1,
        engeneer = 2,
        notUnit = 3,
    };

    // Ids 0 to 14 run in threes, human, alien, zombie, so an id is group times 3 plus side: alien
    // boots are 4 * 3 + 1 = 13. The pattern ends at 15; newSkillsSlot is 19, though
    // UnitSide::skills is 4.
    enum class StuffForBuyId : std::int32_t {
        humanHatForBuyId = 0,
        alienHatForBuyId = 1,
        zombieHatForBuyId = 2,
        humanBodyForBuyId = 3,
        alienBodyForBuyId = 4,
        zombieBodyForBuyId = 5,
        humanEyeForBuyId = 6,
        alienEyeForBuyId = 7,
        zombieEyeForBuyId = 8,
        humanWeaponForBuyId = 9,
        alienWeaponForBuyId = 10,
        zombieWeaponForBuyId = 11,
        humanBootsForBuyId = 12,
        alienBootsForBuyId = 13,
        zombieBootsForBuyId = 14,
        skillsForBuyId = 15,
        newHumanSlot = 16,
        newAlienSlot = 17,
        newZombieSlot = 18,
        newSkillsSlot = 19,
    };
};

}  // namespace regolith
