#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

// The small pictures of the core interface (pause button states, the dashboard and
// camera turn buttons), drawn in code.
// Lives on a scene object so the sprites last exactly as long as the scene that shows them.
class InterfaceSprites : public Component {
public:
    InterfaceSprites();

    Sprite playIcon;
    Sprite pauseIcon;
    Sprite redBackground;
    Sprite blueBackground;
    Sprite dashboardIcon;
    Sprite rotateLeftIcon;
    Sprite rotateRightIcon;
    // Nine-sliced: a window's frame, a button's body, and the two faces of a switch.
    Sprite windowFrame;
    Sprite buttonFrame;
    Sprite onBtnSprite;
    Sprite offBtnSprite;
    Sprite settingsIcon;
    Sprite closeIcon;

private:
    Texture2D& NewTexture(const char* name, int size = 32);

    std::vector<std::unique_ptr<Texture2D>> textures_;
};

}  // namespace regolith
