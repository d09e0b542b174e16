#pragma once

#include <cstdint>

#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

// The engine's random generator: one process-wide stream.
class Random {
public:
    // Uniform in [a, b], both ends included (also when b < a).
    static float Range(float a, float b);
    // Uniform in [a, b), upper end excluded; a when a == b; for b < a, in (b, a].
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform over the disc of radius 1.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static void InitState(std::uint64_t seed);
};

}  // namespace regolith
