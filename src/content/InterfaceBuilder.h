#pragma once

#include <functional>

#include "platform/Font.h"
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
    // Elements added without a parent go under this one from now on (the canvas at first).
    void SetDefaultParent(Transform& parent) { defaultParent_ = &parent; }

    // A full-screen panel that starts over the screen.
    Transform& AddBlindPanel();
    // A label that wraps and sizes its text to fit its rectangle, up to fontSize.
    Text& AddLabel(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                   Transform* parent = nullptr, int fontSize = 28);
    // A label that shows the text of a localisation key in the chosen language.
    Text& AddLocalizedLabel(const char* name, const char* key, Vector2 anchor, Vector2 position, Vector2 size,
                            Transform* parent = nullptr, int fontSize = 28,
                            FontStyle style = FontStyle::Normal);
    Image& AddImage(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                    Transform* parent = nullptr);
    Button& AddButton(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                      std::function<void()> onClick, Transform* parent = nullptr);

private:
    Scene& scene_;
    Transform* canvas_;
    Transform* defaultParent_;
};

}  // namespace regolith
