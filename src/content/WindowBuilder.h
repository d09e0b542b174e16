#pragma once

#include <functional>

#include "platform/Vector.h"
#include "presentation/UiWindow.h"

namespace regolith {

class Button;
class InterfaceBuilder;
class Text;
class Transform;
class InterfaceSprites;

// Windows with a sliced frame, a title and a close button, and the controls laid out in them.
// Positions inside a window are from its top centre, y downwards negative.
class WindowBuilder {
public:
    static constexpr Vector2 kTop{0.5f, 1.0f};
    static constexpr float kTitleHeight = 56.0f;

    WindowBuilder(InterfaceBuilder& ui, const InterfaceSprites& sprites) : ui_(ui), sprites_(sprites) {}

    InterfaceBuilder& ui() const { return ui_; }
    const InterfaceSprites& sprites() const { return sprites_; }

    // A hidden window of the given size hanging from the top of the screen; the close button in its
    // upper right corner runs onClose.
    UiWindow& AddWindow(const char* name, const char* titleKey, WindowSide side, Vector2 size,
                        std::function<void()> onClose);

    // A framed button with a localised caption.
    Button& AddTextButton(const char* name, const char* key, Transform& parent, Vector2 position,
                          Vector2 size, std::function<void()> onClick, int fontSize = 22);
    // A framed button with a fixed caption (a sign such as "+").
    Button& AddSignButton(const char* name, const char* sign, Transform& parent, Vector2 position,
                          Vector2 size, std::function<void()> onClick);
    // A wrapped paragraph of a localisation key.
    Text& AddParagraph(const char* name, const char* key, Transform& parent, Vector2 position, Vector2 size,
                       int fontSize = 22);
    // A label between a "-" and a "+" button, under a localised title on its left.
    Text& AddStepper(const char* name, const char* titleKey, Transform& parent, Vector2 position,
                     std::function<void()> less, std::function<void()> more);

private:
    InterfaceBuilder& ui_;
    const InterfaceSprites& sprites_;
};

}  // namespace regolith
