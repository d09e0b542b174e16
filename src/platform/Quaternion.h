#pragma once

namespace regolith {

// Rotation as a unit quaternion; the identity is (0, 0, 0, 1).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace regolith
