#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace regolith {

// An array of fixed rank with per-dimension lengths and lower bounds, elements stored with the last
// index varying fastest. Lists are std::vector; this is the array form of the file format.
template <class T, std::size_t Rank = 1>
struct Array {
    static_assert(Rank >= 1, "an array has at least one dimension");
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no element storage");

    std::array<std::int32_t, Rank> lengths{};
    std::array<std::int32_t, Rank> lowerBounds{};
    std::vector<T> elements;

    Array() = default;
    // A one-dimensional array of the values, lower bound 0.
    Array(std::vector<T> values) requires(Rank == 1)
        : lengths{static_cast<std::int32_t>(values.size())}, elements(std::move(values)) {}
    Array(std::initializer_list<T> values) requires(Rank == 1) : Array(std::vector<T>(values)) {}

    std::size_t size() const { return elements.size(); }
    friend bool operator==(const Array&, const Array&) = default;
};

}  // namespace regolith
