#pragma once

#include "platform/Color.h"
#include "platform/Renderer.h"

namespace regolith {

struct Sprite;

// Draws a sprite in the object's plane (x right, y up), tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Bounds bounds() const override;
};

}  // namespace regolith
