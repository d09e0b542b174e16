/*
 * Blends both colour types and converts float channels to bytes, clamping before the cast so that
 * a channel cannot wrap around.
 */
#include "platform/Color.h"

#include <cmath>

#include "platform/Mathf.h"

namespace regolith {

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {

// 0.5 becomes 127.5 and rounds to 128; an input of 1.2 is clamped first and ends at 255.
std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

Color32 Color32::FromColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    t = Mathf::Clamp01(t);
    // The subtraction is done in int, so y may be below x: 200 to 100 at t 0.25 gives 175.
    auto mix = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace regolith
