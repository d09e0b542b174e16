#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class World;

// Tells whether the pointer is over the interface, and remembers a press that began on it so
// that the camera does not drag while a finger that started on a button moves onto the map.
class UI : public Component {
public:
    World* world = nullptr;
    bool fingerDown = false;

    void Awake() override;
    void Update() override;

    // Touch devices test touch 0 (false without touches); others test the mouse position.
    bool IsPointerOverUIObject() const;

    // The primary press edges: touch 0 beginning or ending, or the left mouse button.
    static bool PrimaryDown();
    // The dispatcher's id of the primary pointer: touch 0, else the mouse.
    static int PrimaryPointer();
    static bool PrimaryUp();
    // Where the primary pointer is, and whether its press still lasts.
    static Vector2 PrimaryPosition();
    static bool PrimaryHeld();
};

}  // namespace regolith
