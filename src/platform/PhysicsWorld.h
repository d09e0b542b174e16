#pragma once

namespace regolith {

class Scene;

// The scene's rigid-body simulation, stepped once per fixed step after the FixedUpdate hooks.
// A scene without one simply has no physics.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void Step(Scene& scene, float fixedDeltaTime) = 0;
};

}  // namespace regolith
