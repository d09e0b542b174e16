#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace regolith {

// The open list of the path search: a binary min-heap of node ids (a node's place in its grid)
// ordered as Node::CompareTo orders f values. A node whose f drops while it waits keeps its
// slot: the heap is not re-ordered, and later sifts compare the values as they are then.
// Keys and slots live here rather than in the nodes, so that a sift never touches a node.
class NodeHeap {
public:
    // Empties the heap for ids below nodeCount.
    void Reset(std::size_t nodeCount) {
        entries_.clear();
        if (slots_.size() < nodeCount) {
            slots_.resize(nodeCount);
        }
    }
    bool empty() const { return entries_.empty(); }
    std::size_t MemoryUse() const {
        return entries_.capacity() * sizeof(Entry) + slots_.capacity() * sizeof(std::uint32_t);
    }
    std::size_t size() const { return entries_.size(); }

    void Push(std::uint32_t id, float key) {
        std::size_t i = entries_.size();
        entries_.push_back({key, id});
        while (i > 0) {
            const std::size_t up = (i - 1) / 2;
            if (!Less(key, entries_[up].key)) {
                break;
            }
            Place(i, entries_[up]);
            i = up;
        }
        Place(i, {key, id});
    }

    // The id with the smallest key; the heap must not be empty.
    std::uint32_t PopMin() {
        const std::uint32_t top = entries_.front().id;
        const Entry last = entries_.back();
        entries_.pop_back();
        const std::size_t count = entries_.size();
        if (count == 0) {
            return top;
        }
        std::size_t i = 0;
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= count) {
                break;
            }
            // The smaller child, chosen without a branch (which child wins is a coin toss);
            // a missing right child compares the left one with itself, which never wins.
            const bool hasRight = child + 1 < count;
            const std::size_t right = hasRight ? child + 1 : child;
            child += static_cast<std::size_t>(hasRight & Less(entries_[right].key, entries_[child].key));
            if (!Less(entries_[child].key, last.key)) {
                break;
            }
            Place(i, entries_[child]);
            i = child;
        }
        Place(i, last);
        return top;
    }

    // A waiting node's f changed: later sifts see the new key, but the node does not move now.
    void KeyChanged(std::uint32_t id, float key) { entries_[slots_[id]].key = key; }

private:
    struct Entry {
        float key;
        std::uint32_t id;
    };

    // Node::CompareTo(a, b) < 0: smaller, or a difference that is not a number.
    static bool Less(float a, float b) { return !(a - b >= 0.0f); }

    void Place(std::size_t i, Entry entry) {
        entries_[i] = entry;
        slots_[entry.id] = static_cast<std::uint32_t>(i);
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace regolith
