#include "core/ListExtensions.h"

#include <cmath>

namespace regolith {

SystemRandom& ListExtensions::rnd() {
    static SystemRandom generator;
    return generator;
}

float ListExtensions::Dist(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

Vector2 ListExtensions::GetNewPoint(float pX1, float pY1, float pX2, float pY2, float pDist,
                                    bool pConvertNegative) {
    const float d = Dist(pX1, pY1, pX2, pY2);
    if (d - pDist == 0.0f) {
        return {pX2, pY2};
    }
    float k = pDist / (d - pDist);
    if (k < 0.0f && pConvertNegative) {
        k = -k;
    }
    // k = -1 only when both points coincide: the line has no direction, and the ratio formula
    // would divide by zero.
    if (1.0f + k == 0.0f) {
        return {pX2, pY2};
    }
    return {(pX1 + k * pX2) / (1.0f + k), (pY1 + k * pY2) / (1.0f + k)};
}

}  // namespace regolith
