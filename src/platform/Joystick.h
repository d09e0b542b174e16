#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class RectTransform;

// An on-screen stick: a pointer that goes down on the stick's graphic steers it until it lets go.
// The input is the pointer's offset from the stick's centre over the stick's radius, at most 1
// long; the handle follows it.
class Joystick : public Component {
public:
    RectTransform* handle = nullptr;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    bool pressed() const { return pressed_; }

    // Drops the pointer and puts the handle back in the middle.
    void Recentre();

    void Update() override;

private:
    bool IsOverStick(Vector2 screenPoint) const;
    void Follow(Vector2 screenPoint);

    bool pressed_ = false;
    // The finger of the press; negative for the mouse.
    int pointerId_ = -1;
    Vector2 input_;
};

}  // namespace regolith
