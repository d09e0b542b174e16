#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

// How AddForce changes a body: Force and Acceleration act over the next fixed step (Force divided
// by mass); Impulse and VelocityChange change the velocity at once (Impulse divided by mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the scene's physics world in the fixed step: gravity, drag, forces, and contact
// with the ground plane y = 0. The body moves its object's transform; the lowest point of the
// object's colliders rests on the ground (the object's origin without colliders).
class Rigidbody : public Component {
public:
    Vector3 velocity;
    // Radians per second about each world axis.
    Vector3 angularVelocity;
    // Values at or below zero are taken as a tiny positive mass.
    float mass = 1.0f;
    // Linear and angular velocity lost per second, as a fraction.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform: no gravity, forces or contacts.
    bool isKinematic = false;
    // Sliding friction against the ground (Coulomb, times gravity).
    float friction = 0.6f;
    // Stopped by the ground plane. Projectiles turn it off: they must reach y <= 0 to know they
    // have landed, whatever colliders they carry.
    bool groundContact = true;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at `radius`, applied at the
    // body's position. upwardsModifier moves the centre down by that much, lifting the push. A body
    // at the centre is pushed straight up. Outside the radius nothing happens.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Touching the ground after the last step.
    bool grounded() const { return grounded_; }
    // At rest on the ground; a force, a velocity change or leaving the ground wakes it.
    bool IsSleeping() const { return sleeping_; }
    void WakeUp() { sleeping_ = false; }

    // Force and torque gathered for the next step (world units, divided by mass where the mode says).
    Vector3 pendingAcceleration() const { return accel_; }

private:
    friend class RigidbodyWorld;
    float EffectiveMass() const;

    Vector3 accel_;
    Vector3 angularAccel_;
    bool grounded_ = false;
    bool sleeping_ = false;
};

}  // namespace regolith
