#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace regolith {

class Component;

// Lists of the components of each class someone has looked for, kept up to date as components
// register: finding every audio source of a battle reads one list instead of testing the type of
// every component in the scene.
class ComponentsByType {
public:
    using Matcher = bool (*)(const Component&);

    // The components of the class `key` stands for, in the creation order of their objects (a
    // component added to an older object goes among that object's), built from `all` on the first
    // ask. Destroyed components stay in it until the next Sweep.
    const std::vector<Component*>& List(const void* key, Matcher matches, const std::vector<Component*>& all);
    void Add(Component& component);
    void Sweep(const std::function<bool(const Component*)>& gone);
    void Clear();

private:
    // One bit per list in a class's membership.
    static constexpr std::size_t kMaxLists = 64;

    struct TypeList {
        const void* key;
        Matcher matches;
        std::vector<Component*> items;
    };
    static void Insert(std::vector<Component*>& items, Component& component);
    std::uint64_t Membership(const Component& component);

    std::vector<TypeList> lists_;
    // The lists each concrete class belongs to, learnt when its first component registers.
    std::unordered_map<std::type_index, std::uint64_t> membership_;
    // Beyond kMaxLists classes, a class is found by a scan into this.
    std::vector<Component*> untracked_;
};

}  // namespace regolith
