#include "content/TileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "map/TilesController.h"

namespace regolith {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 4;

struct Surface {
    const char* name;
    Color32 base;
    // Strength of the soft blotches and of the single-pixel grain.
    int blotch;
    int grain;
    // Small dark pits (pebbles, charred spots) and light specks (bubbles, dust) per tile.
    int pits;
    int specks;
};

// The minimap's colour of each surface, so the ground reads the same near and far and the plain
// ground meets the margin without a seam: sandy moon ground, charred greys, green slime.
constexpr Surface kSurfaces[] = {
    {"MoonGround", {233, 211, 183, 255}, 8, 4, 3, 2},
    {"LightMoonGround", {215, 182, 153, 255}, 8, 4, 2, 3},
    {"MiddleMoonGround", {192, 149, 118, 255}, 9, 5, 3, 1},
    {"GreenMoonGround", {20, 148, 68, 255}, 16, 6, 1, 5},
    {"LightExploded", {135, 135, 135, 255}, 14, 8, 5, 2},
    {"DarkExploded", {69, 69, 69, 255}, 14, 7, 5, 1},
};

// Deterministic, so the art is the same on every run and does not draw from the game's generators.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Unit(std::uint32_t h) {
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// Smooth noise over a 4 x 4 lattice that wraps around the tile. Lattice points on the tile's edges
// come from the surface's seed and inner points from the variant's, so every variant of a surface
// meets every other without a seam.
float Blotches(int x, int y, std::uint32_t surfaceSeed, std::uint32_t variantSeed) {
    constexpr int kCells = 4;
    const float fx = float(x) / float(TileArt::kTilePixels) * kCells;
    const float fy = float(y) / float(TileArt::kTilePixels) * kCells;
    const int x0 = int(fx), y0 = int(fy);
    const float tx = fx - float(x0), ty = fy - float(y0);
    const auto at = [=](int i, int j) {
        i %= kCells;
        j %= kCells;
        const std::uint32_t seed = i == 0 || j == 0 ? surfaceSeed : variantSeed;
        return Unit(Hash(seed, std::uint32_t(i), std::uint32_t(j))) * 2.0f - 1.0f;
    };
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

std::uint8_t Channel(int v) {
    return std::uint8_t(std::clamp(v, 0, 255));
}

void PaintSurfaceTile(Texture2D& atlas, int ox, int oy, const Surface& s, std::uint32_t surfaceSeed,
                      std::uint32_t seed) {
    for (int y = 0; y < TileArt::kTilePixels; ++y) {
        for (int x = 0; x < TileArt::kTilePixels; ++x) {
            const int shade =
                int(std::lround(Blotches(x, y, surfaceSeed, seed) * float(s.blotch))) +
                int(Hash(seed, std::uint32_t(x), std::uint32_t(y)) % std::uint32_t(2 * s.grain + 1)) -
                s.grain;
            atlas.SetPixel32(ox + x, oy + y,
                             Color32(Channel(s.base.r + shade), Channel(s.base.g + shade),
                                     Channel(s.base.b + shade), 255));
        }
    }
    // Pits are two pixels wide with a light rim below, specks single bright pixels.
    for (int i = 0; i < s.pits; ++i) {
        const int px = int(Hash(seed, 101, std::uint32_t(i)) % (TileArt::kTilePixels - 2));
        const int py = int(Hash(seed, 202, std::uint32_t(i)) % (TileArt::kTilePixels - 2)) + 1;
        for (int dx = 0; dx < 2; ++dx) {
            const Color32 c = atlas.GetPixel32(ox + px + dx, oy + py);
            atlas.SetPixel32(ox + px + dx, oy + py,
                             Color32(Channel(c.r - 28), Channel(c.g - 28), Channel(c.b - 28), 255));
            const Color32 r = atlas.GetPixel32(ox + px + dx, oy + py - 1);
            atlas.SetPixel32(ox + px + dx, oy + py - 1,
                             Color32(Channel(r.r + 14), Channel(r.g + 14), Channel(r.b + 14), 255));
        }
    }
    for (int i = 0; i < s.specks; ++i) {
        const int px = int(Hash(seed, 303, std::uint32_t(i)) % TileArt::kTilePixels);
        const int py = int(Hash(seed, 404, std::uint32_t(i)) % TileArt::kTilePixels);
        const Color32 c = atlas.GetPixel32(ox + px, oy + py);
        atlas.SetPixel32(ox + px, oy + py,
                         Color32(Channel(c.r + 24), Channel(c.g + 24), Channel(c.b + 24), 255));
    }
}

// A translucent marker with a darker frame, so neighbouring cells read as a grid.
void PaintMarker(Texture2D& atlas, int ox, int oy, Color32 fill) {
    for (int y = 0; y < TileArt::kTilePixels; ++y) {
        for (int x = 0; x < TileArt::kTilePixels; ++x) {
            const bool edge =
                x == 0 || y == 0 || x == TileArt::kTilePixels - 1 || y == TileArt::kTilePixels - 1;
            Color32 c = fill;
            c.a = edge ? std::uint8_t(std::min(255, fill.a * 2)) : fill.a;
            atlas.SetPixel32(ox + x, oy + y, c);
        }
    }
}

}  // namespace

TileArt::TileArt() : atlas_(std::make_unique<Texture2D>(kColumns * kTilePixels, kRows * kTilePixels)) {
    atlas_->name = "GroundTiles";
    // Crisp pixels, and no bleeding between neighbouring tiles of the atlas.
    atlas_->filterMode = FilterMode::Point;
    atlas_->wrapMode = TextureWrapMode::Clamp;
    constexpr int kSurfaceCount = int(std::size(kSurfaces));
    const int count = kSurfaceCount * kVariants + 2;
    sprites_.reserve(std::size_t(count));
    tiles_.reserve(std::size_t(count));
    const auto slot = [this](int index, const std::string& name) -> const Tile* {
        const int ox = (index % kColumns) * kTilePixels, oy = (index / kColumns) * kTilePixels;
        sprites_.push_back(Sprite::Create(*atlas_,
                                          {float(ox), float(oy), float(kTilePixels), float(kTilePixels)},
                                          {0.5f, 0.5f}, float(kTilePixels)));
        sprites_.back().name = name;
        tiles_.push_back(Tile{name, &sprites_.back(), Color::white()});
        return &tiles_.back();
    };
    std::vector<const Tile*>* lists[] = {&moonGround,      &lightMoonGround, &middleMoonGround,
                                         &greenMoonGround, &lightExploded,   &darkExploded};
    for (int s = 0; s < kSurfaceCount; ++s) {
        for (int v = 0; v < kVariants; ++v) {
            const int index = s * kVariants + v;
            PaintSurfaceTile(*atlas_, (index % kColumns) * kTilePixels, (index / kColumns) * kTilePixels,
                             kSurfaces[s], Hash(std::uint32_t(s), 0x5EA3u, 0x7E11u),
                             Hash(std::uint32_t(s), std::uint32_t(v), 0x7E11u));
            lists[s]->push_back(slot(index, std::string(kSurfaces[s].name) + std::to_string(v)));
        }
    }
    const int green = kSurfaceCount * kVariants, red = green + 1;
    PaintMarker(*atlas_, (green % kColumns) * kTilePixels, (green / kColumns) * kTilePixels,
                {40, 220, 60, 80});
    PaintMarker(*atlas_, (red % kColumns) * kTilePixels, (red / kColumns) * kTilePixels, {230, 40, 40, 80});
    greenTile = slot(green, "GreenMarker");
    redTile = slot(red, "RedMarker");
    atlas_->Apply();
}

void TileArt::WireInto(TilesController& tiles) const {
    tiles.moonGroundTilesList = moonGround;
    tiles.lightMoonGrounTilesList = lightMoonGround;
    tiles.middleMoonGroundTilesList = middleMoonGround;
    tiles.greenMoonGroundTilesList = greenMoonGround;
    tiles.lightExplodedTilesList = lightExploded;
    tiles.darkExplodedTilesList = darkExploded;
    tiles.greenTile = greenTile;
    tiles.redTile = redTile;
}

}  // namespace regolith
