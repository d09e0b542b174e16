/*
 * Builds the minimap's objects under the canvas, holder, frame, tappable picture and outline, each
 * a child of the one before, and stores the pieces in the MiniMapView on the holder.
 */
#include "content/MiniMapPanel.h"

#include "content/InterfaceBuilder.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "presentation/MiniMapView.h"

namespace regolith {

namespace {

constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// Canvas units of a 600-unit-tall screen: big enough to aim a tap at, clear of the top buttons.
constexpr float kSide = 150.0f;
constexpr float kBorder = 4.0f;

}  // namespace

MiniMapView& AddMiniMapPanel(Scene& scene, InterfaceBuilder& ui) {
    GameObject& holder = scene.CreateGameObject("MiniMap", &ui.canvas());
    holder.AddComponent<RectTransform>().SetStretch();
    MiniMapView& view = holder.AddComponent<MiniMapView>();

    // The offset from the top left corner is 75 + 12 = 87 each way, negative in y because y runs
    // upwards.
    Image& border = ui.AddImage("MiniMapFrame", kTopLeft, {kSide * 0.5f + 12.0f, -(kSide * 0.5f + 12.0f)},
                                {kSide + 2.0f * kBorder, kSide + 2.0f * kBorder}, &holder.transform());
    border.color = Color(0.08f, 0.1f, 0.14f, 0.9f);
    MiniMapView* link = &view;
    Button& picture = ui.AddButton(
        "MiniMapPicture", kCentre, {0.0f, 0.0f}, {kSide, kSide}, [link] { link->OnTap(); },
        &border.transform());
    Image& outline =
        ui.AddImage("MiniMapFootprint", kCentre, {0.0f, 0.0f}, {kSide, kSide}, &picture.transform());
    // Lets taps pass through the outline to the picture button beneath it.
    outline.raycastTarget = false;

    view.panel = &border.gameObject();
    view.frame = picture.gameObject().GetComponent<RectTransform>();
    view.picture = picture.gameObject().GetComponent<Image>();
    view.footprint = &outline;
    // Hides frame, picture and outline together, while the holder with the view stays active.
    border.gameObject().SetActive(false);
    return view;
}

}  // namespace regolith
