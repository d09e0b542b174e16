#pragma once

#include <algorithm>
#include <vector>

#include "platform/Vector.h"

namespace regolith {

// The point tests the pictures drawn in code share: icons, debug pictures and story pages sample
// them at their own rates.
namespace PictureShapes {

// Squared distance from (x, y) to the segment (x0, y0)-(x1, y1).
inline float SegmentDistanceSquared(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    const float s = len2 > 0.0f ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    const float px = x0 + s * dx - x, py = y0 + s * dy - y;
    return px * px + py * py;
}

// Even-odd rule, so a polygon may be concave.
inline bool InsidePolygon(const std::vector<Vector2>& pts, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            in = !in;
        }
    }
    return in;
}

}  // namespace PictureShapes

}  // namespace regolith
