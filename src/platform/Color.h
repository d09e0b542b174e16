/*
 * Holds a float colour for calculation, a byte colour for storage, and the arithmetic on the float
 * one. FromColor and ToColor convert between them, and a byte value survives the round trip
 * through floats. The operators treat alpha like the other channels and clamp nothing, so a result
 * may leave [0, 1] until FromColor brings it back into range.
 */
#pragma once

#include <cstdint>

namespace regolith {

// Linear colour with float channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is fully transparent and equals clear(), while the constructor below sets
    // alpha to 1 when it is left out.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float pr, float pg, float pb, float pa = 1.0f) : r(pr), g(pg), b(pb), a(pa) {}
    // Compares the floats exactly, so colours reached by different arithmetic may be unequal
    // though they look the same.
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    // Transparent black.
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Channel-wise interpolation, t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so a gray keeps its level and pure red gives 0.299. Alpha is
    // ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// Colour with byte channels, as stored in textures.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    // Channels clamped to [0, 1] and rounded to the nearest byte.
    static Color32 FromColor(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color32 Lerp(Color32 a, Color32 b, float t);
};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Channel by channel, so multiplying by white() changes nothing and multiplying by black() keeps
// only alpha.
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
constexpr Color operator*(float s, Color a) {
    return a * s;
}
// Alpha is divided as well; s must not be zero.
constexpr Color operator/(Color a, float s) {
    return {a.r / s, a.g / s, a.b / s, a.a / s};
}

}  // namespace regolith
