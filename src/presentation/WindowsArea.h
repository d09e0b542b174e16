#pragma once

#include "platform/Component.h"

namespace regolith {

// The part of the screen the game's windows are laid out in: the full height, and the width left
// of the buttons in the right corners, so an open window never hides their pictures or captions.
// On a screen too narrow for that it widens to the widest window, and to the whole screen at most.
class WindowsArea : public Component {
public:
    // Canvas units kept free along the right edge.
    float rightReserve = 0.0f;
    // Width below which the area does not shrink.
    float minimumWidth = 0.0f;

    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace regolith
