#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class RectTransform;

// A visible interface element (image, text). Its object carries a RectTransform for its layout.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Takes part in the hit test of points on the screen.
    bool raycastTarget = true;

    // Colour alpha times the alpha of every CanvasGroup above.
    float EffectiveAlpha() const;
    // Active, enabled, a raycast target, not under a group that lets points through, and the
    // screen point inside its rectangle.
    bool IsHitBy(Vector2 screenPoint) const;
    RectTransform* rectTransform() const;
};

}  // namespace regolith
