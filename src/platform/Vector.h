/*
 * Defines the small value types for positions, directions and grid cells, with their arithmetic
 * and hashes. Simple operations are inline, many of them constexpr; the ones that need guards or
 * several steps are only declared here. The types hold no shared state: the static functions
 * return new values, and only Normalize and the compound operators change a vector in place. The
 * integer types convert to float vectors only on request, and their hashes let them serve as keys
 * in unordered containers.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

namespace regolith {

// Plain vector values of a left-handed, y-up world: x right, y up, z forward.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}
    // Compares components exactly, without tolerance, so results that differ by rounding are
    // unequal. A NaN component makes a vector unequal even to itself.
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Cheaper than magnitude() because it takes no root, and enough for comparing lengths when the
    // limit is squared too. Components around 1e20 already overflow the float square to infinity.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector too short to have a direction normalises to zero.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Leaves t unlimited, unlike Lerp, so it extrapolates: from (0, 0) to (10, 0), t = 1.5 gives
    // (15, 0).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    // Steps by at most maxDistanceDelta and lands exactly on the target: from (0, 0) to (10, 0)
    // with 3 gives (3, 0).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Multiplies component by component; use the float operator to scale both axes alike.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is expected and lands
    // on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;

    // Explicit because it drops z, which the way back through the Vector2 constructor cannot
    // restore.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector too short to have a direction normalises to zero.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters: Cross(right, up) is forward, while Cross(up, right) is
    // back. Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part of v along planeNormal, which leaves the part lying in the plane through
    // the origin.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, signed by the rotation sense about axis (clockwise seen along the axis).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    // Extends a Vector3 by a fourth component, which the caller must choose since it has no
    // default here.
    constexpr Vector4(Vector3 v, float pw) : x(v.x), y(v.y), z(v.z), w(pw) {}
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

// Integer cells of grids and tile maps.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    // Explicit because a float holds every integer only up to 16777216; larger cell coordinates
    // may be rounded.
    constexpr explicit operator Vector2() const { return {float(x), float(y)}; }
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int px, int py, int pz = 0) : x(px), y(py), z(pz) {}
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
    constexpr explicit operator Vector3() const { return {float(x), float(y), float(z)}; }
    // Cell containing a point: each coordinate rounded down.
    static Vector3Int FloorToInt(Vector3 v) {
        // A plain cast would round towards zero and merge the cells on both sides of the origin:
        // -0.5 must land in cell -1, not 0. The coordinates must fit an int after rounding, since
        // converting a larger float is undefined.
        return {int(std::floor(v.x)), int(std::floor(v.y)), int(std::floor(v.z))};
    }
};

// Arithmetic.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
// The divisor is not checked: at run time, zero yields infinities or NaN under IEEE floats, so
// callers guard it as normalized() does.
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
// The compound forms go through the binary operators, so the arithmetic is written once, and
// return the left operand for chaining.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float s) {
    return a = a * s;
}
constexpr Vector2& operator/=(Vector2& a, float s) {
    return a = a / s;
}

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
// As for Vector2, a zero divisor is the caller's concern.
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float s) {
    return a = a * s;
}
constexpr Vector3& operator/=(Vector3& a, float s) {
    return a = a / s;
}

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, Vector4 a) {
    return a * s;
}

// Integer cells add exactly, but a sum outside the range of int is undefined behaviour.
constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

}  // namespace regolith

// Specialised outside the regolith namespace, as std::hash requires. It uses the same components
// as operator==, so equal cells hash alike.
template <>
struct std::hash<regolith::Vector2Int> {
    std::size_t operator()(const regolith::Vector2Int& v) const noexcept {
        // Packs x into the upper and y into the lower 32 bits, so different cells give different
        // keys to the inner hash. The unsigned cast keeps a negative y from spreading its sign
        // into x's half: (1, -1) packs to 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};

template <>
struct std::hash<regolith::Vector3Int> {
    std::size_t operator()(const regolith::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>()(v.x);
        // Multiplication binds tighter than the xor, so the running hash is scaled before the next
        // coordinate is mixed in. This makes the order count: (1, 2, 3) and (3, 2, 1) do not
        // cancel to the same value as a bare xor would.
        h = h * 1000003u ^ std::hash<int>()(v.y);
        return h * 1000003u ^ std::hash<int>()(v.z);
    }
};
