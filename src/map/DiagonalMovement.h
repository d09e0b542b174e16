/*
 * Says when a path search may step to a diagonal neighbour.
 */
#pragma once

#include <cstdint>

namespace regolith {

enum class DiagonalMovement : std::int32_t {
    Always = 0,
    Never = 1,
    IfAtLeastOneWalkable = 2,
    OnlyWhenNoObstacles = 3,
};

}  // namespace regolith
