#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/Vector.h"

namespace regolith {

class Texture2D;

// A rectangle of a texture placed around a pivot. The texture is a link; its owner keeps it
// alive for as long as the sprite is used.
struct Sprite {
    std::string name;
    Texture2D* texture = nullptr;
    // Texture pixels covered.
    Rect rect;
    // In normalised sprite coordinates: (0.5, 0.5) is the centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // Nine-slice edges in texture pixels (left, bottom, right, top): a sliced image keeps them at
    // their size and stretches only the middle.
    Vector4 border;

    // The sprite of a rectangle of the texture.
    static Sprite Create(Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = 100.0f);
    // World size of the sprite.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace regolith
