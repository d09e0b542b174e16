#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace regolith {

// A pressable element; it reacts to hits on the Graphic of its object or of its children.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    // Runs onClick when the button can be pressed: interactable, active and enabled, and no
    // CanvasGroup above forbids interaction. Returns whether it ran.
    bool Press();
    bool IsInteractable() const;
};

}  // namespace regolith
