/*
 * Stores pixels row by row and reads them singly or filtered. Pixel reads and writes go through
 * Index, which brings coordinates into range, so even an outside write lands on some pixel.
 * Changing pixels does not raise the version; the caller has to call Apply afterwards.
 */
#include "platform/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace regolith {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(std::size_t(width_) * std::size_t(height_)) {}

// The result is always a valid index, as both sides are at least 1. With width 4, x = -1 becomes 3
// when repeating (the remainder -1 plus 4) and 0 when clamping.
int Texture2D::Index(int x, int y) const {
    if (wrapMode == TextureWrapMode::Repeat) {
        x %= width_;
        y %= height_;
        if (x < 0) {
            x += width_;
        }
        if (y < 0) {
            y += height_;
        }
    } else {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
    }
    return y * width_ + x;
}

Color Texture2D::GetPixel(int x, int y) const {
    return pixels_[std::size_t(Index(x, y))].ToColor();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    return pixels_[std::size_t(Index(x, y))];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    pixels_[std::size_t(Index(x, y))] = Color32::FromColor(color);
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    pixels_[std::size_t(Index(x, y))] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Converting NaN or infinity to int is undefined, so such coordinates read the corner pixel.
    if (!std::isfinite(u) || !std::isfinite(v)) {
        return GetPixel(0, 0);
    }
    const float px = u * float(width_);
    const float py = v * float(height_);
    if (filterMode == FilterMode::Point) {
        return GetPixel(int(std::floor(px)), int(std::floor(py)));
    }
    // Sample centres sit at half pixels.
    const float fx = px - 0.5f;
    const float fy = py - 0.5f;
    // Floor, not truncation, keeps the weights in [0, 1) below zero too. With width 4, u = 0.5
    // gives fx = 1.5, so columns 1 and 2 mix equally; u = 0 gives -0.5, mixing columns -1 and 0.
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const float tx = fx - float(x0);
    const float ty = fy - float(y0);
    const Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // May reallocate, so spans taken earlier from GetPixels32 must not be used afterwards.
    pixels_.assign(std::size_t(width_) * std::size_t(height_), Color32{});
}

}  // namespace regolith
