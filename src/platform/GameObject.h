#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace regolith {

class Scene;

// A scene object: a name, an active flag, a Transform and a list of components. Objects are
// created and destroyed only through their Scene, which owns them.
class GameObject {
    struct Key {};  // only Scene can construct

public:
    GameObject(Key, Scene& scene, std::string objectName, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    // Free for game use (collision layers, masks).
    int layer = 0;

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }
    // Serial number in creation order, unique within its scene.
    std::uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting: the frame loop asks it of every component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Destroy() was called and the object waits for its destroy pass.
    bool isDestroyPending() const { return destroyPending_; }

    // Creates a component of type T with the given constructor arguments and attaches it.
    // Its Awake runs at once when the object is active (deferred to the end of Instantiate
    // while a template builds the object, or to the object's first activation).
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // First component of type T (or derived) on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Depth first over this object and its descendants; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // This object or the nearest ancestor that has a T, or null.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().template GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    template <class T>
    friend class WeakRef;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    Scene* scene_;
    std::uint64_t id_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Recomputes the cached flag from the parent and passes a change down to the children.
    void RefreshActiveInHierarchy();
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dead_ = false;
    bool visible_ = false;
    double destroyAt_ = 0.0;
    // Expires when the object is destroyed; WeakRef watches it.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace regolith
