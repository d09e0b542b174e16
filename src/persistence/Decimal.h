#pragma once

#include <cstdint>

namespace regolith {

// A 128-bit decimal as four 32-bit words: the 96-bit magnitude low, middle, high, then the flags
// word (scale in bits 16-23, sign in bit 31). Only carried, never computed with.
struct Decimal {
    std::int32_t lo = 0;
    std::int32_t mid = 0;
    std::int32_t hi = 0;
    std::int32_t flags = 0;

    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace regolith
