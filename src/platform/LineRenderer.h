#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Vector.h"

namespace regolith {

// A polyline drawn as a flat strip facing the camera. Widths and colours are interpolated from the
// first point to the last.
class LineRenderer : public Renderer {
public:
    // World positions when useWorldSpace, else local to the object.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    int positionCount() const { return int(positions_.size()); }
    // New points are at the origin; existing points are kept.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    // Index outside the list: ignored (SetPosition) or the origin (GetPosition).
    void SetPosition(int index, Vector3 point);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space.
    std::vector<Vector3> worldPositions() const;

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace regolith
