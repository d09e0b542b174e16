/*
 * Fills the already created debug window with switches and action buttons, and adds the displays
 * they control. Tables of member pointers tie each button to a DebugController method, so one loop
 * can build a whole row. The frame rate and log panels stand outside the window, and their
 * pointers go to the controller. A tap target in the information window leads to OpenDebugWindow.
 * Both controllers and the debug window must therefore exist before the call, and the information
 * window too if the target is wanted.
 */
#include "content/DebugWindow.h"

#include <string>

#include "content/DebugIcons.h"
#include "content/GameWindows.h"
#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/WindowBuilder.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/DebugController.h"
#include "presentation/SwitchCaption.h"
#include "presentation/WindowsController.h"

namespace regolith {

namespace {

constexpr Vector2 kTop = WindowBuilder::kTop;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kIconSize{64.0f, 64.0f};
const Color kBacking{0.05f, 0.06f, 0.1f, 0.72f};

// Keeps the address of the sprite, not a copy, so the sprite must outlive the image. The picture
// takes no taps, which leaves them to a button it lies on.
void AddIcon(InterfaceBuilder& ui, const std::string& name, const Sprite& sprite, Transform& parent,
             Vector2 at, Vector2 size) {
    Image& icon = ui.AddImage(name.c_str(), kTop, at, size, &parent);
    icon.sprite = &sprite;
    icon.raycastTarget = false;
}

}  // namespace

void BuildDebugWindow(WindowBuilder& windows, World& world, InterfaceBuilder& ui) {
    DebugController* debug = world.debugController;
    WindowsController* c = world.windowsController;
    // Returns before anything is created, so a missing controller or window leaves the scene
    // unchanged.
    if (debug == nullptr || c == nullptr || c->debugWindow == nullptr) {
        return;
    }
    Scene& scene = debug->scene();
    // Made a scene component because the images below point at its sprites long after this
    // function has returned.
    const DebugIcons& icons = scene.CreateGameObject("DebugIcons").AddComponent<DebugIcons>();
    const InterfaceSprites& sprites = windows.sprites();
    // Set before the switches are built, since their loop reads offBtnSprite back from the
    // controller.
    debug->onBtnSprite = &sprites.onBtnSprite;
    debug->offBtnSprite = &sprites.offBtnSprite;
    Transform& body = c->debugWindow->transform();

    // The four switches: picture, caption, and an on/off button whose frame shows the state.
    struct Switch {
        const char* name;
        const char* key;
        const Sprite* icon;
        void (DebugController::*flip)();
        // A pointer to a field, telling the loop which of the controller's image pointers to fill
        // for this switch.
        Image* DebugController::*image;
    };
    const Switch switches[] = {
        {"DebugLog", "errorLog", &icons.logIcon, &DebugController::SwitchLogShow,
         &DebugController::logButtonImage},
        {"DebugFps", "fpsCounter", &icons.fpsIcon, &DebugController::SwitchFPSShow,
         &DebugController::fpsButtonImage},
        {"DebugQuickEngineers", "quickEngineers", &icons.quickEngineersIcon,
         &DebugController::SwitchQuickEngeneers, &DebugController::quickEngeneersButtonImage},
        {"DebugStress", "stressTest", &icons.stressIcon, &DebugController::SpawnDebugSwitch,
         &DebugController::debugSpawnButtonImage},
    };
    // Four columns 190 apart, centred on the window: -285, -95, 95 and 285. A fifth switch needs a
    // new start and step to stay centred.
    float x = -285.0f;
    for (const Switch& s : switches) {
        const std::string base(s.name);
        AddIcon(ui, base + "Icon", *s.icon, body, {x, -100.0f}, kIconSize);
        ui.AddLocalizedLabel((base + "Caption").c_str(), s.key, kTop, {x, -162.0f}, {180.0f, 34.0f}, &body,
                             20);
        // The method pointer is copied into the lambda as f. The table and s are gone once this
        // function returns, so a reference to either would dangle when the button is pressed.
        Button& button =
            windows.AddTextButton((base + "Button").c_str(), SwitchCaption::kOffKey, body, {x, -210.0f},
                                  {130.0f, 48.0f}, [debug, f = s.flip] { (debug->*f)(); }, 18);
        Image* image = button.gameObject().GetComponent<Image>();
        image->sprite = debug->offBtnSprite;
        // Writes to the field chosen by the table; for the first switch this is
        // debug->logButtonImage = image. The frame starts with the off sprite, matching the off
        // caption given above.
        debug->*s.image = image;
        AddSwitchCaption(button, sprites.onBtnSprite);
        x += 190.0f;
    }

    // The map overlays, the next build level and a forced error: buttons with a picture.
    ui.AddLocalizedLabel("DebugOverlaysTitle", "mapOverlays", kTop, {0.0f, -262.0f}, {600.0f, 34.0f}, &body,
                         22, FontStyle::Bold);
    // Needs no image field, unlike a switch, because these buttons show no on or off state.
    struct Action {
        const char* name;
        const char* key;
        const Sprite* icon;
        void (DebugController::*run)();
    };
    const Action actions[] = {
        {"DebugWalkable", "walkableOverlay", &icons.walkableIcon, &DebugController::ShowUnwalkable},
        {"DebugCanSetItem", "canSetItemOverlay", &icons.canSetItemIcon, &DebugController::ShowCanSetItem},
        {"DebugHideOverlay", "hideOverlay", &icons.hideOverlayIcon, &DebugController::ResetMaps},
        {"DebugNextLevel", "nextBuildLevel", &icons.nextLevelIcon, &DebugController::AddNextLevelForBuild},
        {"DebugForceError", "forceError", &icons.errorIcon, &DebugController::ForceError},
    };
    // Five columns 150 apart, again centred: -300, -150, 0, 150 and 300.
    x = -300.0f;
    for (const Action& a : actions) {
        const std::string base(a.name);
        Button& button = windows.AddSignButton((base + "Button").c_str(), "", body, {x, -330.0f},
                                               {96.0f, 96.0f}, [debug, f = a.run] { (debug->*f)(); });
        // A child of the button, placed 48 below its top, which is half of the button's height of
        // 96. The caption belongs to the window body instead, since it stands below the button.
        AddIcon(ui, base + "Icon", *a.icon, button.transform(), {0.0f, -48.0f}, kIconSize);
        ui.AddLocalizedLabel((base + "Caption").c_str(), a.key, kTop, {x, -405.0f}, {140.0f, 48.0f}, &body,
                             18);
        x += 150.0f;
    }

    // The frame rate in the upper left corner, and the on-screen log under it; both start hidden
    // and never take a tap.
    Image& fpsBacking = ui.AddImage("FpsDisplay", {0.0f, 1.0f}, {130.0f, -28.0f}, {240.0f, 40.0f});
    // The panel's x of 130 is half its width of 240 plus a margin of 10; the log panel follows the
    // same sum, 560 / 2 + 10 = 290.
    fpsBacking.color = kBacking;
    fpsBacking.raycastTarget = false;
    debug->fpsText =
        &ui.AddLabel("FpsText", kCentre, {0.0f, 0.0f}, {230.0f, 34.0f}, &fpsBacking.transform(), 22);
    debug->fpsText->raycastTarget = false;
    // Shown until a first measured value replaces it.
    debug->fpsText->text = "-- FPS";
    // The controller gets the backing, not the label, so switching this one object hides both.
    debug->fpsGO = &fpsBacking.gameObject();
    debug->fpsGO->SetActive(false);

    Image& logBacking = ui.AddImage("DebugLogPanel", {0.0f, 0.5f}, {290.0f, 0.0f}, {560.0f, 380.0f});
    logBacking.color = kBacking;
    logBacking.raycastTarget = false;
    debug->logText =
        &ui.AddLabel("DebugLogText", kCentre, {0.0f, 0.0f}, {540.0f, 360.0f}, &logBacking.transform(), 18);
    // The last line rests on the foot of the panel, so the log grows upwards.
    debug->logText->alignment = TextAnchor::LowerLeft;
    debug->logText->raycastTarget = false;
    debug->logText->color = Color(1.0f, 0.75f, 0.7f, 1.0f);
    debug->logObj = &logBacking.gameObject();
    debug->logObj->SetActive(false);

    // The hidden target: the version line at the foot of the information window, on a clear patch.
    if (c->infoWindow != nullptr) {
        // Without an information window only this target is left out; the rest of the debug
        // interface is already in place.
        Button& target = ui.AddButton(
            "DebugTapTarget", kTop, {0.0f, -452.0f}, {320.0f, 36.0f}, [debug] { debug->OpenDebugWindow(); },
            &c->infoWindow->transform());
        Image& patch = *target.gameObject().GetComponent<Image>();
        patch.sprite = &sprites.blueBackground;
        // Alpha 0 makes the patch invisible, yet the image stays in place as the area that
        // receives the tap.
        patch.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        Text& version = ui.AddLabel("DebugTapTargetText", kCentre, {0.0f, 0.0f}, {310.0f, 32.0f},
                                    &target.transform(), 18);
        version.text = "Regolith " + Application::version();
        version.color = Color(0.75f, 0.8f, 0.9f, 1.0f);
        // The label covers most of the patch, so it must leave taps to the button.
        version.raycastTarget = false;
    }
}

}  // namespace regolith
