/*
 * Implements plane and box queries. A plane holds the points where Dot(normal, p) + distance is
 * zero.
 */
#include "platform/Geometry.h"

#include <cmath>

namespace regolith {

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point) {
    const Vector3 n = normal.normalized();
    return {n, -Vector3::Dot(n, point)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float denom = Vector3::Dot(ray.direction, normal);
    const float dist = -Vector3::Dot(ray.origin, normal) - distance;
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(denom) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    // Normal (0,1,0), distance -2, origin (0,5,0) and direction (0,-1,0) give -3 / -1 = 3. A plane
    // behind the origin returns false but leaves a negative enter.
    enter = dist / denom;
    return enter > 0.0f;
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 p) {
    const Vector3 lo = Vector3::Min(min(), p);
    const Vector3 hi = Vector3::Max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes that only touch count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace regolith
