/*
 * Builds the start menu in one pass and wires it to its controllers. Controllers are created as
 * scene objects first, then the title, the menu buttons and the windows are laid out. Pointers to
 * the finished widgets are stored in the controllers and in the game's config, while the buttons
 * hold lambdas that call back into those same objects. Nothing is returned, so the stored pointers
 * are the only link left between code and layout. The order matters: a controller must exist
 * before a button captures it, and the list of ready-made maps must be complete before its buttons
 * point into it.
 */
#include "content/DashboardWindows.h"

#include <string>

#include "content/GameWindows.h"
#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/ReadyMadeMaps.h"
#include "content/StoryScreens.h"
#include "content/WindowBuilder.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "presentation/DashboardButtonController.h"
#include "presentation/DashboardWindowsController.h"
#include "progression/DashboardLoadingController.h"

namespace regolith {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop = WindowBuilder::kTop;
// Shared by the windows built here and handed on to the story window; the paragraph for an empty
// map list also derives its width from it, 760 - 80 = 680.
constexpr Vector2 kWindowSize{760.0f, 480.0f};

}  // namespace

// Call it once world.gameConfig is set, since that pointer is dereferenced without a check. The
// lambdas capture c, shop, config and loading by reference. These names are themselves references,
// so the captures bind to the components and the config rather than to locals of this function,
// and they hold after it returns for as long as those objects live.
void BuildDashboardWindows(Scene& scene, World& world, InterfaceBuilder& ui,
                           const InterfaceSprites& sprites) {
    DashboardWindowsController& c =
        scene.CreateGameObject("DashboardWindowsController").AddComponent<DashboardWindowsController>();
    world.dashboardWindowsController = &c;
    DashboardButtonController& shop =
        scene.CreateGameObject("DashboardButtonController").AddComponent<DashboardButtonController>();
    WindowBuilder windows(ui, sprites);
    GameConfig& config = *world.gameConfig;

    // The menu itself: the game's name and one button per way on.
    {
        Text& name = ui.AddLabel("GameTitle", kTop, {0.0f, -70.0f}, {600.0f, 90.0f}, nullptr, 64);
        name.text = "REGOLITH";
        name.fontStyle = FontStyle::Bold;
        // The title and the menu buttons below are collected in dashboardUi; the windows get
        // fields of their own instead.
        c.dashboardUi.push_back(&name.gameObject());
        struct Entry {
            const char* name;
            const char* key;
            std::function<void()> press;
        };
        // The order of this list is the order on screen, read down the left column and then down
        // the right one.
        std::vector<Entry> entries = {
            {"MenuNewGameButton", "newGameTitle", [&c] { c.ShowNewGameWindow(); }},
            {"MenuLoadButton", "loadGameTitle", [&c] { c.ShowLoadingWindow(); }},
            {"MenuMapsButton", "chooseMapTitle", [&c] { c.ShowSelectWindow(); }},
            {"MenuSettingsButton", "settingsTitle", [&c] { c.ShowSettingsWindow(); }},
            {"MenuStoryButton", "storyTitle", [&world] { ReadStoryAgain(world); }},
        };
        // The shop's button appears once the shop's scene is there to go to.
        if (scene.manager() != nullptr && scene.manager()->HasScene(GameConfig::shopSceneBuildIndex)) {
            entries.push_back({"MenuShopButton", "shop", [&shop] { shop.GoToUnitShop(); }});
        }
        // Added after the optional shop entry, so that leaving the game is the last button with or
        // without a shop.
        entries.push_back({"MenuExitButton", "exitGame", [&c] { c.GameExit(); }});
        // Two columns under the title.
        const int rows = int(entries.size() + 1) / 2;
        // The row count rounds up, so an odd button goes to the left column. Without the shop
        // there are 6 entries and (6 + 1) / 2 = 3 rows, three buttons on each side. With it there
        // are 7 entries and 4 rows, four on the left and three on the right.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Division picks the column and the remainder the row. With 4 rows, entry 5 gives
            // column 1 and row 1, which places it at x 170 and y -190 - 90 = -280.
            const int col = int(i) / rows, row = int(i) % rows;
            Button& b = windows.AddTextButton(entries[i].name, entries[i].key, ui.canvas(),
                                              {col == 0 ? -170.0f : 170.0f, -190.0f - 90.0f * float(row)},
                                              {300.0f, 72.0f}, entries[i].press, 28);
            c.dashboardUi.push_back(&b.gameObject());
        }
    }

    // New game: a fresh map of one's own, or a ready-made one.
    c.newGameWindow = &windows.AddWindow("NewGameWindow", "newGameTitle", WindowSide::toToMinus60Window,
                                         kWindowSize, [&c] { c.HideNewGameWindow(); });
    {
        Transform& body = c.newGameWindow->transform();
        windows.AddTextButton(
            "NewGameGenerateButton", "generateMapTitle", body, {-170.0f, -220.0f}, {300.0f, 110.0f},
            [&c] { c.ShowGenerateWindow(); }, 28);
        windows.AddTextButton(
            "NewGameMapsButton", "chooseMapTitle", body, {170.0f, -220.0f}, {300.0f, 110.0f},
            [&c] { c.ShowSelectWindow(); }, 28);
    }

    // Generating: size, flags and spawners of the new map, then play.
    c.generateMapWindow =
        &windows.AddWindow("GenerateMapWindow", "generateMapTitle", WindowSide::toToMinus60Window,
                           kWindowSize, [&c] { c.HideGenerateMapWindow(); });
    {
        Transform& body = c.generateMapWindow->transform();
        // The stepper returns the label of its value, and the config keeps the pointer to it. The
        // two actions change the setting through the config, so no copy of the number is held
        // here.
        config.mapSizeText = &windows.AddStepper(
            "MapSize", "mapSizeTitle", body, {-10.0f, -170.0f}, [&config] { config.SetSmallerSizeMapList(); },
            [&config] { config.SetBigerSizeMapList(); });
        config.mapSizeText->gameObject().GetComponent<RectTransform>()->sizeDelta = {150.0f, 44.0f};
        // Overrides the place the stepper gave its label. The button moved next is looked up by
        // name, which has to match the "MapSize" prefix passed above: rename one and the other
        // must follow, because the result of Find is used at once.
        config.mapSizeText->gameObject().GetComponent<RectTransform>()->anchoredPosition = {60.0f, -170.0f};
        // The size label is wider than a number: its "+" moves out.
        body.Find("MapSizeMoreButton")->gameObject().GetComponent<RectTransform>()->anchoredPosition = {
            160.0f, -170.0f};
        config.startFlagsText = &windows.AddStepper(
            "StartFlags", "startFlagsTitle", body, {-10.0f, -240.0f},
            [&config] { config.RemoveStartFlagCount(); }, [&config] { config.AddStartFlagCount(); });
        config.enemySpawnerText = &windows.AddStepper(
            "EnemySpawners", "spawnersTitle", body, {-10.0f, -310.0f},
            [&config] { config.RemoveEnemySpawner(); }, [&config] { config.AddEnemySpawner(); });
        // Larger than the other buttons and without a caption of its own, so its frame and its
        // label are added by hand below.
        Button& play = ui.AddButton(
            "NewGameButton", kTop, {0.0f, -405.0f}, {300.0f, 76.0f}, [&config] { config.GoToNewGame(); },
            &body);
        play.gameObject().GetComponent<Image>()->sprite = &sprites.onBtnSprite;
        play.gameObject().GetComponent<Image>()->type = Image::Type::Sliced;
        // A child of the button, so the caption moves and hides together with it.
        ui.AddLocalizedLabel("NewGameText", "play", kCentre, {0.0f, 0.0f}, {280.0f, 66.0f}, &play.transform(),
                             34, FontStyle::Bold);
    }

    // The ready-made maps, each a button that describes its map.
    c.chooseMapWindow = &windows.AddWindow("ChooseMapWindow", "chooseMapTitle", WindowSide::toToMinus60Window,
                                           kWindowSize, [&c] { c.HideSelectMapWindow(); });
    {
        Transform& body = c.chooseMapWindow->transform();
        // The list is used by reference because the map buttons keep pointers into it.
        ReadyMadeMaps& list = ReadyMadeMaps::Build(scene);
        list.chooseMapWindow = c.chooseMapWindow;
        // With no maps the paragraph takes the place of the grid, and the loop below runs zero
        // times.
        if (list.maps.empty()) {
            windows
                .AddParagraph("NoReadyMapsText", "noReadyMaps", body, {0.0f, -100.0f},
                              {kWindowSize.x - 80.0f, 120.0f}, 24)
                .alignment = TextAnchor::UpperCenter;
        }
        // Reads maps and nameKeys by the same index, so nameKeys needs an entry for each map.
        for (std::size_t i = 0; i < list.maps.size(); ++i) {
            const std::string base = "MapButton" + std::to_string(i);
            // Three to a row. The division i / 3 is done on integers before the cast, which gives
            // whole rows: map 4 has column 1 and row 1, so x = -240 + 240 = 0 and y = -150 - 170 =
            // -320. The steps of 240 and 170 leave 20 between buttons of 220 by 150.
            const Vector2 at{-240.0f + 240.0f * float(i % 3), -150.0f - 170.0f * float(i / 3)};
            // The action is empty at first because the real one needs the UiMapButton component,
            // which can only be attached once the button exists. It is added as a listener below.
            Button& button = ui.AddButton(
                base.c_str(), kTop, at, {220.0f, 150.0f}, [] {}, &body);
            auto& mapButton = button.gameObject().AddComponent<UiMapButton>();
            // Points at an element of the vector, so list.maps must not grow or be reordered after
            // this loop.
            mapButton.map = &list.maps[i];
            mapButton.mapImage = button.gameObject().GetComponent<Image>();
            button.onClick.AddListener([&mapButton] { mapButton.SetMapInfo(); });
            // A dark band under the name keeps it legible on the light ground of any picture.
            Image& band = ui.AddImage((base + "NameBand").c_str(), {0.5f, 0.0f}, {0.0f, 20.0f},
                                      {220.0f, 40.0f}, &button.transform());
            band.color = Color(0.05f, 0.06f, 0.1f, 0.75f);
            // The band lies over part of the button, so it leaves taps to the button beneath.
            band.raycastTarget = false;
            ui.AddLocalizedLabel((base + "Name").c_str(), list.nameKeys[i].c_str(), kCentre, {0.0f, 0.0f},
                                 {210.0f, 36.0f}, &band.transform(), 22);
        }
    }

    // Loads a saved slot or the chosen ready-made map.
    DashboardLoadingController& loading =
        scene.CreateGameObject("DashboardLoadingController").AddComponent<DashboardLoadingController>();

    // One map described, and the way to load it.
    c.mapInfoWindow = &windows.AddWindow("MapInfoWindow", "mapInfoTitle", WindowSide::toToMinus60Window,
                                         kWindowSize, [&c] { c.HideMapInfoWindow(); });
    {
        Transform& body = c.mapInfoWindow->transform();
        // Image, name and size are handed to the controller as empty places; no picture is set
        // here.
        c.mapInfoImage = &ui.AddImage("MapInfoImage", kTop, {-170.0f, -220.0f}, {300.0f, 260.0f}, &body);
        c.mapInfoImage->raycastTarget = false;
        c.mapNameDashboard = &ui.AddLabel("MapNameText", kTop, {170.0f, -140.0f}, {320.0f, 60.0f}, &body, 30);
        c.mapSizeTextDashboard =
            &ui.AddLabel("MapSizeInfoText", kTop, {170.0f, -210.0f}, {320.0f, 50.0f}, &body, 24);
        // Until a map is chosen.
        c.mapNameDashboard->text = "\u2014";
        c.mapSizeTextDashboard->text = "\u2014";
        // LoadMap takes no argument, so the chosen map has to be known to the loading side before
        // this button is pressed.
        windows.AddTextButton(
            "MapInfoPlayButton", "play", body, {170.0f, -300.0f}, {220.0f, 70.0f},
            [&loading] { loading.LoadMap(); }, 26);
        loading.mapMessage = &ui.AddLocalizedLabel("MapInfoMessage", "gameNotLoaded", kTop, {170.0f, -380.0f},
                                                   {320.0f, 40.0f}, &body, 22);
        // Built now but hidden, with the pointer kept by the loading controller, so that reporting
        // a failed load needs no new widget.
        loading.mapMessage->gameObject().SetActive(false);
    }

    // Settings of the menu: the volumes and the language.
    c.settingsWindow = &windows.AddWindow("SettingsWindow", "settingsTitle", WindowSide::toToMinus60Window,
                                          kWindowSize, [&c] { c.HideSettingsWindow(); });
    {
        Transform& body = c.settingsWindow->transform();
        // The rows of this window run down at -120, -200, -280 and -340, so a change in the height
        // of one means moving those after it.
        AddVolumeSteppers(windows, world, body, {-10.0f, -120.0f}, {-10.0f, -200.0f});
        ui.AddLocalizedLabel("LanguageTitle", "languageTitle", kTop, {0.0f, -280.0f}, {400.0f, 40.0f}, &body,
                             24);
        AddLanguageRow(windows, world, body, -340.0f);
    }

    // The saved games: six slots with their titles.
    c.loadingWindow = &windows.AddWindow("LoadingWindow", "loadGameTitle", WindowSide::toToMinus60Window,
                                         kWindowSize, [&c] { c.HideLoadingWindow(); });
    // The list hands the index of the pressed slot to the callback, which passes it on unchanged
    // to LoadFromSave. The autosave title goes in by address, apart from the collection of slot
    // titles.
    AddSlotList(
        windows, "DashboardLoadSlot", c.loadingWindow->transform(), loading.loadTitles,
        [&loading](int i) { loading.LoadFromSave(i); }, &loading.autosaveTitleText);
    loading.loadMessage = &ui.AddLocalizedLabel("LoadingMessage", "gameNotLoaded", kTop, {0.0f, -405.0f},
                                                {700.0f, 40.0f}, &c.loadingWindow->transform(), 22);
    // Hidden like the message of the map window. The two are separate labels with the same text,
    // as each belongs to its own window.
    loading.loadMessage->gameObject().SetActive(false);

    // The story of the first run, and to read again from the menu.
    AddStoryWindow(scene, world, windows, c, kWindowSize);
}

}  // namespace regolith
