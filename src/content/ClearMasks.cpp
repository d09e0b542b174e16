/*
 * Paints one square mask per map size in a byte buffer, first the discs around five points and
 * then the border band, and copies it into the red channel of a texture. Both passes write through
 * one helper that keeps the stronger value, so overlaps come out the same in whichever order they
 * are painted. The constructor makes the masks and the object goes on owning them; wiring hands
 * out raw pointers, which are good only while this object lives.
 */
#include "content/ClearMasks.h"

#include <algorithm>
#include <vector>

#include "map/MapController.h"

namespace regolith {

namespace {

// Stronger clearing wins where areas overlap: 255 over 175 over 126.
int Strength(std::uint8_t value) {
    switch (value) {
        case ClearMasks::kCore:
            return 3;
        case ClearMasks::kLightRing:
            return 2;
        case ClearMasks::kMiddleRing:
            return 1;
        default:
            return 0;
    }
}

// Cells run row by row, so (3, 2) in a 128 mask is cell 2 * 128 + 3 = 259. The caller keeps x and
// y inside the mask.
void Raise(std::vector<std::uint8_t>& reds, int size, int x, int y, std::uint8_t value) {
    std::uint8_t& cell =
        reds[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
    if (Strength(value) > Strength(cell)) {
        cell = value;
    }
}

}  // namespace

ClearMasks::ClearMasks() {
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        masks_[i] = MakeMask(kSizes[i]);
    }
}

std::unique_ptr<Texture2D> ClearMasks::MakeMask(int size) {
    std::vector<std::uint8_t> reds(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    // The flag positions' nodes: m/2 and m/4 steps, as the flag list places them.
    const int half = size / 2;
    // At size 128 the steps are 64 and 32, which puts the outer centres at 32 and 96.
    const int quarter = size / 4;
    const int centres[5][2] = {{half, half},
                               {quarter, quarter},
                               {quarter, half + quarter},
                               {half + quarter, half + quarter},
                               {half + quarter, quarter}};
    // Squared radii of 196, 324 and 484 spare a square root: offset (10, 10) gives 200, just past
    // the core and in the light ring.
    constexpr int kCore2 = kCoreRadius * kCoreRadius;
    constexpr int kLight2 = kLightRingRadius * kLightRingRadius;
    constexpr int kMiddle2 = kMiddleRingRadius * kMiddleRingRadius;
    for (const auto& centre : centres) {
        for (int dx = -kMiddleRingRadius; dx <= kMiddleRingRadius; ++dx) {
            for (int dy = -kMiddleRingRadius; dy <= kMiddleRingRadius; ++dy) {
                const int x = centre[0] + dx;
                const int y = centre[1] + dy;
                const int d2 = dx * dx + dy * dy;
                if (x < 0 || y < 0 || x >= size || y >= size || d2 > kMiddle2) {
                    continue;
                }
                Raise(reds, size, x, y, d2 <= kCore2 ? kCore : (d2 <= kLight2 ? kLightRing : kMiddleRing));
            }
        }
    }
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            // Distance to the nearest side, 0 on the outermost nodes: x = 120 of 128 gives 7,
            // still core.
            const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            if (edge < kBorderCleared) {
                Raise(reds, size, x, y, kCore);
            } else if (edge < kBorderLightRing) {
                Raise(reds, size, x, y, kLightRing);
            } else if (edge < kBorderMiddleRing) {
                Raise(reds, size, x, y, kMiddleRing);
            }
        }
    }
    auto mask = std::make_unique<Texture2D>(size, size);
    mask->name = "clearMap" + std::to_string(size);
    mask->filterMode = FilterMode::Point;
    std::vector<Color32> pixels(reds.size());
    for (std::size_t i = 0; i < reds.size(); ++i) {
        pixels[i] = Color32{reds[i], 0, 0, 255};
    }
    mask->SetPixels32(pixels);
    mask->Apply();
    return mask;
}

void ClearMasks::WireInto(MapController& mapController) const {
    // Paired with kSizes by index alone, so both lists keep the same order.
    Texture2D** slots[] = {&mapController.clearMap128, &mapController.clearMap192, &mapController.clearMap256,
                           &mapController.clearMap320, &mapController.clearMap384, &mapController.clearMap448,
                           &mapController.clearMap512};
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        *slots[i] = masks_[i].get();
    }
}

}  // namespace regolith
