/*
 * Derives a sprite's bounds from its size and pivot.
 */
#include "platform/SpriteRenderer.h"

#include "platform/Sprite.h"
#include "platform/Transform.h"

namespace regolith {

Bounds SpriteRenderer::bounds() const {
    if (sprite == nullptr) {
        return Renderer::bounds();
    }
    const Vector2 size = sprite->size();
    // The pivot sits at the local origin: with pivot (0, 0), a 2 by 1 sprite is centred on (1,
    // 0.5).
    const Vector3 centre{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0.0f};
    return TransformBounds(transform(), {centre, Vector3{size.x * 0.5f, size.y * 0.5f, 0.0f}});
}

}  // namespace regolith
