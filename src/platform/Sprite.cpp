/*
 * Fills in a sprite that borrows the texture and takes its name.
 */
#include "platform/Sprite.h"

#include "platform/Texture2D.h"

namespace regolith {

Sprite Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Sprite s;
    s.name = texture.name;
    s.texture = &texture;
    s.rect = rect;
    s.pivot = pivot;
    // size() divides by this, so it must be positive.
    s.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

}  // namespace regolith
