/*
 * Stores the points of a line and derives their world positions and bounds, converting local
 * points through the transform on each request.
 */
#include "platform/LineRenderer.h"

#include <algorithm>

#include "platform/Transform.h"

namespace regolith {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(std::size_t(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < positionCount()) {
        positions_[std::size_t(index)] = point;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[std::size_t(index)] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    if (useWorldSpace) {
        return positions_;
    }
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) {
        out.push_back(transform().TransformPoint(p));
    }
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = worldPositions();
    if (points.empty()) {
        return Renderer::bounds();
    }
    // Starts at a real point, since a box started at the origin would always include the origin.
    Bounds b{points.front(), Vector3::zero()};
    for (const Vector3& p : points) {
        b.Encapsulate(p);
    }
    // The strip turns with the camera, so its width can point along any axis; half the wider end
    // is added on all three.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3{pad, pad, pad};
    return b;
}

}  // namespace regolith
