/*
 * Tests the bands from near to far. The lower limits of lod1 to lod3 belong to their own band: by
 * default -45 is lod1 and -46 is lod2.
 */
#include "presentation/LodState.h"

namespace regolith {

std::optional<LodState> LodForZoom(float z, const LodBands& b) {
    if (z > float(b.lod0_max_lod1_min)) {
        return LodState::lod0;
    }
    if (z >= float(b.lod1_max_lod2_min) && z < float(b.lod0_max_lod1_min)) {
        return LodState::lod1;
    }
    if (z >= float(b.lod2_max_lod3_min) && z < float(b.lod1_max_lod2_min)) {
        return LodState::lod2;
    }
    if (z >= float(b.lod3_max) && z < float(b.lod2_max_lod3_min)) {
        return LodState::lod3;
    }
    return std::nullopt;
}

}  // namespace regolith
