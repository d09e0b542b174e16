#pragma once

#include "godpowers/PointerDrag.h"
#include "platform/Component.h"

namespace regolith {

class RectTransform;

// Scrolls the strip of tools sideways with a finger drag or the mouse wheel. The viewport clips the
// tools, in drawing and in hit tests, so a tool scrolled out of view neither shows nor lets a press
// through to the map.
class ToolStripScroller : public Component {
public:
    // Movement before a press on the strip counts as a drag (and its tool is not chosen).
    static constexpr float kDragThreshold = 12.0f;
    static constexpr float kWheelStep = 84.0f;

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;

    void Update() override;

    // Whether the press now ending moved the strip: such a release chooses no tool.
    bool dragging() const { return drag_.dragging(); }
    // Back to the first tool at once.
    void ResetScroll();
    // The content's x position in canvas units (0 at the start, negative once scrolled).
    float offset() const;
    void ScrollBy(float canvasUnits);

private:
    void Clamp();
    float CanvasScale() const;

    PointerDrag drag_;
};

}  // namespace regolith
