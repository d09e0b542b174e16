#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace regolith {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

// RGBA8 picture in main memory. Pixel (0, 0) is the lower-left corner; rows run upwards.
// Writes stay in memory until Apply(), which marks the texture for upload on the next draw.
class Texture2D {
public:
    // Sizes below 1 are taken as 1. New pixels are transparent black.
    Texture2D(int width, int height);

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the texture wrap or clamp by wrapMode.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    // Normalised coordinates, filtered by filterMode.
    Color GetPixelBilinear(float u, float v) const;

    // Row by row from the bottom.
    std::span<const Color32> GetPixels32() const { return pixels_; }
    // False (and nothing changes) when the count is not width * height.
    bool SetPixels32(std::span<const Color32> pixels);
    void Fill(Color32 color);
    // New size; the content becomes transparent black.
    void Reinitialize(int width, int height);

    void Apply() { ++version_; }
    // Changes with every Apply; the renderer uploads when it differs from what it uploaded.
    std::uint64_t version() const { return version_; }

private:
    int Index(int x, int y) const;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace regolith
