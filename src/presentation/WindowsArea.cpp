/*
 * Refits the windows' strip to the canvas at start and again on each update, so a changed canvas
 * size is picked up without any notice.
 */
#include "presentation/WindowsArea.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace regolith {

void WindowsArea::Fit() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    const float screenWidth = canvas->size().x;
    // With a reserve of 200 and a minimum of 800, a 1280 screen gives 1080, a 900 screen 800 and a
    // 700 screen 700.
    const float width = std::min(screenWidth, std::max(screenWidth - rightReserve, minimumWidth));
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {width, 0.0f};
    rect->anchoredPosition = {width * 0.5f, 0.0f};
}

}  // namespace regolith
