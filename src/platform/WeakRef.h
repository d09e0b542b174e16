#pragma once

#include <memory>
#include <type_traits>

#include "platform/GameObject.h"

namespace regolith {

// Link to a GameObject or a component that reads as null once the object is destroyed,
// so that code holding on to another object can test for its absence instead of dangling.
template <class T>
class WeakRef {
    static_assert(std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>,
                  "WeakRef links a GameObject or a component");

public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) { Reset(target); }
    WeakRef(T& target) { Reset(&target); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target == nullptr) {
            life_.reset();
        } else if constexpr (std::is_same_v<GameObject, T>) {
            life_ = target->life_;
        } else {
            life_ = target->gameObject().life_;
        }
    }

    // The target, or null when it was never set or has been destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace regolith
