/*
 * Moves rigid bodies through one fixed step. Step picks the bodies that take part and StepBody
 * does the work: it skips a resting sleeper, integrates velocity and then position, resolves the
 * ground plane, and writes the pose back to the transform. Forces gathered on the body since its
 * last step are used up here.
 */
#include "platform/RigidbodyWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/Collider.h"
#include "platform/Mathf.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"

namespace regolith {

namespace {

constexpr float kContactSlop = 1e-4f;

// Height of the body's lowest point above its transform origin: from its solid colliders (its own
// and its children's), or 0 without any.
float BottomOffset(const Rigidbody& body, float originY) {
    bool any = false;
    float lowest = 0.0f;
    for (const Collider* c : body.gameObject().GetComponentsInChildren<Collider>()) {
        // Triggers do not hold a body up.
        if (!c->participates() || c->isTrigger) {
            continue;
        }
        const float y = c->bounds().min().y;
        lowest = any ? std::min(lowest, y) : y;
        any = true;
    }
    return any ? lowest - originY : 0.0f;
}

Vector3 Damp(Vector3 v, float perSecond, float dt) {
    // Clamped at 0 so that a large drag stops the body instead of reversing it; drag 0.5 at dt
    // 0.02 keeps 0.99 of the speed.
    return v * std::max(0.0f, 1.0f - perSecond * dt);
}

}  // namespace

void RigidbodyWorld::Step(Scene& scene, float fixedDeltaTime) {
    for (Rigidbody* body : scene.rigidbodies()) {
        if (body->enabled && !body->isKinematic && body->gameObject().activeInHierarchy() &&
            !body->gameObject().isDestroyPending()) {
            StepBody(*body, fixedDeltaTime);
        }
    }
}

void RigidbodyWorld::StepBody(Rigidbody& body, float dt) const {
    Transform& t = body.transform();
    Vector3 position = t.position();
    // Measured before the move, while the collider bounds still belong to the old position; the
    // offset is then reused for the new one.
    const float bottom = body.groundContact ? BottomOffset(body, position.y) : 0.0f;

    const bool still = body.velocity == Vector3::zero() && body.angularVelocity == Vector3::zero() &&
                       body.accel_ == Vector3::zero() && body.angularAccel_ == Vector3::zero();
    // A sleeper is left alone until something gives it velocity or acceleration, or it stands
    // above the ground, for instance after its transform was lifted.
    if (body.sleeping_ && still && position.y + bottom <= kContactSlop) {
        return;
    }
    body.sleeping_ = false;

    if (body.useGravity) {
        body.velocity += gravity * dt;
    }
    body.velocity += body.accel_ * dt;
    body.angularVelocity += body.angularAccel_ * dt;
    // Cleared so that a gathered force acts for one step.
    body.accel_ = Vector3::zero();
    body.angularAccel_ = Vector3::zero();
    body.velocity = Damp(body.velocity, body.drag, dt);
    body.angularVelocity = Damp(body.angularVelocity, body.angularDrag, dt);

    position += body.velocity * dt;
    body.grounded_ = false;
    if (body.groundContact && position.y + bottom <= kContactSlop) {
        // Puts the lowest point at y = 0, also when this step carried it below.
        position.y = -bottom;
        if (body.velocity.y < 0.0f) {
            body.velocity.y = -body.velocity.y * bounciness;
        }
        body.grounded_ = true;
        // Sliding friction takes away at most the horizontal speed there is.
        const Vector3 flat{body.velocity.x, 0.0f, body.velocity.z};
        const float speed = flat.magnitude();
        // Default friction and gravity at dt 0.02 take about 0.118 off the speed. The same amount
        // is taken off the spin below.
        const float loss = body.friction * gravity.magnitude() * dt;
        if (speed > 0.0f) {
            const Vector3 kept = flat * (std::max(0.0f, speed - loss) / speed);
            body.velocity.x = kept.x;
            body.velocity.z = kept.z;
        }
        const float spin = body.angularVelocity.magnitude();
        if (spin > 0.0f) {
            body.angularVelocity *= std::max(0.0f, spin - loss) / spin;
        }
        if (body.velocity.magnitude() < sleepSpeed && body.angularVelocity.magnitude() < sleepAngularSpeed) {
            body.velocity = Vector3::zero();
            body.angularVelocity = Vector3::zero();
            body.sleeping_ = true;
        }
    }

    const float spin = body.angularVelocity.magnitude();
    if (spin > 0.0f) {
        const Quaternion turn =
            Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, body.angularVelocity / spin);
        // The angular velocity is about world axes, so the turn is multiplied on the left.
        t.SetRotation((turn * t.rotation()).normalized());
    }
    t.SetPosition(position);
}

}  // namespace regolith
