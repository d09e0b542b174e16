#pragma once

#include "godpowers/PointerDrag.h"
#include "platform/Component.h"

namespace regolith {

class RectTransform;

// Scrolls a list up and down inside its viewport with a finger or mouse drag or the mouse wheel.
// The content hangs from the viewport's top.
class ListScroller : public Component {
public:
    // Movement before a press counts as a drag.
    static constexpr float kDragThreshold = 8.0f;
    static constexpr float kWheelStep = 48.0f;

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;

    void Update() override;

    // How far the content is scrolled down, in canvas units (0 at the top).
    float offset() const;
    // The most the content can scroll: what does not fit in the viewport.
    float range() const;
    void ScrollBy(float canvasUnits);
    // Sizes the content, keeping the scroll inside its new range.
    void SetContentHeight(float canvasUnits);

private:
    void Clamp();
    float CanvasScale() const;

    PointerDrag drag_;
};

}  // namespace regolith
