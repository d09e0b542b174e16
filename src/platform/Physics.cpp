/*
 * Answers ray and sphere queries by walking the scene's colliders, filtering each with Eligible
 * before its geometry test. Raycast keeps the nearest hit, RaycastAll gathers and sorts the hits,
 * and OverlapSphere compares closest points with the radius. Nothing is kept between calls, so
 * each query costs a full scan.
 */
#include "platform/Physics.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Scene.h"

namespace regolith {

namespace {

// An object whose layer lies outside 0..31 never passes, even with kEverything, because its layer
// mask is empty.
bool Eligible(const Collider& c, std::int32_t layerMask, QueryTriggerInteraction triggers) {
    return c.participates() && LayerMask::Contains(layerMask, c.gameObject().layer) &&
           !(c.isTrigger && triggers == QueryTriggerInteraction::Ignore);
}

}  // namespace

// A hit without a collider, such as a default-constructed one, gives null here and in rigidbody().
Transform* RaycastHit::transform() const {
    return collider != nullptr ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance, std::int32_t layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    if (maxDistance < 0.0f || ray.direction.normalized() == Vector3::zero()) {
        return false;
    }
    bool found = false;
    // Collected in a local so that the caller's hit stays unchanged on a miss. The strict
    // comparison below keeps the earlier collider in scan order when distances tie.
    RaycastHit best;
    for (const Collider* c : scene.FindObjectsOfType<Collider>()) {
        RaycastHit h;
        if (Eligible(*c, layerMask, triggers) && c->Raycast(ray, maxDistance, h) &&
            (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    }
    if (found) {
        hit = best;
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                            std::int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (maxDistance < 0.0f || ray.direction.normalized() == Vector3::zero()) {
        return hits;
    }
    for (const Collider* c : scene.FindObjectsOfType<Collider>()) {
        RaycastHit h;
        if (Eligible(*c, layerMask, triggers) && c->Raycast(ray, maxDistance, h)) {
            hits.push_back(h);
        }
    }
    // Stability keeps scan order among equal distances, so the first entry is the same collider
    // Raycast picks for the same arguments.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Scene& scene, Vector3 position, float radius,
                                              std::int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Refused up front because squaring below would make a radius of -2 act like 2.
    if (radius < 0.0f) {
        return out;
    }
    for (Collider* c : scene.FindObjectsOfType<Collider>()) {
        // Comparing squares avoids a square root, and equality counts as touching: a closest point
        // 2 units away passes a radius of 2.
        if (Eligible(*c, layerMask, triggers) &&
            (c->ClosestPoint(position) - position).sqrMagnitude() <= radius * radius) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace regolith
