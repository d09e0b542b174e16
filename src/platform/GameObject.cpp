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
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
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
