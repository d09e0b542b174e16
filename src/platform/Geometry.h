#pragma once

#include "platform/Vector.h"

namespace regolith {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;
    friend constexpr bool operator==(const Plane&, const Plane&) = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    friend constexpr bool operator==(const Ray&, const Ray&) = default;
};

// Axis-aligned rectangle given by its lower corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Axis-aligned box given by centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace regolith
