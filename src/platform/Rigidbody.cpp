/*
 * Collects pushes on a body between fixed steps. Force and Acceleration add up in accel_ and
 * angularAccel_ until RigidbodyWorld::StepBody applies and clears them, while Impulse and
 * VelocityChange alter the velocities at once. A push on a non-kinematic body also clears the
 * sleeping flag.
 */
#include "platform/Rigidbody.h"

#include <algorithm>

#include "platform/Transform.h"

namespace regolith {

float Rigidbody::EffectiveMass() const {
    // The floor keeps the divisions by mass from dividing by zero or flipping the push.
    return std::max(mass, 1e-7f);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            accel_ += force / EffectiveMass();
            break;
        case ForceMode::Acceleration:
            accel_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / EffectiveMass();
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
    sleeping_ = false;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    // Unit inertia per unit mass: the bodies here are small props and ragdoll parts.
    switch (mode) {
        case ForceMode::Force:
            angularAccel_ += torque / EffectiveMass();
            break;
        case ForceMode::Acceleration:
            angularAccel_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity += torque / EffectiveMass();
            break;
        case ForceMode::VelocityChange:
            angularVelocity += torque;
            break;
    }
    sleeping_ = false;
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (radius <= 0.0f) {
        return;
    }
    const Vector3 at = transform().position();
    // The falloff uses the real centre; upwardsModifier changes only the direction.
    const float distance = Vector3::Distance(at, position);
    if (distance > radius) {
        return;
    }
    Vector3 direction = (at - (position - Vector3::up() * upwardsModifier)).normalized();
    // A body exactly at the lowered centre has no direction of its own.
    if (direction == Vector3::zero()) {
        direction = Vector3::up();
    }
    // With force 100, radius 10 and distance 4 the push is 60.
    AddForce(direction * (explosionForce * (1.0f - distance / radius)), mode);
}

}  // namespace regolith
