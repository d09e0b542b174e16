/*
 * Builds a dimming layer as one object with a stretched rect, an image and a button, and shows or
 * hides it by switching that object on and off. Taps reach onTap through the button's onClick.
 */
#include "platform/DimmedOverlay.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace regolith {

DimmedOverlay& DimmedOverlay::Create(Scene& scene, Transform& parent, const char* name, Color shade) {
    GameObject& root = scene.CreateGameObject(name, &parent);
    root.AddComponent<RectTransform>().SetStretch();
    Image& image = root.AddComponent<Image>();
    image.color = shade;
    Button& button = root.AddComponent<Button>();
    DimmedOverlay& overlay = root.AddComponent<DimmedOverlay>();
    overlay.dim = &image;
    overlay.tapTarget = &button;
    DimmedOverlay* self = &overlay;
    // The listener holds a plain pointer to the overlay, which sits on the same object as the
    // button.
    button.onClick.AddListener([self] { self->onTap.Invoke(); });
    root.SetActive(false);
    return overlay;
}

void DimmedOverlay::Show() {
    gameObject().SetActive(true);
}

void DimmedOverlay::Hide() {
    gameObject().SetActive(false);
}

bool DimmedOverlay::IsShown() const {
    // Still false after Show() while an ancestor is inactive.
    return gameObject().activeInHierarchy();
}

}  // namespace regolith
