#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace regolith {

enum class HeuristicMode : std::int32_t {
    MANHATTAN = 0,
    EUCLIDEAN = 1,
    CHEBYSHEV = 2,
};

// Estimates of the remaining cost from the absolute offsets to the goal.
struct Heuristic {
    using Function = float (*)(int dx, int dy);

    static float Manhattan(int dx, int dy) { return static_cast<float>(dx + dy); }
    static float Euclidean(int dx, int dy) {
        const float fx = static_cast<float>(dx);
        const float fy = static_cast<float>(dy);
        return std::sqrt(fx * fx + fy * fy);
    }
    static float Chebyshev(int dx, int dy) { return static_cast<float>(std::max(dx, dy)); }

    // Any value that is not Manhattan or Chebyshev selects Euclidean.
    static Function ForMode(HeuristicMode mode) {
        switch (mode) {
            case HeuristicMode::MANHATTAN:
                return &Manhattan;
            case HeuristicMode::CHEBYSHEV:
                return &Chebyshev;
            default:
                return &Euclidean;
        }
    }
};

}  // namespace regolith
