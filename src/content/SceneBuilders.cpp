/*
 * Builds the main menu and game scenes and registers the builders of the menu, game and shop
 * scenes. Each of the two builders here first creates the controllers, which yields the World,
 * then the sprites, then the interface. Data flows one way while building: widgets are created and
 * their addresses stored in controller fields. Afterwards control flows back, as a press runs a
 * handler that calls a controller. The handlers outlive the builder, so they hold pointers or
 * references to long-lived objects, not to the builder's own variables.
 */
#include "content/SceneBuilders.h"

#include <string>

#include "content/DashboardWindows.h"
#include "content/GameWindows.h"
#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/MapContent.h"
#include "content/MiniMapPanel.h"
#include "content/ShopScene.h"
#include "content/StartUpOrder.h"
#include "content/StoryScreens.h"
#include "content/ToolBarBuilder.h"
#include "content/UnitControlInterface.h"
#include "content/WorldEffectTemplates.h"
#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "presentation/LeaveGuard.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/TimeController.h"
#include "presentation/WindowsArea.h"
#include "presentation/WindowsController.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr int kWindowsCanvasOrder = 10;
// The corner buttons stand 90 units apart, centre to centre (50, 140, 230, 320 from the right
// edge), so this width leaves gaps of 10. A larger size needs new positions too.
constexpr Vector2 kCornerButton{80.0f, 80.0f};
// The settings button's centre from the right edge: it stands left of the menu, speed and pause.
constexpr float kSettingsButtonX = 320.0f;

// The sprites sit on a scene object because images keep their addresses: the object has to last as
// long as the images that show them.
InterfaceSprites& AddInterfaceSprites(Scene& scene) {
    return scene.CreateGameObject("InterfaceSprites").AddComponent<InterfaceSprites>();
}

}  // namespace

// The controllers come first because the windows are built against the World they return, and the
// sprites come before the windows that show them.
void BuildDashboardScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::dashBoard);
    InterfaceSprites& sprites = AddInterfaceSprites(scene);
    InterfaceBuilder ui(scene);
    BuildDashboardWindows(scene, world, ui, sprites);
    // Last, so it covers everything while it is closed.
    world.blindsController->blind = &ui.AddBlindPanel();
}

