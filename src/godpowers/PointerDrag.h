#pragma once

#include "platform/Vector.h"

namespace regolith {

class RectTransform;

// Follows a press of the primary pointer (touch 0 or the left mouse button) that began inside an
// area, and tells how far it moved once it moved far enough along an axis to count as a drag.
class PointerDrag {
public:
    // The movement of this frame in screen pixels; zero until the press counts as a drag.
    Vector2 Follow(const RectTransform& area, Vector2 axis, float threshold);
    bool dragging() const { return dragging_; }

private:
    bool tracking_ = false;
    bool dragging_ = false;
    Vector2 pressAt_;
    Vector2 last_;
};

}  // namespace regolith
