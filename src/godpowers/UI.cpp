/*
 * Reduces touch and mouse to one primary pointer: touch 0 comes first, the left mouse button is
 * the fallback. The static queries read Input afresh on each call and keep no state. Between
 * frames fingerDown holds the answer: Update sets it from the dispatcher's record of where the
 * press began and clears it on release.
 */
#include "godpowers/UI.h"

#include "core/Config.h"
#include "core/World.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UIRaycast.h"

namespace regolith {

void UI::Awake() {
    world = World::instance;
}

void UI::Update() {
    // The press was hit-tested when it began, before any button under it could move or hide
    // itself; testing the point again now could find the map under a button just pressed.
    if (PrimaryDown() && scene().uiPointers().PressBeganOnInterface(PrimaryPointer())) {
        fingerDown = true;
    }
    // Checked after the press, so one that begins and ends within the same frame leaves fingerDown
    // false.
    if (PrimaryUp()) {
        fingerDown = false;
    }
}

bool UI::IsPointerOverUIObject() const {
    if (Config::isMobile) {
        if (Input::touchCount() == 0) {
            return false;
        }
        return UIRaycast::IsPointerOverUI(scene(), Input::GetTouch(0).position);
    }
    return UIRaycast::IsPointerOverUI(scene(), Vector2(Input::mousePosition()));
}

int UI::PrimaryPointer() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).fingerId : UIPointerDispatcher::kMousePointer;
}

bool UI::PrimaryDown() {
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        return true;
    }
    return Input::GetMouseButtonDown(0);
}

bool UI::PrimaryUp() {
    if (Input::touchCount() > 0) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            return true;
        }
    }
    return Input::GetMouseButtonUp(0);
}

Vector2 UI::PrimaryPosition() {
    if (Input::touchCount() > 0) {
        return Input::GetTouch(0).position;
    }
    return Vector2(Input::mousePosition());
}

bool UI::PrimaryHeld() {
    // While a touch exists the mouse button is not consulted, so an ended touch 0 reads as
    // released even with the button down.
    if (Input::touchCount() > 0) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    }
    return Input::GetMouseButton(0);
}

}  // namespace regolith
