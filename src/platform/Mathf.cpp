/*
 * Implements the longer scalar helpers: interpolation, stepping towards a target, wrapping and
 * gradient noise. The angle functions rest on DeltaAngle, which rests on Repeat, so a change to
 * the wrapping reaches all of them. The noise hashes the corners of a unit cell through a fixed
 * table and blends their gradients, with no state between calls.
 */
#include "platform/Mathf.h"

#include <array>
#include <cstdint>

namespace regolith {

float Mathf::InverseLerp(float a, float b, float v) {
    if (a == b) {
        return 0.0f;
    }
    // Also works for a descending range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((v - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    // Takes the short way round and does not wrap the result: 350 to 10 at t = 0.5 gives 360, not
    // 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and rounding drift. A negative maxDelta fails
    // this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Steps towards the equivalent angle nearest to current: from 350 to 10 with maxDelta 5 the
    // goal is 370 and the result 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude; the tiny second term keeps it above
    // zero, so that 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) {
        return 0.0f;
    }
    // floor rather than truncation makes negative input wrap upwards: -30 with length 360 gives
    // -30 + 360 = 330.
    const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // Rounding can land exactly on length; the result must stay below it.
    return r == length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
    // One full swing is twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Exactly 180 stays positive; 190 becomes -170.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

namespace {

// Ken Perlin's permutation of 0..255.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask keeps sums such as a hash plus yi + 1 inside the table, and makes cell 255 join up with
// cell 0.
inline int Perm(int i) {
    return kPermutation[std::size_t(i & 255)];
}

// Quintic ease from 0 to 1 whose first and second derivatives vanish at both ends, so neighbouring
// cells meet without a crease.
inline float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight gradient directions of unit length.
inline float Grad(int hash, float x, float y) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return (x + y) * d;
        case 5:
            return (-x + y) * d;
        case 6:
            return (x - y) * d;
        default:
            return (-x - y) * d;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask also wraps negative cells: x = -0.25 lies in cell -1, which becomes 255, with xf =
    // 0.75.
    const int xi = int(fx) & 255;
    const int yi = int(fy) & 255;
    const float xf = x - fx;
    const float yf = y - fy;
    const float u = Fade(xf);
    const float v = Fade(yf);

    const int aa = Perm(Perm(xi) + yi);
    const int ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi);
    const int bb = Perm(Perm(xi + 1) + yi + 1);

    // Each corner's gradient is applied to the offset from that corner, hence the - 1.0f on the
    // far sides. At whole coordinates the offset and both weights are zero, so the noise there is
    // 0.5.
    const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    const float n = LerpUnclamped(x1, x2, v);
    // With unit gradients the 2D value stays within +-sqrt(2)/2; scale that onto [0, 1].
    return Clamp01(0.5f + n * 0.70710678f);
}

}  // namespace regolith
