/*
 * Computes where an interface element lies by walking up its parents. CanvasRect recurses until it
 * meets a Canvas, a parent without a RectTransform or the root, then applies RectIn and the local
 * offset at each level on the way back; ScreenRect scales the result to pixels. No rectangle is
 * cached here, so a changed anchor shows in the next call.
 */
#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace regolith {

// With a parent of 800 x 600 at the origin, default anchors, pivot and size, and anchoredPosition
// (10, 0), the pivot point is (410, 300) and the lower corner (360, 250).
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 pmin = parentRect.min();
    const Vector2 psize = parentRect.size();
    const Vector2 amin = pmin + Vector2::Scale(anchorMin, psize);
    const Vector2 amax = pmin + Vector2::Scale(anchorMax, psize);
    const Vector2 size = (amax - amin) + sizeDelta;
    const Vector2 reference = amin + Vector2::Scale(amax - amin, pivot);
    const Vector2 pivotPoint = reference + anchoredPosition;
    const Vector2 lower = pivotPoint - Vector2::Scale(size, pivot);
    return {lower.x, lower.y, size.x, size.y};
}

namespace {

Rect FullCanvas(const GameObject& from) {
    if (const Canvas* canvas = from.GetComponentInParent<Canvas>()) {
        const Vector2 s = canvas->size();
        return {0, 0, s.x, s.y};
    }
    return {0, 0, float(Screen::width()), float(Screen::height())};
}

}  // namespace

Rect RectTransform::CanvasRect() const {
    const GameObject& self = gameObject();
    // The canvas object's own anchors and local position are ignored: it fills the canvas.
    if (self.GetComponent<Canvas>() != nullptr) {
        return FullCanvas(self);
    }
    const Transform* parent = transform().parent();
    Rect r;
    if (parent == nullptr) {
        r = RectIn(FullCanvas(self));
    } else {
        const RectTransform* parentRect = parent->gameObject().GetComponent<RectTransform>();
        r = RectIn(parentRect != nullptr ? parentRect->CanvasRect() : FullCanvas(parent->gameObject()));
    }
    // Elements also move with their transform's local position (slides and shakes are tweens of it),
    // so drawing and hit tests agree on where a sliding panel is.
    const Vector3 local = transform().localPosition();
    r.x += local.x;
    r.y += local.y;
    return r;
}

Rect RectTransform::ScreenRect() const {
    const Rect r = CanvasRect();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // A scale factor of zero or less counts as 1.
    const float k = canvas != nullptr && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

}  // namespace regolith
