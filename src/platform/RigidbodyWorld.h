#pragma once

#include "platform/PhysicsWorld.h"
#include "platform/Vector.h"

namespace regolith {

class Rigidbody;

// The scene's default physics: every active, enabled, non-kinematic Rigidbody integrates gravity,
// gathered forces and drag with semi-implicit Euler; the ground plane y = 0 stops falls and slows
// sliding by friction. Bodies do not collide with one another.
class RigidbodyWorld : public PhysicsWorld {
public:
    static constexpr float kStandardGravity = 9.81f;
    Vector3 gravity{0.0f, -kStandardGravity, 0.0f};
    // Below these speeds a grounded body goes to sleep.
    float sleepSpeed = 0.05f;
    float sleepAngularSpeed = 0.05f;
    // Part of the downward speed kept (upwards) when a body hits the ground.
    float bounciness = 0.0f;

    void Step(Scene& scene, float fixedDeltaTime) override;
    // One body, one step (used by Step; open for tests of a single body).
    void StepBody(Rigidbody& body, float dt) const;
};

}  // namespace regolith
