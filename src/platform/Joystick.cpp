/*
 * Turns touches or the mouse into a stick direction. While nothing is held, Update looks for a new
 * press on the stick; after that it tracks the captured pointer, and Follow recomputes the input
 * and the handle from its position. The hit test runs only for a new press, so a captured finger
 * keeps steering after it slides off the graphic.
 */
#include "platform/Joystick.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/UIRaycast.h"

namespace regolith {

bool Joystick::IsOverStick(Vector2 screenPoint) const {
    const std::vector<Graphic*> hits = UIRaycast::RaycastAll(scene(), screenPoint);
    // Only the first hit counts, so another graphic ahead in the list keeps the press from the
    // stick.
    return !hits.empty() && hits.front()->transform().IsChildOf(transform());
}

void Joystick::Recentre() {
    pressed_ = false;
    pointerId_ = -1;
    input_ = Vector2::zero();
    if (handle != nullptr) {
        handle->anchoredPosition = Vector2::zero();
    }
}

void Joystick::Follow(Vector2 screenPoint) {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect screen = rect->ScreenRect();
    // At least one pixel, so an empty rect does not divide by zero. On a 200 by 200 rect, a
    // pointer 50 pixels right of centre gives (0.5, 0).
    const float radius = std::max(1.0f, std::min(screen.width, screen.height) * 0.5f);
    Vector2 offset = (screenPoint - screen.center()) / radius;
    if (offset.magnitude() > 1.0f) {
        offset = offset.normalized();
    }
    input_ = offset;
    if (handle != nullptr) {
        handle->anchoredPosition = offset * (std::min(rect->sizeDelta.x, rect->sizeDelta.y) * 0.5f);
    }
}

void Joystick::Update() {
    if (!pressed_) {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began && IsOverStick(touch.position)) {
                pressed_ = true;
                pointerId_ = touch.fingerId;
                Follow(touch.position);
                return;
            }
        }
        if (Input::touchCount() == 0 && Input::GetMouseButtonDown(0) &&
            IsOverStick(Vector2(Input::mousePosition()))) {
            pressed_ = true;
            pointerId_ = -1;
            Follow(Vector2(Input::mousePosition()));
        }
        return;
    }
    if (pointerId_ < 0) {
        if (!Input::GetMouseButton(0)) {
            Recentre();
            return;
        }
        Follow(Vector2(Input::mousePosition()));
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == pointerId_) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                break;
            }
            Follow(touch.position);
            return;
        }
    }
    // Reached when the finger ends, is canceled or is missing from the list, so a lost release
    // cannot leave the stick held.
    Recentre();
}

}  // namespace regolith
