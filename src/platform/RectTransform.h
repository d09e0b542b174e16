#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Vector.h"

namespace regolith {

// Layout of an interface element inside its parent's rectangle, with the conventions of
// anchored layouts: anchors are fractions of the parent rectangle; with both anchors equal the
// element has size sizeDelta, otherwise it stretches between the anchors and sizeDelta is added.
// The pivot (fractions of the element) sits at the anchor reference point plus anchoredPosition.
// Rectangles are in canvas units with the origin at the lower-left corner.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The element's rectangle inside a given parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    // The element's rectangle on its canvas: parents up to the Canvas (or the first object
    // without a RectTransform) give the parent rectangle; the canvas fills the screen.
    Rect CanvasRect() const;
    // CanvasRect in screen pixels (scaled by the canvas's scale factor).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

    void SetStretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
};

}  // namespace regolith
