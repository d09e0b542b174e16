#pragma once

#include <vector>

#include "platform/Vector.h"
#include "platform/WeakRef.h"

namespace regolith {

class Button;
class Scene;

// Brings the frame's pointers (every touch, and the left mouse button) to the interface: a press
// is hit-tested against the interface once, when it begins, and the button under it is pressed,
// held and released. Whatever the press began on is remembered until the frame after its release,
// so map input can leave alone every press that began on the interface, even after the element
// under it moved, hid itself or the pointer slid off it. The scene runs it before the per-frame
// steps, so both backends (and scripted tests) go through this one path.
class UIPointerDispatcher {
public:
    // Pointer id of the left mouse button; touches use their fingerId.
    static constexpr int kMousePointer = -1;

    struct Pointer {
        int id = 0;
        Vector2 position;
        Vector2 pressPosition;
        // The press began over an interface element (a button or not).
        bool onInterface = false;
        // The button the press holds, if it began on one that could be pressed.
        WeakRef<Button> button;
        // Let go this frame; the record goes at the next dispatch.
        bool released = false;
    };

    // Reads Input for this frame and sends the presses, holds and releases.
    void Dispatch(const Scene& scene);
    // Whether the pointer's press (held now, or let go this frame) began on the interface.
    bool PressBeganOnInterface(int pointerId) const;
    bool AnyPressOnInterface() const;
    const std::vector<Pointer>& pointers() const { return pointers_; }
    // Lets go of every held button without a click.
    void ReleaseAll();
    // The button the mouse rests over, pressable or not; none while fingers touch the screen.
    Button* hoveredButton() const { return hovered_.get(); }

private:
    Pointer* Find(int id);
    void Begin(const Scene& scene, int id, Vector2 position);
    void Hold(Pointer& p, Vector2 position);
    void End(const Scene& scene, Pointer& p, Vector2 position, bool canceled);
    void Hover(const Scene& scene, Vector2 mouse, bool pointersChanged);

    std::vector<Pointer> pointers_;
    std::vector<Button*> heldThisFrame_;
    WeakRef<Button> hovered_;
    // Where the mouse was at the last hover test; the test runs again only when it moved or a
    // press began or ended, as the hit test walks every canvas.
    Vector2 hoverTestedAt_{-1.0f, -1.0f};
};

}  // namespace regolith
