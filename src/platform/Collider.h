#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Vector.h"

namespace regolith {

class Mesh;
class Rigidbody;
struct RaycastHit;

// Shape for ray casts, overlap queries and ground contact. Shapes are given in the object's local
// space and follow its transform (position, rotation, scale). A disabled collider, or one on an
// inactive object, takes part in nothing; removing it at a death is disabling or destroying it.
class Collider : public Component {
public:
    bool isTrigger = false;

    // World box around the shape.
    virtual Bounds bounds() const = 0;
    // Nearest entry point of the ray within maxDistance, from outside; a ray that starts inside the
    // shape hits at its origin with the reversed direction as normal. `hit.collider` is filled in.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // World point of the shape nearest to p (p itself when inside).
    virtual Vector3 ClosestPoint(Vector3 p) const = 0;

    // The body this collider moves with: a Rigidbody on this object or the nearest ancestor.
    Rigidbody* attachedRigidbody() const;
    // Enabled, on an active object, and not waiting to be destroyed.
    bool participates() const;
};

// Box of `size` around `center`.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 p) const override;
};

// Sphere; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 p) const override;
};

// Capsule along a local axis (0 = x, 1 = y, 2 = z); `height` includes both caps and is never less
// than the diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 p) const override;

private:
    // World end points of the inner segment and the world radius.
    void Segment(Vector3& a, Vector3& b, float& worldRadius) const;
};

// A mesh shape. Queries use the mesh's local bounds as an oriented box (exact for the box-like
// low-poly models; a convex hull would be the next refinement). Without a mesh it hits nothing.
class MeshCollider : public Collider {
public:
    Mesh* sharedMesh = nullptr;
    bool convex = false;

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(Vector3 p) const override;
};

}  // namespace regolith
