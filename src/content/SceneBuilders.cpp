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
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "presentation/LeaveGuard.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/TimeController.h"
#include "presentation/WindowsController.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr int kWindowsCanvasOrder = 10;

InterfaceSprites& AddInterfaceSprites(Scene& scene) {
    return scene.CreateGameObject("InterfaceSprites").AddComponent<InterfaceSprites>();
}

}  // namespace

void BuildDashboardScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::dashBoard);
    InterfaceSprites& sprites = AddInterfaceSprites(scene);
    InterfaceBuilder ui(scene);
    BuildDashboardWindows(scene, world, ui, sprites);
    // Last, so it covers everything while it is closed.
    world.blindsController->blind = &ui.AddBlindPanel();
}

void BuildGameScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::gameScene);
    AddMapContent(scene, world);
    GameConfig& config = *world.gameConfig;
    InterfaceSprites& sprites = AddInterfaceSprites(scene);
    InterfaceBuilder ui(scene);

    Button& pauseButton = ui.AddButton("PauseButton", kTopRight, {-50.0f, -50.0f}, {80.0f, 80.0f},
                                       [&config] { config.PauseOnOff(); });
    config.pauseButtonBackground = pauseButton.gameObject().GetComponent<Image>();
    config.pauseButtonIcon =
        &ui.AddImage("PauseIcon", kCentre, {0.0f, 0.0f}, {56.0f, 56.0f}, &pauseButton.transform());
    config.pauseButtonIcon->raycastTarget = false;
    config.playIconSprite = &sprites.playIcon;
    config.pauseIconSprite = &sprites.pauseIcon;
    config.redBackgroundSprite = &sprites.redBackground;
    config.blueBackgroundSprite = &sprites.blueBackground;
    config.pauseButtonBackground->sprite = config.blueBackgroundSprite;
    config.pauseButtonIcon->sprite = config.pauseIconSprite;

    // A blue button with a white picture, like the pause button.
    const auto withIcon = [&ui, &sprites](Button& button, const Sprite& icon) {
        button.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        Image& image = ui.AddImage((button.gameObject().name + "Icon").c_str(), kCentre, {0.0f, 0.0f},
                                   {56.0f, 56.0f}, &button.transform());
        image.sprite = &icon;
        image.raycastTarget = false;
    };
    // The game speed beside the pause, its step written on it.
    if (TimeController* clock = world.timeController) {
        Button& speedButton = ui.AddButton("SpeedButton", kTopRight, {-140.0f, -50.0f}, {80.0f, 80.0f},
                                           [clock] { clock->CycleSpeed(); });
        speedButton.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
        Text& label =
            ui.AddLabel("SpeedLabel", kCentre, {0.0f, 0.0f}, {70.0f, 56.0f}, &speedButton.transform(), 34);
        label.fontStyle = FontStyle::Bold;
        label.color = Color(0.94f, 0.96f, 1.0f, 1.0f);
        label.raycastTarget = false;
        clock->speedText = &label;
        label.text = TimeController::SpeedLabel(clock->speedIndex());
    }
    withIcon(ui.AddButton("DashboardButton", kTopRight, {-230.0f, -50.0f}, {80.0f, 80.0f},
                          [&world] {
                              if (world.leaveGuard != nullptr) {
                                  world.leaveGuard->Ask(LeaveGuard::WayOut::menu);
                              }
                          }),
             sprites.dashboardIcon);
    // A caption under (or over) each button, for players who do not read the pictures; a dark backing
    // keeps it legible over any ground.
    constexpr Vector2 kCaptionSize{80.0f, 38.0f};
    const auto caption = [&ui, &kCaptionSize](const char* name, const char* key, Vector2 anchor,
                                              Vector2 position) {
        Image& backing = ui.AddImage((std::string(name) + "Backing").c_str(), anchor, position, kCaptionSize);
        backing.color = Color(0.05f, 0.06f, 0.1f, 0.6f);
        backing.raycastTarget = false;
        Text& text = ui.AddLocalizedLabel(name, key, kCentre, {0.0f, 0.0f},
                                          kCaptionSize - Vector2{6.0f, 4.0f}, &backing.transform(), 16);
        text.color = Color(0.94f, 0.96f, 1.0f, 1.0f);
    };
    caption("PauseCaption", "pause", kTopRight, {-50.0f, -112.0f});
    if (world.timeController != nullptr) {
        caption("SpeedCaption", "speed", kTopRight, {-140.0f, -112.0f});
    }
    caption("DashboardCaption", "menu", kTopRight, {-230.0f, -112.0f});

    // The 90 degree turns of the camera rig, bottom right.
    if (CameraMovement* rig = world.cameraMovement) {
        constexpr Vector2 kBottomRight{1.0f, 0.0f};
        withIcon(ui.AddButton("RotateLeftButton", kBottomRight, {-140.0f, 50.0f}, {80.0f, 80.0f},
                              [rig] { rig->RotateLeft(); }),
                 sprites.rotateLeftIcon);
        withIcon(ui.AddButton("RotateRightButton", kBottomRight, {-50.0f, 50.0f}, {80.0f, 80.0f},
                              [rig] { rig->RotateRight(); }),
                 sprites.rotateRightIcon);
        caption("RotateLeftCaption", "turnLeft", kBottomRight, {-140.0f, 112.0f});
        caption("RotateRightCaption", "turnRight", kBottomRight, {-50.0f, 112.0f});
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
    BuildGameWindows(scene, world, top, sprites);
    if (WindowsController* windows = world.windowsController) {
        withIcon(ui.AddButton("SettingsButton", kTopRight, {-320.0f, -50.0f}, {80.0f, 80.0f},
                              [windows] { windows->SwitchSettingsControlWindow(); }),
                 sprites.settingsIcon);
        caption("SettingsCaption", "settings", kTopRight, {-320.0f, -112.0f});
    }
    world.blindsController->blind = &top.AddBlindPanel();
}

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(GameConfig::dashboardBuildIndex, "dashboard", BuildDashboardScene);
    scenes.Register(GameConfig::gameSceneBuildIndex, "game", BuildGameScene);
    scenes.Register(GameConfig::shopSceneBuildIndex, "shop", BuildShopScene);
}

}  // namespace regolith
