/*
 * Answers ray casts, nearest-point queries and world bounds for box, sphere, capsule and mesh
 * shapes. The public methods turn a collider's fields and transform into world or local geometry
 * and hand it to the helpers at the top, then put themselves into the hit. Boxes and meshes share
 * the box helpers, which work in local space; spheres and capsules work in world space with a
 * scaled radius. The ray helpers normalise the direction themselves but count on the caller to
 * have refused a zero one, and they write the hit only on success.
 */
#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Going to local space divides by the scale, so the box helpers ask this first and give up on a
// box flattened along any axis.
bool Degenerate(Vector3 scale) {
    return std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f || std::fabs(scale.z) < 1e-12f;
}

float Axis(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 UnitAxis(int i, float sign) {
    return i == 0 ? Vector3{sign, 0, 0} : (i == 1 ? Vector3{0, sign, 0} : Vector3{0, 0, sign});
}

// Ray against a box given in the local space of a transform. The ray maps linearly into local
// space, so the slab parameters are world distances along the normalised world direction.
bool BoxRaycast(const Transform& t, Vector3 center, Vector3 size, const Ray& ray, float maxDistance,
                RaycastHit& hit) {
    const Vector3 scale = t.lossyScale();
    if (Degenerate(scale)) {
        return false;
    }
    // Normalised in world space before the mapping; the local direction is deliberately left at
    // its mapped length, since normalising it again would turn the slab parameters into local
    // units.
    const Vector3 dir = ray.direction.normalized();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    const Vector3 d = t.InverseTransformVector(dir);
    // Absolute values let a negative size describe the same box as a positive one.
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float enter = -Physics::kInfinity;
    float exit = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i) - Axis(center, i);
        const float di = Axis(d, i);
        const float hi = Axis(half, i);
        // A ray parallel to this pair of faces either misses for good or gets no limit from them,
        // and dividing by di would blow up.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) {
                return false;
            }
            continue;
        }
        float t0 = (-hi - oi) / di;
        float t1 = (hi - oi) / di;
        float sign = -1.0f;  // entering through the lower face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box once it has entered the last slab and until it leaves the
        // first. For a cube of size 2 at the origin and a ray from z = -5 along +z, the z slab
        // gives t0 = 4 and t1 = 6, so it enters at 4 through the lower face, with normal -z.
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    // The box lies wholly behind the origin. This must come before the inside test, which would
    // otherwise accept it because enter is negative too.
    if (exit < 0.0f) {
        return false;
    }
    if (enter <= 0.0f) {  // starts inside
        hit.distance = 0.0f;
        hit.point = ray.origin;
        hit.normal = -dir;
        return true;
    }
    if (enter > maxDistance || enterAxis < 0) {
        return false;
    }
    hit.distance = enter;
    hit.point = ray.origin + dir * enter;
    // Normals transform by the inverse scale.
    const Vector3 n = UnitAxis(enterAxis, enterSign);
    hit.normal = (t.rotation() * Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).normalized();
    return true;
}

Vector3 BoxClosest(const Transform& t, Vector3 center, Vector3 size, Vector3 p) {
    // Without a usable inverse, the box centre stands in for the nearest point.
    if (Degenerate(t.lossyScale())) {
        return t.TransformPoint(center);
    }
    const Vector3 l = t.InverseTransformPoint(p) - center;
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // Each axis is clamped by itself: with half extents of 1, local (3, 0.5, 0) becomes (1, 0.5,
    // 0).
    const Vector3 c{std::clamp(l.x, -half.x, half.x), std::clamp(l.y, -half.y, half.y),
                    std::clamp(l.z, -half.z, half.z)};
    // An unclamped point was inside, so p is returned as given, without rounding from the trip
    // through local space.
    return c == l ? p : t.TransformPoint(c + center);
}

