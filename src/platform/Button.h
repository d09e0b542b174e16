#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace regolith {

// A pressable element; it reacts to hits on the Graphic of its object or of its children.
// Pointers reach it through the scene's UIPointerDispatcher: a press on it, every frame it stays
// held, and the release; a release over the button is a click.
class Button : public Component {
public:
    // How the button looks now. Disabled follows the button's own `interactable` only, so a window
    // whose group is closed while it slides out does not flash grey.
    enum class State { Normal, Highlighted, Pressed, Disabled };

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

    State state() const;
    // The colour a graphic of the button (its own or a child's) is drawn with in a state: lighter
    // under the mouse, darker while pressed, grey and faded when refused.
    static Color Shade(Color color, State state);

    // Engine side: the mouse rests over the button (kept by the pointer dispatch).
    void SetHovered(bool hovered) { hovered_ = hovered; }
    bool hovered() const { return hovered_; }

    // Engine side, for the pointer dispatch. PointerDown refuses (false) a button that cannot be
    // pressed; PointerUp with `click` runs onClick when the button still can be pressed.
    bool PointerDown();
    void PointerHeld(float unscaledDeltaTime);
    void PointerUp(bool click);

private:
    int holders_ = 0;
    float heldTime_ = 0.0f;
    bool hovered_ = false;
};

}  // namespace regolith
