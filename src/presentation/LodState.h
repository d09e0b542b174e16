#pragma once

#include <cstdint>
#include <optional>

namespace regolith {

enum class LodState : std::int32_t { lod0 = 0, lod1 = 1, lod2 = 2, lod3 = 3 };

// Limits of the zoom bands on the camera's local z, near to far.
struct LodBands {
    std::int32_t lod0_max_lod1_min = -13;
    std::int32_t lod1_max_lod2_min = -45;
    std::int32_t lod2_max_lod3_min = -75;
    std::int32_t lod3_max = -90;
};

// The band of a zoom level; none exactly at the nearest limit and beyond the farthest.
std::optional<LodState> LodForZoom(float zoomLevel, const LodBands& bands);

}  // namespace regolith
