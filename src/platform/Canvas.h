#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

// Root of an interface tree; fills the screen. Canvas units are screen pixels / scaleFactor.
class Canvas : public Component {
public:
    float scaleFactor = 1.0f;
    // When above 0, the canvas is always this many units tall: scaleFactor follows the screen
    // height every frame, so a layout made for that height fits any window.
    float referenceHeight = 0.0f;
    // Higher orders draw on top and are hit first.
    int sortingOrder = 0;

    void Start() override { FitToScreen(); }
    void Update() override { FitToScreen(); }

    // Size in canvas units.
    Vector2 size() const;
    // A scale factor that fits the reference resolution to the screen, blending between
    // matching width (0) and height (1) logarithmically.
    static float ScaleToFit(Vector2 screen, Vector2 referenceResolution, float matchWidthOrHeight);

private:
    void FitToScreen();
};

}  // namespace regolith
