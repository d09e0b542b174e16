#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"

namespace regolith {

// Link to a GameObject or a component that reads as null once the object is destroyed,
// so that code holding on to another object can test for its absence instead of dangling.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) { Reset(target); }
    WeakRef(T& target) { Reset(&target); }

    // The check lives here so that a class can hold links to a type it only declares.
    void Reset(T* target = nullptr) {
        static_assert(std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>,
                      "WeakRef links a GameObject or a component");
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

// Drops every link to the item and every link whose target is gone.
template <class T>
void EraseLink(std::vector<WeakRef<T>>& links, const T* item) {
    std::erase_if(links, [item](const WeakRef<T>& l) { return !l || l.get() == item; });
}

template <class T>
void AddLinkIfAbsent(std::vector<WeakRef<T>>& links, T* item) {
    for (const WeakRef<T>& l : links) {
        if (l.get() == item) {
            return;
        }
    }
    links.emplace_back(item);
}

// The live targets of a list of links, in order: a copy that stays valid while the loop body
// changes the list.
template <class T>
std::vector<T*> LiveTargets(const std::vector<WeakRef<T>>& links) {
    std::vector<T*> out;
    out.reserve(links.size());
    for (const WeakRef<T>& l : links) {
        if (T* t = l.get()) {
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace regolith
