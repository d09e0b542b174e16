/*
 * Turns the primary pointer's position, polled on each call, into per-call steps for a press that
 * began inside the given area.
 */
#include "godpowers/PointerDrag.h"

#include <cmath>

#include "godpowers/UI.h"
#include "platform/RectTransform.h"

namespace regolith {

Vector2 PointerDrag::Follow(const RectTransform& area, Vector2 axis, float threshold) {
    const Vector2 p = UI::PrimaryPosition();
    if (UI::PrimaryDown() && area.ContainsScreenPoint(p)) {
        tracking_ = true;
        dragging_ = false;
        pressAt_ = p;
        last_ = p;
    }
    if (!tracking_ || !UI::PrimaryHeld()) {
        tracking_ = false;
        dragging_ = false;
        return Vector2(0.0f, 0.0f);
    }
    const Vector2 moved = p - pressAt_;
    if (!dragging_ && std::abs(moved.x * axis.x + moved.y * axis.y) > threshold) {
        dragging_ = true;
    }
    const Vector2 step = dragging_ ? p - last_ : Vector2(0.0f, 0.0f);
    // Kept current below the threshold too, so the drag starts without a leap: with a threshold of
    // 12 and x at 0, 10 and 15, the third call returns 5.
    last_ = p;
    return step;
}

}  // namespace regolith
