#pragma once

#include <vector>

#include "platform/Vector.h"

namespace regolith {

class Scene;
class Graphic;
class Button;

// The interface elements under a point on the screen.
class UIRaycast {
public:
    // Every hit Graphic, the topmost first: canvases by sorting order (higher first), inside a
    // canvas later-drawn (later in depth-first hierarchy order) first.
    static std::vector<Graphic*> RaycastAll(const Scene& scene, Vector2 screenPoint);
    static bool IsPointerOverUI(const Scene& scene, Vector2 screenPoint);
    // Presses the button of the topmost hit element (on its object or an ancestor); returns it,
    // or null when the topmost element has no button that could be pressed.
    static Button* Click(const Scene& scene, Vector2 screenPoint);
};

}  // namespace regolith
