/*
 * Turns pointer presses, holds and releases into button events. Several pointers may hold the
 * button at once, so a count tracks them and one hold time is shared.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace regolith {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled && !g->interactable) {
                return false;
            }
        }
    }
    return true;
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

bool Button::PointerDown() {
    if (!IsInteractable()) {
        return false;
    }
    // A second pointer joining keeps the time already held.
    if (holders_++ == 0) {
        heldTime_ = 0.0f;
    }
    onPointerDown.Invoke();
    return true;
}

void Button::PointerHeld(float unscaledDeltaTime) {
    if (holders_ == 0) {
        return;
    }
    heldTime_ += unscaledDeltaTime;
    onHeld.Invoke();
}

// A release goes through even if the button was disabled meanwhile; the click is checked again by
// Press, after the onPointerUp handlers have run.
void Button::PointerUp(bool click) {
    if (holders_ == 0) {
        return;
    }
    if (--holders_ == 0) {
        heldTime_ = 0.0f;
    }
    onPointerUp.Invoke();
    if (click) {
        Press();
    }
}

}  // namespace regolith
