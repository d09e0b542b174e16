#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Texture2D.h"

namespace regolith {

class MapController;

// The clearing masks of new maps, one per map size: round flat places at the five start-flag
// positions (a 255 core, then a 175 ring and a 126 ring that ease the relief back in) and the
// border band cleared flat. Only the red channel is read.
class ClearMasks : public Component {
public:
    static constexpr std::array<int, 7> kSizes{128, 192, 256, 320, 384, 448, 512};
    // Node radii of the core and the outer edges of the two rings.
    static constexpr int kCoreRadius = 14;
    static constexpr int kLightRingRadius = 18;
    static constexpr int kMiddleRingRadius = 22;
    // The border band plus the dashed line and a node to spare.
    static constexpr int kBorderCleared = 8;
    static constexpr int kBorderLightRing = 10;
    static constexpr int kBorderMiddleRing = 12;

    static constexpr std::uint8_t kCore = 255;
    static constexpr std::uint8_t kLightRing = 175;
    static constexpr std::uint8_t kMiddleRing = 126;

    ClearMasks();

    // The mask of one of kSizes.
    static std::unique_ptr<Texture2D> MakeMask(int size);
    const Texture2D* mask(std::size_t index) const { return masks_[index].get(); }
    void WireInto(MapController& mapController) const;

private:
    std::array<std::unique_ptr<Texture2D>, kSizes.size()> masks_;
};

}  // namespace regolith
