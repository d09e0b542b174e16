#pragma once

#include "platform/Graphic.h"

namespace regolith {

struct Sprite;

// A sprite (or a plain colour without one) drawn in the element's rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Edge or angle the fill grows from (meaning depends on fillMethod).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Draws the sprite's rows as the element's columns (texture u along the element's height, v
    // along its width), for pictures stored with the first index as the row.
    bool transposed = false;

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace regolith
