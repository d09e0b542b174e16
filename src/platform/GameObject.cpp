/*
 * Builds an object around its Transform, attaches further components and keeps the cached active
 * flag in step with the parent chain.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace regolith {

GameObject::GameObject(Key, Scene& scene, std::string objectName, std::uint64_t id)
    : name(std::move(objectName)), scene_(&scene), id_(id) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    // The transform has no hooks of its own to run.
    transform->awoken_ = true;
    transform->started_ = true;
    transform_ = transform.get();
    // The list owns the transform; transform_ is only a pointer to it, still valid because the
    // move leaves the heap object in place.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool value = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // An unchanged value ends the walk, since the children's flags depend on nothing else above
    // them.
    if (value == activeInHierarchy_) {
        return;
    }
    // Set before the recursion, because the children read this flag.
    activeInHierarchy_ = value;
    for (Transform* child : transform_->children()) {
        child->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    if (value) {
        scene_->AwakeTree(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
}

}  // namespace regolith
