/*
 * Turns one held pointer, a finger or the left mouse button, into a movement per frame. Update has
 * two states: while idle it looks for a press that starts on this pad, and while pressed it
 * follows that same pointer until it ends, when Release returns the pad to idle.
 */
#include "godpowers/FixedTouchField.h"

#include <vector>

#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/UIRaycast.h"

namespace regolith {

bool FixedTouchField::IsOverPad(Vector2 screenPoint) const {
    const std::vector<Graphic*> hits = UIRaycast::RaycastAll(scene(), screenPoint);
    // Only the first hit counts, so a press is refused when something outside this pad's hierarchy
    // comes first in the list.
    return !hits.empty() && hits.front()->transform().IsChildOf(transform());
}

void FixedTouchField::Release() {
    Pressed = false;
    TouchDist = Vector2::zero();
}

void FixedTouchField::Update() {
    if (!Pressed) {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began && IsOverPad(touch.position)) {
                Pressed = true;
                PointerId = touch.fingerId;
                PointerOld = touch.position;
                break;
            }
        }
        // The mouse is tried only when no finger is down.
        if (!Pressed && Input::touchCount() == 0 && Input::GetMouseButtonDown(0) &&
            IsOverPad(Vector2(Input::mousePosition()))) {
            Pressed = true;
            PointerId = -1;
            PointerOld = Vector2(Input::mousePosition());
        }
        // The press itself has not moved yet.
        TouchDist = Vector2::zero();
        return;
    }
    if (PointerId < 0) {
        const Vector2 now(Input::mousePosition());
        TouchDist = now - PointerOld;
        PointerOld = now;
        if (!Input::GetMouseButton(0)) {
            Release();
        }
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == PointerId) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                break;
            }
            TouchDist = touch.position - PointerOld;
            PointerOld = touch.position;
            return;
        }
    }
    // Reached when the followed finger ended, was cancelled or is gone from the list.
    Release();
}

}  // namespace regolith
