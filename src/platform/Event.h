#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace regolith {

// A list of callbacks (a button's onClick). Listeners added or removed while it is being
// invoked take effect from the next Invoke.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    std::uint64_t AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.fn) {
                e.fn(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
};

}  // namespace regolith