// Solves |m + dir * t| = r for the smaller t; the unit direction makes the leading factor 1. With
// r = 1 and an origin 5 in front of the centre, cc = 24, b = -5 and disc = 1, so the hit is at 5 -
// 1 = 4.
bool SphereRaycast(Vector3 c, float r, const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Vector3 dir = ray.direction.normalized();
    const Vector3 m = ray.origin - c;
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc <= 0.0f) {
        hit.distance = 0.0f;
        hit.point = ray.origin;
        hit.normal = -dir;
        return true;
    }
    const float b = Vector3::Dot(m, dir);
    const float disc = b * b - cc;
    // From outside, a positive b means the ray is heading away from the centre, and a negative
    // disc that its line passes the sphere by.
    if (b > 0.0f || disc < 0.0f) {
        return false;
    }
    const float tHit = -b - std::sqrt(disc);
    if (tHit > maxDistance) {
        return false;
    }
    hit.distance = tHit;
    hit.point = ray.origin + dir * tHit;
    hit.normal = (hit.point - c).normalized();
    return true;
}

Vector3 SegmentClosest(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Both ends coincide when a capsule has shrunk to a sphere; this avoids dividing by zero.
    if (len2 <= 0.0f) {
        return a;
    }
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::participates() const {
    if (!enabled || !gameObject().activeInHierarchy()) {
        return false;
    }
    // A pending destroy on any ancestor also takes this collider out, without waiting for the
    // removal itself.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().isDestroyPending()) {
            return false;
        }
    }
    return true;
}

Bounds BoxCollider::bounds() const {
    return TransformBounds(transform(),
                           {center, Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f});
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (ray.direction.normalized() == Vector3::zero() ||
        !BoxRaycast(transform(), center, size, ray, maxDistance, hit)) {
        return false;
    }
    // The method is const but the hit carries a mutable pointer, hence the cast here and in the
    // other shapes.
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    return BoxClosest(transform(), center, size, p);
}

