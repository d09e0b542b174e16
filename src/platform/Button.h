#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace regolith {

// A pressable element; it reacts to hits on the Graphic of its object or of its children.
// Pointers reach it through the scene's UIPointerDispatcher: a press on it, every frame it stays
// held, and the release; a release over the button is a click.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
    // A pointer went down on the button.
    Event<> onPointerDown;
    // Once a frame while held, from the frame after the press (a fire button, a tool description).
    Event<> onHeld;
    // The pointer that held the button let go or was lost, over the button or not.
    Event<> onPointerUp;

    // Runs onClick when the button can be pressed: interactable, active and enabled, and no
    // CanvasGroup above forbids interaction. Returns whether it ran.
    bool Press();
    bool IsInteractable() const;

    // Whether a pointer holds the button now, and for how long it has (unscaled seconds).
    bool isHeld() const { return holders_ > 0; }
    float heldTime() const { return heldTime_; }

    // Engine side, for the pointer dispatch. PointerDown refuses (false) a button that cannot be
    // pressed; PointerUp with `click` runs onClick when the button still can be pressed.
    bool PointerDown();
    void PointerHeld(float unscaledDeltaTime);
    void PointerUp(bool click);

private:
    int holders_ = 0;
    float heldTime_ = 0.0f;
};

}  // namespace regolith
