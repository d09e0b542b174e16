/*
 * Shifts the content along x by drag, wheel or direct call, and clamps after each change to the
 * range the currently shown tools need.
 */
#include "godpowers/ToolStripScroller.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

namespace regolith {

// Screen pixels per canvas unit: a viewport 1600 pixels and 800 units wide gives 2, so a 30 pixel
// drag moves the content 15 units. Without a viewport or a canvas width it falls back to 1.
float ToolStripScroller::CanvasScale() const {
    if (viewport == nullptr) {
        return 1.0f;
    }
    const float canvasWidth = viewport->CanvasRect().width;
    return canvasWidth > 0.0f ? viewport->ScreenRect().width / canvasWidth : 1.0f;
}

float ToolStripScroller::offset() const {
    return content != nullptr ? content->anchoredPosition.x : 0.0f;
}

void ToolStripScroller::ResetScroll() {
    if (content != nullptr) {
        content->anchoredPosition.x = 0.0f;
    }
    Clamp();
}

void ToolStripScroller::ScrollBy(float canvasUnits) {
    if (content != nullptr) {
        content->anchoredPosition.x += canvasUnits;
    }
    Clamp();
}

void ToolStripScroller::Update() {
    if (viewport == nullptr || content == nullptr) {
        return;
    }
    content->anchoredPosition.x +=
        drag_.Follow(*viewport, Vector2(1.0f, 0.0f), kDragThreshold).x / CanvasScale();
    const Vector2 wheel = Input::mouseScrollDelta();
    if ((wheel.x != 0.0f || wheel.y != 0.0f) &&
        viewport->ContainsScreenPoint(Vector2(Input::mousePosition()))) {
        content->anchoredPosition.x += (wheel.y + wheel.x) * kWheelStep;
    }
    Clamp();
}

void ToolStripScroller::Clamp() {
    if (viewport == nullptr || content == nullptr) {
        return;
    }
    const Rect view = viewport->CanvasRect();
    // The content's extent is its widest shown tool, so a short category does not scroll at all.
    float right = 0.0f;
    Transform& strip = content->transform();
    for (int i = 0; i < strip.childCount(); ++i) {
        GameObject& child = strip.GetChild(i).gameObject();
        const RectTransform* r = child.GetComponent<RectTransform>();
        if (r == nullptr || !child.activeSelf()) {
            continue;
        }
        // Takes anchoredPosition.x as the tool's centre, so half the width is added to reach its
        // right edge.
        right = std::max(right, r->anchoredPosition.x + r->sizeDelta.x * 0.5f);
    }
    // Leaves 8 units after the last tool: a view of 400 and a right edge of 600 give -208. An edge
    // of 300 gives 92, capped to 0 so that the lower bound of the clamp cannot pass the upper one.
    const float least = std::min(0.0f, view.width - right - 8.0f);
    content->anchoredPosition.x = std::clamp(content->anchoredPosition.x, least, 0.0f);
}

}  // namespace regolith
