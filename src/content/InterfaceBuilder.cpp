/*
 * Creates a canvas in a scene and adds panels, labels, images and buttons to it. The helpers build
 * on each other: a localised label is a label with a text key attached, and a button is an image
 * with a click handler. Labels, images and buttons without an explicit parent go under the current
 * default parent, so the order of SetDefaultParent and Add calls decides where they land.
 */
#include "content/InterfaceBuilder.h"

#include <algorithm>
#include <utility>

#include "core/BlindsController.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextItem.h"

namespace regolith {

namespace {

// Smallest size best fit may shrink a label to; smaller is no longer comfortable to read.
constexpr int kMinLabelSize = 12;

// Both anchors are the same point, so the rectangle does not stretch with its parent and sizeDelta
// is its actual size.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

InterfaceBuilder::InterfaceBuilder(Scene& scene) : scene_(scene) {
    GameObject& root = scene_.CreateGameObject("Canvas");
    // The blind opens by sliding one screen height down, so the screen is that many units tall.
    root.AddComponent<Canvas>().referenceHeight = -BlindsController::kOpenHeight;
    // Stretched over the whole screen, so anchors of direct children refer to the screen's own
    // edges.
    root.AddComponent<RectTransform>().SetStretch();
    canvas_ = &root.transform();
    defaultParent_ = canvas_;
}

// Goes straight under the canvas whatever the default parent is, and its opaque colour hides what
// lies beneath it.
Transform& InterfaceBuilder::AddBlindPanel() {
    GameObject& panel = scene_.CreateGameObject("Blind", canvas_);
    panel.AddComponent<RectTransform>().SetStretch();
    panel.AddComponent<Image>().color = Color(0.05f, 0.05f, 0.08f, 1.0f);
    return panel.transform();
}

Text& InterfaceBuilder::AddLabel(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                                 Transform* parent, int fontSize) {
    GameObject& object = scene_.CreateGameObject(name, parent != nullptr ? parent : defaultParent_);
    Place(object, anchor, position, size);
    auto& text = object.AddComponent<Text>();
    text.alignment = TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    // The same label holds a short English word and a long Russian or Portuguese one.
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    text.resizeTextForBestFit = true;
    // Keeps the minimum from exceeding the maximum: size 28 may shrink to 12, while a label of
    // size 10 stays at 10.
    text.resizeTextMinSize = std::min(kMinLabelSize, fontSize);
    text.resizeTextMaxSize = fontSize;
    // Lets clicks pass through, so a label lying on a button does not block it.
    text.raycastTarget = false;
    return text;
}

Text& InterfaceBuilder::AddLocalizedLabel(const char* name, const char* key, Vector2 anchor, Vector2 position,
                                          Vector2 size, Transform* parent, int fontSize, FontStyle style) {
    Text& text = AddLabel(name, anchor, position, size, parent, fontSize);
    text.fontStyle = style;
    // The label's text is not set here; the item gets the key and the text component to write to.
    auto& item = text.gameObject().AddComponent<LocalizedTextItem>();
    item.itemName = key;
    item.itemText = &text;
    return text;
}

Image& InterfaceBuilder::AddImage(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                                  Transform* parent) {
    GameObject& object = scene_.CreateGameObject(name, parent != nullptr ? parent : defaultParent_);
    Place(object, anchor, position, size);
    return object.AddComponent<Image>();
}

Button& InterfaceBuilder::AddButton(const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                                    std::function<void()> onClick, Transform* parent) {
    // The button shares its object with the image, which gives it a visible area to click. Callers
    // reach that image through the button's object.
    Image& image = AddImage(name, anchor, position, size, parent);
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace regolith
