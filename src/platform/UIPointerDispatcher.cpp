/*
 * Turns the frame's touches and left mouse button into presses, holds and releases of buttons.
 * Dispatch carries each press through one record in pointers_: Begin hit-tests and fills it, Hold
 * keeps its button alive for the frame, End marks it released, and the next Dispatch erases it.
 * Hover runs after the pointers are settled, and the hold time is sent last, so a button let go
 * this frame gets none. Records link to buttons weakly and calls into buttons for press, hold and
 * release go through Guarded, because a listener may destroy objects or throw.
 */
#include "platform/UIPointerDispatcher.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UIRaycast.h"

namespace regolith {

namespace {

// A listener's failure is reported and stays inside its button, as a component's does.
void Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("button ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string("button ") + what + ": unknown exception");
    }
}

// The button of the topmost element under the point, pressable or not.
Button* ButtonUnder(const std::vector<Graphic*>& hits) {
    // Only the front hit counts: an element with no button on itself or an ancestor still covers
    // the buttons lying beneath it.
    return hits.empty() ? nullptr : hits.front()->gameObject().GetComponentInParent<Button>();
}

}  // namespace

// The result points into pointers_, so it goes stale as soon as Begin erases or appends a record.
UIPointerDispatcher::Pointer* UIPointerDispatcher::Find(int id) {
    const auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

bool UIPointerDispatcher::PressBeganOnInterface(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [pointerId](const Pointer& p) { return p.id == pointerId && p.onInterface; });
}

bool UIPointerDispatcher::AnyPressOnInterface() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.onInterface; });
}

void UIPointerDispatcher::Begin(const Scene& scene, int id, Vector2 position) {
    if (Pointer* old = Find(id); old != nullptr && !old->released) {
        // A press of a pointer still held means its release was lost: no click for it.
        End(scene, *old, old->position, true);
    }
    // Keeps one record per id, also when the earlier one was already released but not yet swept by
    // Dispatch.
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
    Pointer p;
    p.id = id;
    p.position = position;
    p.pressPosition = position;
    const std::vector<Graphic*> hits = UIRaycast::RaycastAll(scene, position);
    p.onInterface = !hits.empty();
    if (Button* button = ButtonUnder(hits)) {
        bool pressed = false;
        // If PointerDown throws, pressed stays false, so the record holds no button and no hold or
        // release will follow.
        Guarded("press", [&] { pressed = button->PointerDown(); });
        if (pressed) {
            p.button = button;
        }
    }
    // A press that hit nothing is recorded too, with onInterface false. The record joins the list
    // after the press listener ran, so that listener does not find its own press there.
    pointers_.push_back(p);
}

// There is no hit test here: a button stays held while the pointer slides off it, and only End
// asks what lies underneath.
void UIPointerDispatcher::Hold(Pointer& p, Vector2 position) {
    p.position = position;
    Button* button = p.button.get();
    if (button == nullptr) {
        return;
    }
    if (!button->IsInteractable()) {
        // Switched off under the finger: it is let go, without a click.
        p.button.Reset();
        Guarded("release", [&] { button->PointerUp(false); });
        return;
    }
    // Two fingers on one button add it once, so it receives the frame time once and not twice.
    if (std::find(heldThisFrame_.begin(), heldThisFrame_.end(), button) == heldThisFrame_.end()) {
        heldThisFrame_.push_back(button);
    }
}

void UIPointerDispatcher::End(const Scene& scene, Pointer& p, Vector2 position, bool canceled) {
    p.position = position;
    p.released = true;
    Button* button = p.button.get();
    // The record stays in the list with released set, which lets PressBeganOnInterface answer for
    // the rest of the frame, but its button is dropped at once so that it cannot be released
    // twice.
    p.button.Reset();
    if (button == nullptr) {
        return;
    }
    // A click needs the topmost button at the release point to be the one pressed. A canceled
    // press skips the hit test altogether.
    const bool click = !canceled && ButtonUnder(UIRaycast::RaycastAll(scene, position)) == button;
    Guarded("release", [&] { button->PointerUp(click); });
}

void UIPointerDispatcher::Hover(const Scene& scene, Vector2 mouse, bool pointersChanged) {
    Button* over = nullptr;
    if (Input::mousePresent() && Input::touchCount() == 0) {
        // Leaving here keeps hovered_ as it was, which saves the hit test while the mouse rests.
        if (!pointersChanged && mouse == hoverTestedAt_) {
            return;
        }
        hoverTestedAt_ = mouse;
        over = ButtonUnder(UIRaycast::RaycastAll(scene, mouse));
    } else {
        // A spot off the screen makes the next frame with a mouse and no touches test again, even
        // if the mouse has not moved since.
        hoverTestedAt_ = Vector2{-1.0f, -1.0f};
    }
    if (Button* old = hovered_.get(); old != over) {
        if (old != nullptr) {
            old->SetHovered(false);
        }
        if (over != nullptr) {
            over->SetHovered(true);
        }
        hovered_ = over;
    }
}

void UIPointerDispatcher::Dispatch(const Scene& scene) {
    // Must be read before the sweep below, as the released records of the last frame are the sign
    // that a press ended.
    const bool pointersChanged =
        std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.released; }) ||
        Input::GetMouseButtonDown(0);
    std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
    heldThisFrame_.clear();
    std::vector<int> seen;

    for (const Touch& t : Input::touches()) {
        seen.push_back(t.fingerId);
        Pointer* p = Find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                Begin(scene, t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A move or an end without a record belongs to a press that is not tracked, for
                // instance one dropped by ReleaseAll, and is ignored.
                if (p != nullptr) {
                    Hold(*p, t.position);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p != nullptr) {
                    End(scene, *p, t.position, t.phase == TouchPhase::Canceled);
                }
                break;
        }
    }

    const Vector2 mouse(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        seen.push_back(kMousePointer);
        Begin(scene, kMousePointer, mouse);
    } else if (Pointer* p = Find(kMousePointer); p != nullptr && !p->released) {
        seen.push_back(kMousePointer);
        if (Input::GetMouseButton(0)) {
            Hold(*p, mouse);
        } else {
            End(scene, *p, mouse, false);
        }
    }

    // A touch that vanished without its end (a lost event, a backend reset) lets go without a click.
    for (Pointer& p : pointers_) {
        if (!p.released && std::find(seen.begin(), seen.end(), p.id) == seen.end()) {
            End(scene, p, p.position, true);
        }
    }

    Hover(scene, mouse, pointersChanged);

    const float dt = Time::unscaledDeltaTime();
    for (Button* button : heldThisFrame_) {
        // A held button's own listener may have destroyed another held one: look each up again.
        const bool stillHeld = std::any_of(pointers_.begin(), pointers_.end(),
                                           [button](const Pointer& p) { return p.button.get() == button; });
        if (stillHeld) {
            Guarded("hold", [&] { button->PointerHeld(dt); });
        }
    }
}

void UIPointerDispatcher::ReleaseAll() {
    // Records are marked and not erased here. The next Dispatch sweeps them, and a finger still
    // down then stays without effect until it begins a new touch.
    for (Pointer& p : pointers_) {
        if (Button* button = p.button.get()) {
            p.button.Reset();
            Guarded("release", [&] { button->PointerUp(false); });
        }
        p.released = true;
    }
}

}  // namespace regolith
