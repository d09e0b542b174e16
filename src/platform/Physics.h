#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Vector.h"

namespace regolith {

class Collider;
class Rigidbody;
class Scene;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

enum class QueryTriggerInteraction { Collide, Ignore };

// Bit masks of GameObject::layer values (0..31).
struct LayerMask {
    static constexpr std::int32_t kEverything = -1;
    static constexpr std::int32_t kNothing = 0;
    // Mask of one layer; layers outside 0..31 give an empty mask.
    static constexpr std::int32_t Layer(int layer) {
        return layer >= 0 && layer < 32 ? std::int32_t(std::uint32_t(1) << layer) : 0;
    }
    static constexpr bool Contains(std::int32_t mask, int layer) { return (mask & Layer(layer)) != 0; }
};

// Scene queries over the colliders that take part (see Collider::participates), with a linear scan.
// The direction of a ray need not be normalised; a zero direction hits nothing. Distances are in
// world units along the normalised direction.
class Physics {
public:
    static constexpr float kInfinity = 3.0e38f;

    // Nearest hit; false (hit untouched) when nothing is hit.
    static bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, std::int32_t layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) {
        return Raycast(scene, ray, maxDistance, LayerMask::kEverything, hit);
    }
    // Every collider hit (one hit each), nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Scene& scene, const Ray& ray, float maxDistance = kInfinity,
        std::int32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Colliders touching or inside the sphere, in scene order.
    static std::vector<Collider*> OverlapSphere(
        const Scene& scene, Vector3 position, float radius, std::int32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace regolith