Bounds SphereCollider::bounds() const {
    const float r = std::fabs(radius) * MaxAbs(transform().lossyScale());
    return {transform().TransformPoint(center), Vector3{r, r, r}};
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (ray.direction.normalized() == Vector3::zero()) {
        return false;
    }
    const float r = std::fabs(radius) * MaxAbs(transform().lossyScale());
    if (!SphereRaycast(transform().TransformPoint(center), r, ray, maxDistance, hit)) {
        return false;
    }
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

Vector3 SphereCollider::ClosestPoint(Vector3 p) const {
    const Vector3 c = transform().TransformPoint(center);
    const float r = std::fabs(radius) * MaxAbs(transform().lossyScale());
    const Vector3 away = p - c;
    return away.sqrMagnitude() <= r * r ? p : c + away.normalized() * r;
}

// Reduces the capsule to a segment with a radius around it, which the other capsule methods work
// on. Radius 0.5 and height 2 at unit scale leave a half length of 1 - 0.5 = 0.5, and the caps
// bring the total back to 2. With height 0.6 the half length is held at 0, giving a sphere of
// radius 0.5.
void CapsuleCollider::Segment(Vector3& a, Vector3& b, float& worldRadius) const {
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 scale = transform().lossyScale();
    // The radius follows the larger scale of the two axes across the capsule, so its section stays
    // round under uneven scaling; the height follows the scale along it.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) {
            across = std::max(across, std::fabs(Axis(scale, i)));
        }
    }
    worldRadius = std::fabs(radius) * across;
    const float length = std::fabs(height) * std::fabs(Axis(scale, axis));
    const float half = std::max(0.0f, length * 0.5f - worldRadius);
    const Vector3 c = transform().TransformPoint(center);
    const Vector3 n = transform().rotation() * UnitAxis(axis, 1.0f);
    a = c - n * half;
    b = c + n * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r = 0.0f;
    Segment(a, b, r);
    Bounds box{a, Vector3::zero()};
    box.Encapsulate(b);
    // The box so far spans just the segment; the radius on every side takes in the caps.
    box.extents += Vector3{r, r, r};
    return box;
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 dir = ray.direction.normalized();
    if (dir == Vector3::zero()) {
        return false;
    }
    Vector3 a, b;
    float r = 0.0f;
    Segment(a, b, r);
    // The capsule is the union of its end spheres and the cylinder between them: take the nearest.
    RaycastHit best;
    bool found = false;
    auto consider = [&](const RaycastHit& h) {
        // An origin inside any one part gives distance 0, which no other part can beat.
        if (!found || h.distance < best.distance) {
            best = h;
            found = true;
        }
    };
    RaycastHit h;
    if (SphereRaycast(a, r, ray, maxDistance, h)) {
        consider(h);
    }
    if (SphereRaycast(b, r, ray, maxDistance, h)) {
        consider(h);
    }
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    if (len > 0.0f) {
        const Vector3 n = ab / len;
        const Vector3 m = ray.origin - a;
        // Dropping the parts along the axis leaves a circle problem in the plane across it: qa *
        // t^2 + 2 * qb * t + qc = 0. With r = 0.5 and a ray starting 3 from the axis and aimed
        // squarely at it, qa = 1, qb = -3 and qc = 8.75, so disc = 0.25 and t = 3 - 0.5 = 2.5.
        const Vector3 dp = dir - n * Vector3::Dot(dir, n);
        const Vector3 mp = m - n * Vector3::Dot(m, n);
        const float qa = Vector3::Dot(dp, dp);
        const float qb = Vector3::Dot(mp, dp);
        const float qc = Vector3::Dot(mp, mp) - r * r;
        const float along = Vector3::Dot(m, n);
        // The origin is within the radius and between the ends. Outside that, a ray parallel to
        // the axis has qa near 0 and can enter only through a cap, which the sphere tests above
        // cover.
        if (qc <= 0.0f && along >= 0.0f && along <= len) {
            h.distance = 0.0f;
            h.point = ray.origin;
            h.normal = -dir;
            consider(h);
        } else if (qa > 1e-12f) {
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                const float tHit = (-qb - std::sqrt(disc)) / qa;
                // Position of the hit along the axis. The quadratic describes an endless cylinder,
                // so a hit beyond either end is dropped and left to the caps.
                const float s = along + tHit * Vector3::Dot(dir, n);
                if (tHit >= 0.0f && tHit <= maxDistance && s >= 0.0f && s <= len) {
                    h.distance = tHit;
                    h.point = ray.origin + dir * tHit;
                    h.normal = (h.point - (a + n * s)).normalized();
                    consider(h);
                }
            }
        }
    }
    if (!found) {
        return false;
    }
    // The caller's hit is written only here, so a miss leaves it as it was.
    hit = best;
    hit.collider = const_cast<CapsuleCollider*>(this);
    return true;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 p) const {
    Vector3 a, b;
    float r = 0.0f;
    Segment(a, b, r);
    const Vector3 q = SegmentClosest(a, b, p);
    const Vector3 away = p - q;
    return away.sqrMagnitude() <= r * r ? p : q + away.normalized() * r;
}

Bounds MeshCollider::bounds() const {
    // Without a mesh the bounds shrink to a point at the object's position, the same point
    // ClosestPoint returns.
    return sharedMesh != nullptr ? TransformBounds(transform(), sharedMesh->bounds())
                                 : Bounds{transform().position(), Vector3::zero()};
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (sharedMesh == nullptr || ray.direction.normalized() == Vector3::zero()) {
        return false;
    }
    const Bounds& local = sharedMesh->bounds();
    // A hit is on the mesh's bounding box, so its point and normal belong to a box face and may
    // lie off the visible surface.
    if (!BoxRaycast(transform(), local.center, local.size(), ray, maxDistance, hit)) {
        return false;
    }
    hit.collider = const_cast<MeshCollider*>(this);
    return true;
}

Vector3 MeshCollider::ClosestPoint(Vector3 p) const {
    if (sharedMesh == nullptr) {
        return transform().position();
    }
    const Bounds& local = sharedMesh->bounds();
    return BoxClosest(transform(), local.center, local.size(), p);
}

}  // namespace regolith
