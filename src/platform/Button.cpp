/*
 * Counts the pointers holding a button and turns their presses, holds and releases into events.
 * PointerDown adds a holder, PointerHeld adds up the held time, and PointerUp removes a holder and
 * may go on to Press. Holds and releases are ignored while the count is zero, so a refused
 * PointerDown has no later effect.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace regolith {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    // The walk starts at the button's own object, so a group beside the button counts too; a
    // disabled group forbids nothing.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled && !g->interactable) {
                return false;
            }
        }
    }
    return true;
}

Button::State Button::state() const {
    if (!interactable) {
        return State::Disabled;
    }
    if (holders_ > 0) {
        return State::Pressed;
    }
    return hovered_ ? State::Highlighted : State::Normal;
}

Color Button::Shade(Color color, State state) {
    switch (state) {
        case State::Normal:
            return color;
        case State::Highlighted:
            return Color::Lerp(color, Color::white(), 0.25f).WithAlpha(color.a);
        case State::Pressed:
            return Color{color.r * 0.65f, color.g * 0.65f, color.b * 0.65f, color.a};
        case State::Disabled: {
            // Squeezes brightness into a narrow band: a grayscale of 0 becomes 0.35 and 1 becomes
            // 0.65.
            const float grey = 0.35f + 0.3f * color.grayscale();
            return Color{grey, grey, grey, color.a * 0.6f};
        }
    }
    return color;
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

void Button::PointerUp(bool click) {
    if (holders_ == 0) {
        return;
    }
    if (--holders_ == 0) {
        heldTime_ = 0.0f;
    }
    onPointerUp.Invoke();
    // The click comes after onPointerUp and is checked afresh, so a listener that disables the
    // button there prevents it.
    if (click) {
        Press();
    }
}

}  // namespace regolith
