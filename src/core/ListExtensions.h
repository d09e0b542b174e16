#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/SystemRandom.h"
#include "platform/Vector.h"

namespace regolith {

// Random picks and small geometry on lists, all drawing from one process-wide generator.
class ListExtensions {
public:
    // Made on first use; follows RandomSeed, so a seeded run replays its draws.
    static SystemRandom& rnd();

    // The element at rnd.Next(0, count); null for an empty list (nothing is drawn then).
    template <class T>
    static T* GetRandom(std::vector<T>& list) {
        if (list.empty()) {
            return nullptr;
        }
        return &list[static_cast<std::size_t>(rnd().Next(0, static_cast<int>(list.size())))];
    }

    template <class T>
    static const T* GetRandom(const std::vector<T>& list) {
        return GetRandom(const_cast<std::vector<T>&>(list));
    }

    // Partial shuffle: only positions 0 .. count / 2 draw a partner from the rest of the list.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        if (count == 0) {
            return;
        }
        for (int i = 0; i <= count / 2; ++i) {
            Swap(list, i, rnd().Next(i, count));
        }
    }

    // Out-of-range indices leave the list as it is.
    template <class T>
    static void Swap(std::vector<T>& list, int i, int j) {
        if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= list.size() ||
            static_cast<std::size_t>(j) >= list.size()) {
            return;
        }
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    static float Dist(float x1, float y1, float x2, float y2);

    // The point on the line through the two points at pDist from the first. A negative section
    // ratio (pDist beyond the second point) is mirrored inside when pConvertNegative is set.
    static Vector2 GetNewPoint(float pX1, float pY1, float pX2, float pY2, float pDist,
                               bool pConvertNegative);
};

}  // namespace regolith
