#pragma once

#include <cstdint>

namespace regolith {

// The kinds of item a unit figure wears, as the shop's stuff categories show them.
enum class StuffCategoryButton : std::int32_t {
    hats = 0,
    eyes = 1,
    body = 2,
    weapons = 3,
    boots = 4,
};

inline constexpr int kStuffCategoryCount = 5;

}  // namespace regolith
