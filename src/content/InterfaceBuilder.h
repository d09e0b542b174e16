#pragma once

#include <functional>

#include "platform/Vector.h"

namespace regolith {

class Button;
class Image;
class Scene;
class Text;
class Transform;

// Small helpers that lay out interface objects on a canvas (canvas units, origin lower left).
class InterfaceBuilder {
public:
    explicit InterfaceBuilder(Scene& scene);

    Transform& canvas() const { return *canvas_; }

    // A full-screen panel that starts over the screen.
    Transform& AddBlindPanel();
    Text& AddLabel(const char* name, Vector2 anchor, Vector2 position, Vector2 size);
    Image& AddImage(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                    Transform* parent = nullptr);
    Button& AddButton(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                      std::function<void()> onClick);

private:
    Scene& scene_;
    Transform* canvas_;
};

}  // namespace regolith
