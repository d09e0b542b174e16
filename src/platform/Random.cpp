/*
 * Draws numbers, vectors and rotations from one generator state shared by the whole program. Every
 * draw advances that state, so after InitState the results depend on the order of all calls. The
 * circle and sphere methods retry until a point fits, so they use a varying number of draws.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

#include "platform/Mathf.h"
#include "platform/RandomBits.h"
#include "platform/RandomSeed.h"

namespace regolith {

namespace {

struct EngineGenerator {
    std::uint64_t s[2] = {0, 0};
    bool seeded = false;
};

EngineGenerator& Gen() {
    static EngineGenerator g;
    if (!g.seeded) {
        // First use without --seed: from the operating system.
        std::random_device device;
        RandomBits::Seed(g.s, (std::uint64_t(device()) << 32) ^ device());
        g.seeded = true;
    }
    return g;
}

// [0, 1] with both ends reachable: 24 random bits over 2^24 - 1.
float Unit() {
    return float(RandomBits::Next(Gen().s) >> 40) / float((1u << 24) - 1u);
}

// [-1, 1).
float Signed() {
    // Dividing 24 bits by 2^23 gives [0, 2) before the shift: raw 0 becomes -1 and raw 2^23
    // becomes 0.
    return float(RandomBits::Next(Gen().s) >> 40) / float(1u << 23) - 1.0f;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    // Going through Gen() sets the seeded flag first; otherwise the first draw would replace this
    // seed with a system one.
    EngineGenerator& g = Gen();
    RandomBits::Seed(g.s, seed);
}

float Random::value() {
    return Unit();
}

float Random::Range(float a, float b) {
    const float u = Unit();
    // Returns b itself, since a + (b - a) can miss it by rounding.
    if (u >= 1.0f) {
        return b;
    }
    return a + (b - a) * u;
}

int Random::Range(int a, int b) {
    // Equal bounds use no draw and keep a zero span away from Below.
    if (a == b) {
        return a;
    }
    // The span is taken in 64 bits because it can exceed int: -2000000000 to 2000000000 spans
    // 4000000000. Reversed bounds count down from a, so (5, 2) passes a span of 3.
    if (a < b) {
        return int(std::int64_t(a) +
                   std::int64_t(RandomBits::Below(Gen().s, std::uint64_t(std::int64_t(b) - a))));
    }
    return int(std::int64_t(a) -
               std::int64_t(RandomBits::Below(Gen().s, std::uint64_t(std::int64_t(a) - b))));
}

// Rejecting points outside the circle keeps the spread even; about 79% of tries succeed.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Signed(), Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float m = p.magnitude();
        // Very short vectors are redrawn, as dividing by a length near zero would magnify rounding
        // or fail.
        if (m > 1e-3f) {
            return p / m;
        }
    }
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniforms.
    const float u1 = Unit(), u2 = Unit() * 2.0f * Mathf::PI, u3 = Unit() * 2.0f * Mathf::PI;
    // The squares of a and b sum to 1, so the quaternion has unit length before Normalize, apart
    // from rounding.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace regolith
