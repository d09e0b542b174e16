/*
 * Caches, for each class asked for, a list of its components ordered by object id. List builds a
 * list by scanning everything once; after that Add slots each new component into the lists it
 * belongs to, found through a bit mask cached per concrete class. Bit i of a mask means lists_[i],
 * so lists keep their positions until Clear drops lists and masks together.
 */
#include "platform/ComponentsByType.h"

#include <algorithm>
#include <bit>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace regolith {

// The returned reference is short-lived: a later call for a new class can reallocate lists_ or
// overwrite untracked_.
const std::vector<Component*>& ComponentsByType::List(const void* key, Matcher matches,
                                                      const std::vector<Component*>& all) {
    for (const TypeList& list : lists_) {
        if (list.key == key) {
            return list.items;
        }
    }
    std::vector<Component*> items;
    for (Component* c : all) {
        if (matches(*c)) {
            items.push_back(c);
        }
    }
    // Stable, so components of one object keep the order they have in `all`.
    std::stable_sort(items.begin(), items.end(), [](const Component* a, const Component* b) {
        return a->gameObject().id() < b->gameObject().id();
    });
    if (lists_.size() == kMaxLists) {
        untracked_ = std::move(items);
        return untracked_;
    }
    // A new list: every class's membership is learnt again.
    membership_.clear();
    lists_.push_back({key, matches, std::move(items)});
    return lists_.back().items;
}

std::uint64_t ComponentsByType::Membership(const Component& component) {
    const std::type_index type(typeid(component));
    if (const auto it = membership_.find(type); it != membership_.end()) {
        return it->second;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i].matches(component)) {
            bits |= std::uint64_t{1} << i;
        }
    }
    membership_.emplace(type, bits);
    return bits;
}

void ComponentsByType::Add(Component& component) {
    if (lists_.empty()) {
        return;
    }
    // Each round takes the lowest set bit and then clears it: a mask of binary 1010 visits list 1,
    // then list 3.
    for (std::uint64_t bits = Membership(component); bits != 0; bits &= bits - 1) {
        Insert(lists_[static_cast<std::size_t>(std::countr_zero(bits))].items, component);
    }
}

void ComponentsByType::Insert(std::vector<Component*>& items, Component& component) {
    // Nearly always the newest object: the place is found from the end.
    const std::uint64_t id = component.gameObject().id();
    auto at = items.end();
    // The strict comparison puts a component after those of the same object: id 5 going into 3, 5,
    // 9 lands between 5 and 9.
    while (at != items.begin() && (*(at - 1))->gameObject().id() > id) {
        --at;
    }
    items.insert(at, &component);
}

void ComponentsByType::Sweep(const std::function<bool(const Component*)>& gone) {
    for (TypeList& list : lists_) {
        std::erase_if(list.items, gone);
    }
    untracked_.clear();
}

void ComponentsByType::Clear() {
    lists_.clear();
    membership_.clear();
    untracked_.clear();
}

}  // namespace regolith
