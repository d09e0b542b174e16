#include "content/SceneBuilders.h"

#include <string>

#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/MapContent.h"
#include "content/StartUpOrder.h"
#include "content/ToolBarBuilder.h"
#include "content/UnitControlInterface.h"
#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kCounterSize{120.0f, 60.0f};
constexpr Vector2 kStepButtonSize{60.0f, 60.0f};

InterfaceSprites& AddInterfaceSprites(Scene& scene) {
    return scene.CreateGameObject("InterfaceSprites").AddComponent<InterfaceSprites>();
}

// A number (or text) between its "less" and "more" buttons, on one row of the dashboard.
template <class Less, class More>
Text& AddStepper(InterfaceBuilder& ui, const char* name, float y, Less less, More more) {
    const std::string base(name);
    ui.AddButton((base + "LessButton").c_str(), kCentre, {-130.0f, y}, kStepButtonSize, less);
    ui.AddButton((base + "MoreButton").c_str(), kCentre, {130.0f, y}, kStepButtonSize, more);
    return ui.AddLabel((base + "Text").c_str(), kCentre, {0.0f, y}, kCounterSize);
}

}  // namespace

void BuildDashboardScene(Scene& scene) {
    World& world = AddControllersInStartOrder(scene, GameConfig::SceneName::dashBoard);
    GameConfig& config = *world.gameConfig;
    InterfaceSprites& sprites = AddInterfaceSprites(scene);
    InterfaceBuilder ui(scene);

    config.mapThemeImage = &ui.AddImage("MapThemeImage", kCentre, {0.0f, 220.0f}, {320.0f, 120.0f});
    config.violetThemeSprite = &sprites.violetTheme;
    config.redThemeSprite = &sprites.redTheme;
    config.UpdateMapThemeSprite(0);

    config.mapSizeText = &AddStepper(
        ui, "MapSize", 120.0f, [&config] { config.SetSmallerSizeMapList(); },
        [&config] { config.SetBigerSizeMapList(); });
    config.startFlagsText = &AddStepper(
        ui, "StartFlags", 40.0f, [&config] { config.RemoveStartFlagCount(); },
        [&config] { config.AddStartFlagCount(); });
    config.enemySpawnerText = &AddStepper(
        ui, "EnemySpawners", -40.0f, [&config] { config.RemoveEnemySpawner(); },
        [&config] { config.AddEnemySpawner(); });
    Button& newGame = ui.AddButton("NewGameButton", kCentre, {0.0f, -160.0f}, {320.0f, 80.0f},
                                   [&config] { config.GoToNewGame(); });
    newGame.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
    ui.AddLocalizedLabel("NewGameText", "play", kCentre, {0.0f, 0.0f}, {300.0f, 70.0f}, &newGame.transform(),
                         34, FontStyle::Bold);

    // What each row sets, to the left of its buttons.
    constexpr Vector2 kTitleSize{240.0f, 60.0f};
    const auto rowTitle = [&ui, &kTitleSize](const char* name, const char* key, float y) {
        ui.AddLocalizedLabel(name, key, kCentre, {-300.0f, y}, kTitleSize, nullptr, 24).alignment =
            TextAnchor::MiddleRight;
    };
    rowTitle("MapSizeTitle", "mapSizeTitle", 120.0f);
    rowTitle("StartFlagsTitle", "startFlagsTitle", 40.0f);
    rowTitle("EnemySpawnersTitle", "spawnersTitle", -40.0f);

    // The language buttons, each named in its own language, along the bottom.
    if (LocalizedTextManager* texts = world.localizedTextManager) {
        struct LanguageButton {
            const char* name;
            const char* key;
            void (LocalizedTextManager::*choose)();
        };
        const LanguageButton languages[] = {
            {"LanguageEnButton", "langEnglish", &LocalizedTextManager::SetEnglishText},
            {"LanguageRuButton", "langRussian", &LocalizedTextManager::SetRussianText},
            {"LanguagePtButton", "langPortuguese", &LocalizedTextManager::SetPortugueseText},
            {"LanguageTrButton", "langTurkish", &LocalizedTextManager::SetTurkishText},
            {"LanguageEsButton", "langSpanish", &LocalizedTextManager::SetSpainText}};
        float x = -260.0f;
        for (const LanguageButton& l : languages) {
            Button& button = ui.AddButton(l.name, kCentre, {x, -250.0f}, {120.0f, 50.0f},
                                          [texts, choose = l.choose] { (texts->*choose)(); });
            button.gameObject().GetComponent<Image>()->color = Color(0.2f, 0.22f, 0.3f, 1.0f);
            ui.AddLocalizedLabel((std::string(l.name) + "Text").c_str(), l.key, kCentre, {0.0f, 0.0f},
                                 {112.0f, 44.0f}, &button.transform(), 20);
            x += 130.0f;
        }
    }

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
    withIcon(ui.AddButton("DashboardButton", kTopRight, {-140.0f, -50.0f}, {80.0f, 80.0f},
                          [&config] { config.GoToDashboard(); }),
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
    caption("DashboardCaption", "menu", kTopRight, {-140.0f, -112.0f});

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
    AddUnitControlInterface(scene, world, ui, sprites);
    world.blindsController->blind = &ui.AddBlindPanel();
}

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(GameConfig::dashboardBuildIndex, "dashboard", BuildDashboardScene);
    scenes.Register(GameConfig::gameSceneBuildIndex, "game", BuildGameScene);
}

}  // namespace regolith
