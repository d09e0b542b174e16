/*
 * Builds windows and their controls on top of InterfaceBuilder, then sets their sprites, pivots
 * and text styles. AddWindow comes first; the caller passes the window's transform as parent to
 * the other methods. The images keep addresses into sprites_, so the InterfaceSprites object must
 * outlive whatever is built here.
 */
#include "content/WindowBuilder.h"

#include <string>
#include <utility>

#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

// Moves the pivot to the middle of the upper edge, so a position says where the top of the object
// hangs and a taller one grows downwards.
void HangFromTop(GameObject& object) {
    object.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
}

}  // namespace

UiWindow& WindowBuilder::AddWindow(const char* name, const char* titleKey, WindowSide side, Vector2 size,
                                   std::function<void()> onClose) {
    Image& frame = ui_.AddImage(name, kTop, {0.0f, 0.0f}, size);
    frame.sprite = &sprites_.windowFrame;
    frame.type = Image::Type::Sliced;
    HangFromTop(frame.gameObject());
    Transform& body = frame.transform();
    const std::string base(name);
    // With a title height of 56 the label sits at y -34 and is 44 high. The 160 taken off the
    // width keep it clear of the close button: a window 600 wide gets a title of 440.
    ui_.AddLocalizedLabel((base + "Title").c_str(), titleKey, kTop, {0.0f, -kTitleHeight * 0.5f - 6.0f},
                          {size.x - 160.0f, kTitleHeight - 12.0f}, &body, 30, FontStyle::Bold);
    Button& close = AddSignButton((base + "CloseButton").c_str(), "", body, {size.x * 0.5f - 36.0f, -36.0f},
                                  {48.0f, 48.0f}, std::move(onClose));
    close.gameObject().GetComponent<Image>()->sprite = &sprites_.redBackground;
    close.gameObject().GetComponent<Image>()->type = Image::Type::Simple;
    Image& cross =
        ui_.AddImage((base + "CloseIcon").c_str(), kCentre, {0.0f, 0.0f}, {40.0f, 40.0f}, &close.transform());
    cross.sprite = &sprites_.closeIcon;
    // The icon lies over the button and takes no part in pointer hits, so they land on the button
    // itself.
    cross.raycastTarget = false;
    auto& window = frame.gameObject().AddComponent<UiWindow>();
    window.windowSide = side;
    window.SnapHidden();
    return window;
}

Button& WindowBuilder::AddSignButton(const char* name, const char* sign, Transform& parent, Vector2 position,
                                     Vector2 size, std::function<void()> onClick) {
    Button& button = ui_.AddButton(name, kTop, position, size, std::move(onClick), &parent);
    Image& image = *button.gameObject().GetComponent<Image>();
    image.sprite = &sprites_.buttonFrame;
    image.type = Image::Type::Sliced;
    // `sign` must not be null, since its first character is read; an empty one gives a button
    // without a text child.
    if (*sign == '\0') {
        return button;
    }
    // The font follows the height, rounded down: a button 48 high gets size 28.
    Text& text = ui_.AddLabel((std::string(name) + "Text").c_str(), kCentre, {0.0f, 0.0f},
                              size - Vector2{8.0f, 6.0f}, &button.transform(), int(size.y * 0.6f));
    text.text = sign;
    text.fontStyle = FontStyle::Bold;
    return button;
}

Button& WindowBuilder::AddTextButton(const char* name, const char* key, Transform& parent, Vector2 position,
                                     Vector2 size, std::function<void()> onClick, int fontSize) {
    Button& button = ui_.AddButton(name, kTop, position, size, std::move(onClick), &parent);
    Image& image = *button.gameObject().GetComponent<Image>();
    image.sprite = &sprites_.buttonFrame;
    image.type = Image::Type::Sliced;
    ui_.AddLocalizedLabel((std::string(name) + "Text").c_str(), key, kCentre, {0.0f, 0.0f},
                          size - Vector2{14.0f, 8.0f}, &button.transform(), fontSize);
    return button;
}

Text& WindowBuilder::AddParagraph(const char* name, const char* key, Transform& parent, Vector2 position,
                                  Vector2 size, int fontSize) {
    Text& text = ui_.AddLocalizedLabel(name, key, kTop, position, size, &parent, fontSize);
    HangFromTop(text.gameObject());
    text.alignment = TextAnchor::UpperLeft;
    return text;
}

// The parts share one y and are offset in x from `position`: title -150, minus -40, value 30, plus
// 100, so the value lies midway between the buttons. Nothing here writes a number into the
// returned label; the caller fills it and keeps it current from `less` and `more`.
Text& WindowBuilder::AddStepper(const char* name, const char* titleKey, Transform& parent, Vector2 position,
                                std::function<void()> less, std::function<void()> more) {
    const std::string base(name);
    ui_.AddLocalizedLabel((base + "Title").c_str(), titleKey, kTop, position + Vector2{-150.0f, 0.0f},
                          {150.0f, 44.0f}, &parent, 22)
        .alignment = TextAnchor::MiddleRight;
    AddSignButton((base + "LessButton").c_str(), "-", parent, position + Vector2{-40.0f, 0.0f},
                  {48.0f, 48.0f}, std::move(less));
    AddSignButton((base + "MoreButton").c_str(), "+", parent, position + Vector2{100.0f, 0.0f},
                  {48.0f, 48.0f}, std::move(more));
    return ui_.AddLabel((base + "Text").c_str(), kTop, position + Vector2{30.0f, 0.0f}, {84.0f, 44.0f},
                        &parent, 24);
}

}  // namespace regolith
