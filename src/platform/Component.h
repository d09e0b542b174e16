#pragma once

#include <cstdint>

namespace regolith {

class GameObject;
class Transform;
class Scene;

// Base of every behaviour attached to a GameObject. The engine calls the hooks; a component
// overrides the ones it needs. The owner is set before Awake, so constructors must not use it.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Creation step: once, when the component is created on an active object (at the end of
    // Instantiate for template-built objects, so the builder's field values are in place), or
    // when its object first becomes active.
    virtual void Awake() {}
    // Once, before the first Update, in the Start pass of the frame the component became ready.
    virtual void Start() {}
    // Once per frame while enabled and active.
    virtual void Update() {}
    // Once per fixed step (Time::fixedDeltaTime) while enabled and active.
    virtual void FixedUpdate() {}
    // After every Update, Start and tween of the frame, before the frame's destroys.
    virtual void OnEndOfFrame() {}
    // When the object (or an ancestor) is destroyed, or when the scene is torn down.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    bool enabled = true;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    // Enabled and the object active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace regolith
