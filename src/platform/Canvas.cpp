/*
 * Sizes a canvas from the screen and its scale factor, with 1 standing in for a factor that is not
 * positive.
 */
#include "platform/Canvas.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/Screen.h"

namespace regolith {

Vector2 Canvas::size() const {
    const float k = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return {float(Screen::width()) / k, float(Screen::height()) / k};
}

void Canvas::FitToScreen() {
    if (referenceHeight > 0.0f && Screen::height() > 0) {
        scaleFactor = float(Screen::height()) / referenceHeight;
    }
}

float Canvas::ScaleToFit(Vector2 screen, Vector2 referenceResolution, float matchWidthOrHeight) {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at
    // match 0.5 give logs 1 and -1, so a factor of 1, where a plain average gives 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace regolith
