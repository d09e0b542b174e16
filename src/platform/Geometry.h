#pragma once

#include "platform/Vector.h"

namespace regolith {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    friend constexpr bool operator==(const Ray&, const Ray&) = default;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal;
    float distance = 0.0f;
    friend constexpr bool operator==(const Plane&, const Plane&) = default;

    // Plane through a point with a (not necessarily unit) normal.
    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

// Axis-aligned rectangle given by its lower corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // Lower and left edges inclusive, upper and right edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
};

// Axis-aligned box given by centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const;
    // Grows the box to include the point.
    void Encapsulate(Vector3 p);
    bool Intersects(const Bounds& o) const;
};

}  // namespace regolith