// Two canvases are built. The buttons, tool bar and panels go on the first, the windows and the
// blind on a second one sorted above it. gameConfig and blindsController are used without a null
// check, so creating the controllers must have set them; the clock, camera rig, effects and
// windows controllers may be missing, and their parts are then left out.
void BuildGameScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::gameScene);
    AddMapContent(scene, world);
    GameConfig& config = *world.gameConfig;
    InterfaceSprites& sprites = AddInterfaceSprites(scene);
    InterfaceBuilder ui(scene);

    // A caption under (or over) each button, for players who do not read the pictures; a dark backing
    // keeps it legible over any ground. It hangs from its button, so it shades with the button's state.
    constexpr Vector2 kCaptionSize{kCornerButton.x, 38.0f};
    // Measured from the button's centre: half the button (40) plus half the caption (19) is 59, so
    // 62 leaves a gap of 3.
    constexpr float kCaptionBelow = -62.0f;
    // Names are derived from the button's name, as in PauseButtonCaption. The lambda captures by
    // reference and is called only while the scene is being built. It returns the text so that a
    // caller can fetch further components from it.
    const auto caption = [&ui, &kCaptionSize](Button& button, const char* key, float y) -> Text& {
        const std::string name = button.gameObject().name;
        Image& backing = ui.AddImage((name + "CaptionBacking").c_str(), kCentre, {0.0f, y}, kCaptionSize,
                                     &button.transform());
        backing.color = Color(0.05f, 0.06f, 0.1f, 0.6f);
        backing.raycastTarget = false;
        Text& text = ui.AddLocalizedLabel((name + "Caption").c_str(), key, kCentre, {0.0f, 0.0f},
                                          kCaptionSize - Vector2{6.0f, 4.0f}, &backing.transform(), 16);
        text.color = Color(0.94f, 0.96f, 1.0f, 1.0f);
        return text;
    };

    Button& pauseButton = ui.AddButton("PauseButton", kTopRight, {-50.0f, -50.0f}, kCornerButton,
                                       [&config] { config.PauseOnOff(); });
    config.pauseButton = &pauseButton;
    config.pauseButtonBackground = pauseButton.gameObject().GetComponent<Image>();
    config.pauseButtonIcon =
        &ui.AddImage("PauseIcon", kCentre, {0.0f, 0.0f}, {56.0f, 56.0f}, &pauseButton.transform());
    config.pauseButtonIcon->raycastTarget = false;
    config.playIconSprite = &sprites.playIcon;
    config.pauseIconSprite = &sprites.pauseIcon;
    config.redBackgroundSprite = &sprites.redBackground;
    config.blueBackgroundSprite = &sprites.blueBackground;
    // The config holds both looks of the button; it starts with the blue background and the pause
    // picture.
    config.pauseButtonBackground->sprite = config.blueBackgroundSprite;
    config.pauseButtonIcon->sprite = config.pauseIconSprite;
    config.pauseCaption =
        caption(pauseButton, "pause", kCaptionBelow).gameObject().GetComponent<LocalizedTextItem>();

    // A blue button with a white picture, like the pause button.
    const auto withIcon = [&ui, &sprites](Button& button, const Sprite& icon) -> Button& {
        // The image keeps the address of the icon, so the icon must be a member of the sprites
        // component, not a temporary. Returning the button lets the call be nested inside
        // caption().
        button.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        Image& image = ui.AddImage((button.gameObject().name + "Icon").c_str(), kCentre, {0.0f, 0.0f},
                                   {56.0f, 56.0f}, &button.transform());
        image.sprite = &icon;
        image.raycastTarget = false;
        return button;
    };
    // The game speed beside the pause, its step written on it.
    if (TimeController* clock = world.timeController) {
        Button& speedButton = ui.AddButton("SpeedButton", kTopRight, {-140.0f, -50.0f}, kCornerButton,
                                           [clock] { clock->CycleSpeed(); });
        speedButton.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        Text& label =
            ui.AddLabel("SpeedLabel", kCentre, {0.0f, 0.0f}, {70.0f, 56.0f}, &speedButton.transform(), 34);
        label.fontStyle = FontStyle::Bold;
        label.color = Color(0.94f, 0.96f, 1.0f, 1.0f);
        label.raycastTarget = false;
        clock->speedText = &label;
        // Written once here, so the label shows the current step before the first press.
        label.text = TimeController::SpeedLabel(clock->speedIndex());
        caption(speedButton, "speed", kCaptionBelow);
    }
    caption(withIcon(ui.AddButton("DashboardButton", kTopRight, {-230.0f, -50.0f}, kCornerButton,
                                  [&world] {
                                      // The guard is looked up at the press, not while building,
                                      // so one set later still works and a missing one makes the
                                      // press do nothing.
                                      if (world.leaveGuard != nullptr) {
                                          world.leaveGuard->Ask(LeaveGuard::WayOut::menu);
                                      }
                                  }),
                     sprites.dashboardIcon),
            "menu", kCaptionBelow);

    // The 90 degree turns of the camera rig, bottom right, with their captions above them.
    if (CameraMovement* rig = world.cameraMovement) {
        constexpr Vector2 kBottomRight{1.0f, 0.0f};
        rig->rotateLeftButton = &withIcon(ui.AddButton("RotateLeftButton", kBottomRight, {-140.0f, 50.0f},
                                                       kCornerButton, [rig] { rig->RotateLeft(); }),
                                          sprites.rotateLeftIcon);
        rig->rotateRightButton = &withIcon(ui.AddButton("RotateRightButton", kBottomRight, {-50.0f, 50.0f},
                                                        kCornerButton, [rig] { rig->RotateRight(); }),
                                           sprites.rotateRightIcon);
        // The negated offset puts these captions above. Below, they would reach 50 - 62 - 19 =
        // -31, past the bottom edge of the screen.
        caption(*rig->rotateLeftButton, "turnLeft", -kCaptionBelow);
        caption(*rig->rotateRightButton, "turnRight", -kCaptionBelow);
    }

    BuildToolBar(scene, world, ui);
    AddMiniMapPanel(scene, ui);
    AddUnitControlInterface(scene, world, ui, sprites);
    // The first game's lesson over the tool bar it explains.
    AddLearningOverlay(scene, world);
    if (world.vFXController != nullptr) {
        scene.CreateGameObject("WorldEffectTemplates")
            .AddComponent<WorldEffectTemplates>()
            .WireInto(*world.vFXController);
    }
    // The windows on a canvas of their own above the tool bar and the buttons; the blind above them.
    InterfaceBuilder top(scene);
    top.canvas().gameObject().GetComponent<Canvas>()->sortingOrder = kWindowsCanvasOrder;
    GameObject& windowsArea = scene.CreateGameObject("WindowsArea", &top.canvas());
    windowsArea.AddComponent<RectTransform>();
    // The space reserved on the right comes to 320 + 40 + 10 = 370 units: the settings button's
    // centre, half its width and the gap.
    WindowsArea& area = windowsArea.AddComponent<WindowsArea>();
    // The buttons of the top right (the settings the farthest left) and the two turns of the bottom
    // right, and a gap.
    area.rightReserve = kSettingsButtonX + kCornerButton.x * 0.5f + 10.0f;
    area.minimumWidth = 780.0f;
    // Must precede BuildGameWindows, so that what it adds without naming a parent lands inside the
    // area.
    top.SetDefaultParent(windowsArea.transform());
    BuildGameWindows(scene, world, top, sprites);
    if (WindowsController* windows = world.windowsController) {
        // Added through ui, not top, so the button stays on the lower canvas and an open window
        // can cover it.
        caption(withIcon(ui.AddButton("SettingsButton", kTopRight, {-kSettingsButtonX, -50.0f}, kCornerButton,
                                      [windows] { windows->SwitchSettingsControlWindow(); }),
                         sprites.settingsIcon),
                "settings", kCaptionBelow);
    }
    world.blindsController->blind = &top.AddBlindPanel();
}

// The builders are handed over as functions, so nothing is built here. The shop's builder has its
// own source file.
void RegisterScenes(SceneManager& scenes) {
    scenes.Register(GameConfig::dashboardBuildIndex, "dashboard", BuildDashboardScene);
    scenes.Register(GameConfig::gameSceneBuildIndex, "game", BuildGameScene);
    scenes.Register(GameConfig::shopSceneBuildIndex, "shop", BuildShopScene);
}

}  // namespace regolith
