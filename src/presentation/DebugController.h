#pragma once

#include "platform/Component.h"

namespace regolith {

class Image;
struct Sprite;

// Switches of the hidden debug window that the game logic reads. Quick engineers build in a tenth
// of a second and look for work as often, so that a base can be watched growing.
class DebugController : public Component {
public:
    bool quickEngeneers = false;
    Image* quickEngeneersButtonImage = nullptr;
    const Sprite* onBtnSprite = nullptr;
    const Sprite* offBtnSprite = nullptr;

    void SwitchQuickEngeneers();
};

}  // namespace regolith
