/*
 * Moves the content's anchored y between 0 at the top and range() at the end. Drags come in screen
 * pixels and are converted by CanvasScale, while ScrollBy takes canvas units. Changes of position
 * or height end in Clamp, which keeps the list inside its range.
 */
#include "presentation/ListScroller.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/RectTransform.h"

namespace regolith {

float ListScroller::CanvasScale() const {
    const float canvasHeight = viewport != nullptr ? viewport->CanvasRect().height : 0.0f;
    // Screen pixels per canvas unit: a viewport 400 units high and 800 pixels tall gives 2, so a
    // drag of 100 pixels scrolls 50 units.
    return canvasHeight > 0.0f ? viewport->ScreenRect().height / canvasHeight : 1.0f;
}

float ListScroller::offset() const {
    return content != nullptr ? content->anchoredPosition.y : 0.0f;
}

float ListScroller::range() const {
    if (viewport == nullptr || content == nullptr) {
        return 0.0f;
    }
    // Content shorter than the viewport gives 0, which also keeps the bounds of std::clamp in
    // order.
    return std::max(0.0f, content->sizeDelta.y - viewport->CanvasRect().height);
}

void ListScroller::ScrollBy(float canvasUnits) {
    if (content != nullptr) {
        content->anchoredPosition.y += canvasUnits;
    }
    Clamp();
}

void ListScroller::SetContentHeight(float canvasUnits) {
    if (content != nullptr) {
        content->sizeDelta.y = canvasUnits;
    }
    Clamp();
}

void ListScroller::Update() {
    if (viewport == nullptr || content == nullptr) {
        return;
    }
    // Screen y grows upwards: a finger moving up pulls the list up, to its later rows.
    content->anchoredPosition.y +=
        drag_.Follow(*viewport, Vector2(0.0f, 1.0f), kDragThreshold).y / CanvasScale();
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.y != 0.0f && viewport->ContainsScreenPoint(Vector2(Input::mousePosition()))) {
        content->anchoredPosition.y -= wheel.y * kWheelStep;
    }
    Clamp();
}

void ListScroller::Clamp() {
    if (content != nullptr) {
        content->anchoredPosition.y = std::clamp(content->anchoredPosition.y, 0.0f, range());
    }
}

}  // namespace regolith
