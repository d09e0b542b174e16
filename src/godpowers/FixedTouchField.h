#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

// The look pad of unit control: while a pointer that went down on the pad is held, TouchDist is
// how far it moved since the previous frame; (0, 0) once it is released.
class FixedTouchField : public Component {
public:
    Vector2 TouchDist;
    Vector2 PointerOld;
    // The finger of the press; negative for the mouse.
    int PointerId = -1;
    bool Pressed = false;

    void Update() override;

private:
    bool IsOverPad(Vector2 screenPoint) const;
    void Release();
};

}  // namespace regolith
