#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace regolith {

// Prices of the shop's packs, read like the other tuning tables; the scene may change them.
class PricesSettings : public Component {
public:
    // A new slot costs this many rubies and no energy, whatever newSlotPrice says.
    static constexpr std::int32_t kNewSlotRubies = 5;

    std::int32_t newSlotPrice = kNewSlotRubies;
    std::int32_t humanWallsEnerbyPrice = 400;
    std::int32_t alienWallsRubyPrice = 25;
    std::int32_t zombieWallsRubyPrice = 25;
    std::int32_t humansTurretRubyPrice = 30;
    std::int32_t zombiesTurretRubyPrice = 30;
    std::int32_t aliensTurretEnerbyPrice = 500;
};

}  // namespace regolith
