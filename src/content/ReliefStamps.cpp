/*
 * Computes grey height stamps pixel by pixel on construction and lends them to the map controller.
 * Crater and Ridge take the same route: a bell-shaped profile from Bump, varied by Roughness,
 * written through Put and applied at the end. The component owns the textures and WireInto passes
 * on bare pointers, so it has to outlive their use.
 */
#include "content/ReliefStamps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "map/MapController.h"

namespace regolith {

namespace {

// A fixed roughness in [-1, 1] per pixel, so rims and crests are not perfectly smooth.
float Roughness(int x, int y, int salt) {
    // Unsigned arithmetic wraps on overflow, which the hash depends on. The low 16 bits are then
    // scaled, 0 to -1 and 65535 to 1. No state is kept, so a pixel and salt give the same value on
    // each run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

// A bell curve: 1 at the centre, about 0.37 one width away and about 0.02 two widths away.
float Bump(float d, float centre, float width) {
    const float t = (d - centre) / width;
    return std::exp(-t * t);
}

std::unique_ptr<Texture2D> NewStamp(int size, const char* name) {
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->name = name;
    texture->filterMode = FilterMode::Point;
    return texture;
}

// Clamps and rounds to a byte, so 0.35 becomes 89. Heights that round to 0 leave the pixel
// untouched.
void Put(Texture2D& texture, int x, int y, float height) {
    const auto red = static_cast<std::uint8_t>(std::clamp(height, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (red > 0) {
        texture.SetPixel32(x, y, Color32{red, red, red, 255});
    }
}

// Rim at 80 % of the radius, lower towards the bowl than outwards (ejecta slope).
std::unique_ptr<Texture2D> Crater(int size, float rim, bool centralPeak, int salt) {
    auto texture = NewStamp(size, "crater");
    // Stops short of the border: a stamp of 20 has its centre at 9.5 and a radius of 9, so the
    // outermost columns fall outside.
    const float radius = 0.5f * static_cast<float>(size) - 1.0f;
    const float centre = 0.5f * static_cast<float>(size - 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d >= 1.0f) {
                continue;
            }
            // The narrower width makes the inner flank steeper: 0.1 inside the rim the bump is
            // about 0.21, 0.1 outside it about 0.60.
            const float width = d < 0.8f ? 0.08f : 0.14f;
            float height = rim * Bump(d, 0.8f, width) * (1.0f + 0.25f * Roughness(x, y, salt));
            if (centralPeak) {
                height += 0.6f * rim * Bump(d, 0.0f, 0.12f);
            }
            // Fade to nothing at the edge of the square.
            height *= std::min(1.0f, (1.0f - d) * 8.0f);
            Put(*texture, x, y, height);
        }
    }
    texture->Apply();
    return texture;
}

// A band along x through the middle, tapering at both ends; the map generation turns it.
std::unique_ptr<Texture2D> Ridge(int size, float crest, float halfWidth, int salt) {
    auto texture = NewStamp(size, "ridge");
    const float centre = 0.5f * static_cast<float>(size - 1);
    const float halfLength = 0.45f * static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float along = (static_cast<float>(x) - centre) / halfLength;
            if (std::abs(along) >= 1.0f) {
                continue;
            }
            // A gentle bend so ridges do not look ruled.
            const float axis =
                centre + 0.15f * halfLength * std::sin(along * 2.2f + static_cast<float>(salt));
            const float across = (static_cast<float>(y) - axis) / halfWidth;
            // A parabola: full height in the middle, 0.75 halfway to an end and 0 at the end.
            const float taper = 1.0f - along * along;
            const float height =
                crest * taper * Bump(across, 0.0f, 1.0f) * (1.0f + 0.2f * Roughness(x, y, salt));
            Put(*texture, x, y, height);
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

ReliefStamps::ReliefStamps() {
    // The last argument salts the roughness, and for ridges it also shifts the phase of the bend,
    // so different values keep the stamps from looking alike.
    stamps_.push_back(Crater(20, 0.35f, false, 1));
    stamps_.push_back(Crater(28, 0.4f, false, 2));
    stamps_.push_back(Crater(40, 0.45f, true, 3));
    stamps_.push_back(Crater(56, 0.45f, true, 4));
    stamps_.push_back(Ridge(36, 0.4f, 3.0f, 5));
    stamps_.push_back(Ridge(48, 0.45f, 4.0f, 6));
    stamps_.push_back(Ridge(64, 0.35f, 5.0f, 7));
    // Big ones, so that large maps keep a few landmarks.
    stamps_.push_back(Crater(84, 0.5f, true, 8));
    stamps_.push_back(Ridge(100, 0.45f, 6.0f, 9));
}

void ReliefStamps::WireInto(MapController& mapController) const {
    // Cleared first, so that wiring again replaces the list instead of doubling it.
    mapController.specialMapItems.clear();
    for (const auto& stamp : stamps_) {
        mapController.specialMapItems.push_back(stamp.get());
    }
}

}  // namespace regolith
