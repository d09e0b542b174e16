/*
 * Builds the windows of the game scene once and ties each press to the controller that carries it
 * out. BuildGameWindows first makes the WindowsController and the LeaveGuard and puts both in the
 * World; the windows then go into the controller's fields, and button actions show or hide them
 * through it. Labels that change in play go the other way, as pointers handed to the sound
 * library, the controllers or the guard. The other World members are read once, during the build,
 * so they must be set before it. Buttons keep bare pointers and references to these objects, which
 * must outlive them.
 */
#include "content/GameWindows.h"

#include <functional>
#include <string>

#include "content/DebugWindow.h"
#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "content/WarStatsContent.h"
#include "content/WindowBuilder.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/LanguageMark.h"
#include "presentation/LeaveGuard.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/SoundLibrary.h"
#include "presentation/SwitchCaption.h"
#include "presentation/UIController.h"
#include "presentation/WindowsController.h"
#include "progression/SaveLoadController.h"

namespace regolith {

namespace {

constexpr Vector2 kTop = WindowBuilder::kTop;
// Fits a 16:9 desktop window (1067 x 600 canvas units) and a wide phone alike.
constexpr Vector2 kWindowSize{760.0f, 480.0f};
// Shared by the yes-or-no questions and the message box; their contents sit at fixed offsets
// chosen for this height, so a smaller one needs new offsets too.
constexpr Vector2 kSureSize{560.0f, 240.0f};
// At x -100 and 100, two buttons of this width leave 40 units between "yes" and "no".
constexpr Vector2 kRowButton{160.0f, 56.0f};

// A question with its "yes" and "no" buttons; `question`, if given, gets the question's label.
UiWindow& AddSureWindow(WindowBuilder& windows, const char* name, const char* textKey,
                        std::function<void()> yes, std::function<void()> no, Text** question = nullptr) {
    // The window gets `no` by copy, so its own callback and the "no" button run the same action.
    // This must stay ahead of the std::move for that button, after which `no` may be empty.
    UiWindow& window =
        windows.AddWindow(name, "messageBoxTitle", WindowSide::toToMinu82Window, kSureSize, no);
    Transform& body = window.transform();
    // Child names start with the window's name, which keeps the questions apart: "SureLoadWindow"
    // gives "SureLoadWindowText" and "SureLoadWindowYesButton".
    const std::string base(name);
    Text& text = windows.AddParagraph((base + "Text").c_str(), textKey, body, {0.0f, -66.0f},
                                      {kSureSize.x - 60.0f, 80.0f}, 24);
    text.alignment = TextAnchor::MiddleCenter;
    // Callers pass a field of the LeaveGuard here, so the guard holds the label and can reach it
    // after the build.
    if (question != nullptr) {
        *question = &text;
    }
    windows.AddTextButton((base + "YesButton").c_str(), "yes", body, {-100.0f, -190.0f}, kRowButton,
                          std::move(yes));
    windows.AddTextButton((base + "NoButton").c_str(), "no", body, {100.0f, -190.0f}, kRowButton,
                          std::move(no));
    return window;
}

}  // namespace

// The button must be a text button that already has its label: child 0 has to carry the
// LocalizedTextItem, and the button itself the Image. Only the address of `onSprite` is kept, so
// the sprite must outlive the caption.
void AddSwitchCaption(Button& button, const Sprite& onSprite) {
    auto& words = button.gameObject().AddComponent<SwitchCaption>();
    words.switchImage = button.gameObject().GetComponent<Image>();
    words.onSprite = &onSprite;
    words.caption = button.transform().GetChild(0).gameObject().GetComponent<LocalizedTextItem>();
}

void AddLanguageRow(WindowBuilder& windows, World& world, Transform& parent, float y) {
    LocalizedTextManager* texts = world.localizedTextManager;
    // Without a text manager there is nothing to switch, so the row is left out and its place in
    // the window stays blank.
    if (texts == nullptr) {
        return;
    }
    using Language = GameConfig::Language;
    // One row of the table below. `choose` is a pointer to the manager's method for that language,
    // which lets one lambda serve all the buttons.
    struct LanguageButton {
        const char* name;
        const char* key;
        Language language;
        void (LocalizedTextManager::*choose)();
    };
    const LanguageButton languages[] = {
        {"LanguageEnButton", "langEnglish", Language::en, &LocalizedTextManager::SetEnglishText},
        {"LanguageRuButton", "langRussian", Language::ru, &LocalizedTextManager::SetRussianText},
        {"LanguagePtButton", "langPortuguese", Language::pt, &LocalizedTextManager::SetPortugueseText},
        {"LanguageTrButton", "langTurkish", Language::tr, &LocalizedTextManager::SetTurkishText},
        {"LanguageEsButton", "langSpanish", Language::es, &LocalizedTextManager::SetSpainText}};
    // Five buttons 140 apart run from -280 to 280, so the row is centred on 0; at 132 wide they
    // leave gaps of 8. Another language needs a new start and step.
    float x = -280.0f;
    for (const LanguageButton& l : languages) {
        // The lambda copies the method pointer out of `l`, because the table is local and gone by
        // the time a button is pressed.
        Button& button = windows.AddTextButton(
            l.name, l.key, parent, {x, y}, {132.0f, 50.0f},
            [texts, choose = l.choose] { (texts->*choose)(); }, 20);
        auto& mark = button.gameObject().AddComponent<LanguageMark>();
        mark.language = l.language;
        mark.frame = button.gameObject().GetComponent<Image>();
        mark.markedSprite = &windows.sprites().onBtnSprite;
        // The plain look is whatever sprite the text button was built with, so it has to be read
        // before the mark puts `markedSprite` on the frame.
        mark.plainSprite = mark.frame->sprite;
        mark.label = button.transform().GetChild(0).gameObject().GetComponent<Text>();
        x += 140.0f;
    }
}

void AddSlotList(WindowBuilder& windows, const char* name, Transform& body, std::array<Text*, 6>& titles,
                 const std::function<void(int)>& choose, Text** autosaveTitle) {
    // A load list starts with the autosave across its width, and the six slots come under it.
    const float top = autosaveTitle != nullptr ? -200.0f : -120.0f;
    // Slots are 84 high, so rows 92 apart leave 8 between them and rows 100 apart leave 16. The
    // load list is packed tighter to make room for the autosave: its rows lie at -200, -292 and
    // -384, against -120, -220 and -320 without it.
    const float rowStep = autosaveTitle != nullptr ? 92.0f : 100.0f;
    if (autosaveTitle != nullptr) {
        const std::string base = std::string(name) + "Autosave";
        // `choose` is captured by copy, since the parameter is a reference that may end with this
        // call. The autosave goes through the same callback as the six slots, so a load callback
        // must accept kAutosaveSlot besides 0 to 5.
        Button& slot =
            windows.AddSignButton((base + "Button").c_str(), "", body, {0.0f, -110.0f}, {680.0f, 80.0f},
                                  [choose] { choose(SaveSlotFiles::kAutosaveSlot); });
        windows.ui().AddLocalizedLabel((base + "Caption").c_str(), "autosave", {0.5f, 0.5f}, {-150.0f, 0.0f},
                                       {330.0f, 40.0f}, &slot.transform(), 24, FontStyle::Bold);
        *autosaveTitle =
            &windows.ui().AddLocalizedLabel((base + "Title").c_str(), "empty", {0.5f, 0.5f}, {170.0f, 0.0f},
                                            {300.0f, 40.0f}, &slot.transform(), 22);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string base = std::string(name) + std::to_string(i);
        // Even indices go left and odd ones right, and the integer division gives the row: slot 3
        // lands at x 175, one step below the top row. The columns together span 680, the width of
        // the autosave button.
        const Vector2 at{i % 2 == 0 ? -175.0f : 175.0f, top - rowStep * float(i / 2)};
        Button& slot = windows.AddSignButton((base + "Button").c_str(), "", body, at, {330.0f, 84.0f},
                                             [choose, i] { choose(i); });
        // The word and the number meet a space apart just right of the middle, as "Slot 1" reads.
        windows.ui()
            .AddLocalizedLabel((base + "Caption").c_str(), "slotTitle", {0.5f, 0.5f}, {-77.0f, 18.0f},
                               {166.0f, 34.0f}, &slot.transform(), 22)
            .alignment = TextAnchor::MiddleRight;
        Text& number = windows.ui().AddLabel((base + "Number").c_str(), {0.5f, 0.5f}, {39.0f, 18.0f},
                                             {50.0f, 34.0f}, &slot.transform(), 22);
        // Players count from 1 while the callback and `titles` count from 0: the button showing
        // "1" chooses slot 0. The number is a plain label, as it needs no translation.
        number.text = std::to_string(i + 1);
        number.alignment = TextAnchor::MiddleLeft;
        // Titles start with the "empty" text. The caller gets the pointers and has to pass them on
        // to whatever fills in the real titles.
        titles[i] = &windows.ui().AddLocalizedLabel((base + "Title").c_str(), "empty", {0.5f, 0.5f},
                                                    {0.0f, -18.0f}, {300.0f, 34.0f}, &slot.transform(), 20);
    }
}

// The music and sound volume steppers, whose values the sound library keeps up to date.
void AddVolumeSteppers(WindowBuilder& windows, World& world, Transform& parent, Vector2 musicAt,
                       Vector2 soundsAt) {
    // The steppers are built even without a sound library; their presses then do nothing. The
    // pointer is read at build time, so a library set in the World later would not be picked up.
    SoundLibrary* sounds = world.soundLibrary;
    Text& music = windows.AddStepper(
        "MusicVolume", "musicVolume", parent, musicAt,
        [sounds] {
            if (sounds)
                sounds->MinusMusicVolume();
        },
        [sounds] {
            if (sounds)
                sounds->PlusMusicVolume();
        });
    Text& effects = windows.AddStepper(
        "SoundsVolume", "soundsVolume", parent, soundsAt,
        [sounds] {
            if (sounds)
                sounds->MinusSoundsVolume();
        },
        [sounds] {
            if (sounds)
                sounds->PlusSoundsVolume();
        });
    // Handing over the value labels is what connects them to the library. The steppers themselves
    // never write the volume.
    if (sounds != nullptr) {
        sounds->musicVolumeText = &music;
        sounds->soundsVolumeText = &effects;
    }
}

void BuildGameWindows(Scene& scene, World& world, InterfaceBuilder& ui, const InterfaceSprites& sprites) {
    // The controller comes first because the button actions below refer to it. They capture `c`
    // and `leave` by reference, which means the components themselves and not these local names,
    // so the actions stay valid after this function returns as long as the components live.
    WindowsController& c = scene.CreateGameObject("WindowsController").AddComponent<WindowsController>();
    world.windowsController = &c;
    LeaveGuard& leave = scene.CreateGameObject("LeaveGuard").AddComponent<LeaveGuard>();
    world.leaveGuard = &leave;
    // The builder lives only for this call, so no button action may capture it; they capture
    // controllers instead.
    WindowBuilder windows(ui, sprites);
    UIController* controls = world.uiController;

    // Base control: what the guards and turret switches of the settings do.
    c.baseControlWindow =
        &windows.AddWindow("BaseControlWindow", "baseControlTitle", WindowSide::toToMinus60Window,
                           kWindowSize, [&c] { c.HideBaseControlWindow(); });
    windows.AddParagraph("BaseControlText", "baseControlText", c.baseControlWindow->transform(),
                         {0.0f, -80.0f}, kWindowSize - Vector2{80.0f, 120.0f});

    c.meetControlWindow =
        &windows.AddWindow("MeetControlWindow", "meetControlTitle", WindowSide::toToMinus60Window,
                           kWindowSize, [&c] { c.HideMeetControlWindow(); });
    windows.AddParagraph("MeetControlText", "meetControlText", c.meetControlWindow->transform(),
                         {0.0f, -80.0f}, kWindowSize - Vector2{80.0f, 120.0f});

    // Settings: volumes, language, the base rules, and the way to every other window.
    c.settingsWindow = &windows.AddWindow("SettingsWindow", "settingsTitle", WindowSide::toToMinus60Window,
                                          kWindowSize, [&c] { c.HideSettingsControlWindow(); });
    {
        Transform& body = c.settingsWindow->transform();
        AddVolumeSteppers(windows, world, body, {-150.0f, -90.0f}, {210.0f, -90.0f});
        AddLanguageRow(windows, world, body, -160.0f);
        // The guard count and the turret switch both act on the ObjectsController, so both are
        // left out without one. The rows below keep their fixed places either way.
        if (ObjectsController* objects = world.objectsController) {
            objects->guardUnitCountText = &windows.AddStepper(
                "GuardCount", "guardCountTitle", body, {-150.0f, -230.0f},
                [objects] { objects->MinusGuardBaseUnitCount(); },
                [objects] { objects->PlusGuardBaseUnitCount(); });
            ui.AddLocalizedLabel("BuildingTurretsTitle", "buildTurretsTitle", kTop, {120.0f, -230.0f},
                                 {170.0f, 44.0f}, &body, 22)
                .alignment = TextAnchor::MiddleRight;
            // The caption starts as "off"; from then on the SwitchCaption added below sets it by
            // the button's picture.
            Button& turrets = windows.AddTextButton("BuildingTurretsButton", SwitchCaption::kOffKey, body,
                                                    {270.0f, -230.0f}, {110.0f, 48.0f},
                                                    [objects] { objects->SwitchBuildingTurrets(); });
            objects->buildingTurretsButtonImage = turrets.gameObject().GetComponent<Image>();
            // The controller and the caption must get the very same `onBtnSprite`: the controller
            // puts it on the button, and the caption takes that picture to mean "on".
            objects->onBtnSprite = &sprites.onBtnSprite;
            objects->offBtnSprite = &sprites.offBtnSprite;
            AddSwitchCaption(turrets, sprites.onBtnSprite);
        }
        if (CameraController* camera = world.cameraController) {
            camera->rotationSpeedText = &windows.AddStepper(
                "UnitTurnSpeed", "rotationSpeed", body, {-150.0f, -290.0f},
                [camera] { camera->MinusRotationSpeed(); }, [camera] { camera->PlusRotationSpeed(); });
        }
        struct Link {
            const char* name;
            const char* key;
            std::function<void()> open;
        };
        // Turns a method of the controller into a button action, so the table can name methods
        // directly. The method pointer is copied and the controller is held by reference. It fits
        // only methods without arguments or result.
        const auto toggle = [&c](void (WindowsController::*f)()) { return [&c, f] { (c.*f)(); }; };
        // A new game and the exit are ways out of the game: they ask through the guard.
        const Link links[] = {
            {"OpenSavesButton", "save", toggle(&WindowsController::SwitchSavesWindow)},
            {"OpenLoadsButton", "load", toggle(&WindowsController::SwitchLoadsWindow)},
            {"OpenNewGameButton", "newGameTitle", [&leave] { leave.Ask(LeaveGuard::WayOut::newGame); }},
            {"OpenInfoButton", "infoTitle", toggle(&WindowsController::SwitchInfoWindow)},
            {"OpenRulesButton", "rulesTitle", toggle(&WindowsController::SwitchRulesControlWindow)},
            {"OpenLinksButton", "linksTitle", toggle(&WindowsController::SwitchLinksWindow)},
            {"OpenBaseControlButton", "baseControlTitle",
             toggle(&WindowsController::SwitchBaseControlWindow)},
            {"OpenMeetControlButton", "meetControlTitle",
             toggle(&WindowsController::SwitchMeetControlWindow)},
            {"OpenLoadSaveButton", "loadSaveTitle", toggle(&WindowsController::SwitchLoadSaveControlWindow)},
            {"OpenBugReportButton", "bugReportTitle", toggle(&WindowsController::SwitchBugReportWindow)},
            {"OpenSureExitButton", "exitGame", [&leave] { leave.Ask(LeaveGuard::WayOut::settingsExit); }},
            {"OpenWarStatsButton", "warStatsTitle", toggle(&WindowsController::SwitchWarStatsWindow)}};
        // Six links to a row: columns 120 apart from -300 to 300, rows 62 apart. Link 7,
        // "OpenMeetControlButton", falls in column 1 of the second row, at -180, -424. Twelve
        // links fill both rows; a thirteenth would land at y -486, beyond the window's height of
        // 480.
        int i = 0;
        for (const Link& l : links) {
            const Vector2 at{-300.0f + 120.0f * float(i % 6), -362.0f - 62.0f * float(i / 6)};
            windows.AddTextButton(l.name, l.key, body, at, {114.0f, 56.0f}, l.open, 18);
            ++i;
        }
    }

    // The way out is asked for at the press and not at build time, because the exit question does
    // not stand for one fixed way. The load and new-game questions below name theirs outright.
    c.sureExitWindow = &AddSureWindow(
        windows, "SureExitWindow", "sureExitText", [&leave] { leave.Leave(leave.exitWay()); },
        [&c] { c.HideSureExitWindows(); }, &leave.exitQuestion);

    std::array<Text*, 6> saveTitles{};
    c.savesWindow = &windows.AddWindow("SavesWindow", "saveGameTitle", WindowSide::toToMinus60Window,
                                       kWindowSize, [&c] { c.HideSavesWindows(); });
    SaveLoadController* saves = world.saveLoadController;
    // A press only hands the slot to the controller. The question built further down goes on to
    // ConfirmSave, which is given no slot, so SaveOnSlot is the one place where the number is
    // passed.
    AddSlotList(windows, "SaveSlot", c.savesWindow->transform(), saveTitles, [saves](int i) {
        if (saves != nullptr)
            saves->SaveOnSlot(i);
    });
    std::array<Text*, 6> loadTitles{};
    c.loadsWindow = &windows.AddWindow("LoadsWindow", "loadGameTitle", WindowSide::toToMinus60Window,
                                       kWindowSize, [&c] { c.HideLoadsWindows(); });
    Text* autosaveTitle = nullptr;
    // Passing `autosaveTitle` makes this a load list: the autosave button appears and its title
    // comes back through the pointer. The save list above leaves it out, so the player cannot pick
    // the autosave as a place to save.
    AddSlotList(
        windows, "LoadSlot", c.loadsWindow->transform(), loadTitles,
        [saves](int i) {
            if (saves != nullptr)
                saves->LoadFromSave(i);
        },
        &autosaveTitle);
    if (controls != nullptr) {
        // The UIController has a separate field for each title. These tables of field addresses
        // let one loop fill them by index, so their order must follow the slot numbers, with slot
        // 0 first.
        Text** save[6] = {&controls->save0title, &controls->save1title, &controls->save2title,
                          &controls->save3title, &controls->save4title, &controls->save5title};
        Text** load[6] = {&controls->load0title, &controls->load1title, &controls->load2title,
                          &controls->load3title, &controls->load4title, &controls->load5title};
        for (int i = 0; i < 6; ++i) {
            *save[i] = saveTitles[i];
            *load[i] = loadTitles[i];
        }
        controls->autosaveLoadTitle = autosaveTitle;
    }

    c.sureSavesWindow = &AddSureWindow(
        windows, "SureSavesWindow", "sureSaveText",
        [&c, saves] {
            // The question is closed before the save is confirmed, so it is already hidden when
            // ConfirmSave runs.
            c.HideSureSavesWindows();
            if (saves != nullptr)
                saves->ConfirmSave();
        },
        [&c] { c.HideSureSavesWindows(); });
    // Unlike the save question, "yes" goes through the LeaveGuard and not straight to the
    // SaveLoadController, since loading leaves the running game.
    c.sureLoadWindow = &AddSureWindow(
        windows, "SureLoadWindow", "sureLoadText", [&leave] { leave.Leave(LeaveGuard::WayOut::load); },
        [&c] { c.HideSureLoadsWindows(); }, &leave.loadQuestion);

    c.infoWindow = &windows.AddWindow("InfoWindow", "infoTitle", WindowSide::toToMinus60Window, kWindowSize,
                                      [&c] { c.HideInfoWindows(); });
    // Kept in a variable, unlike the other plain texts, because the UIController needs the label
    // after the build.
    Text& info = windows.AddParagraph("InfoText", "infoText", c.infoWindow->transform(), {0.0f, -80.0f},
                                      kWindowSize - Vector2{80.0f, 120.0f});
    if (controls != nullptr) {
        controls->infoText = &info;
    }

    c.bugReportWindow = &windows.AddWindow("BugReportWindow", "bugReportTitle", WindowSide::toToMinus60Window,
                                           kWindowSize, [&c] { c.HideBugReportWindows(); });
    windows.AddParagraph("BugReportText", "bugReportText", c.bugReportWindow->transform(), {0.0f, -80.0f},
                         kWindowSize - Vector2{80.0f, 120.0f});

    c.sureNewGameWindow = &AddSureWindow(
        windows, "SureNewGameWindow", "sureNewGameText",
        [&leave] { leave.Leave(LeaveGuard::WayOut::newGame); }, [&c] { c.HideNewGameWindows(); },
        &leave.newGameQuestion);

    c.debugWindow = &windows.AddWindow("DebugWindow", "debugTitle", WindowSide::toToMinus60Window,
                                       kWindowSize, [&c] { c.HideDebugWindows(); });
    // Must follow the information and debug windows: it is not passed either one and can find them
    // only through the World's WindowsController, whose fields are set by now.
    BuildDebugWindow(windows, world, ui);

    c.linksWindow = &windows.AddWindow("LinksWindow", "linksTitle", WindowSide::toToMinus60Window,
                                       kWindowSize, [&c] { c.HideLinksWindows(); });
    windows.AddParagraph("LinksText", "linksText", c.linksWindow->transform(), {0.0f, -80.0f},
                         kWindowSize - Vector2{80.0f, 120.0f});

    c.messageBoxWindow =
        &windows.AddWindow("MessageBoxWindow", "messageBoxTitle", WindowSide::toToMinu82Window, kSureSize,
                           [&c] { c.HideMessageBox(); });
    // A plain label and not a localized paragraph, because the message is set from code through
    // `messageBoxText`. The dash stands there until the first message.
    c.messageBoxText = &ui.AddLabel("MessageBoxText", kTop, {0.0f, -120.0f}, {kSureSize.x - 60.0f, 120.0f},
                                    &c.messageBoxWindow->transform(), 24);
    c.messageBoxText->text = "\u2014";

    c.rulesWindow = &windows.AddWindow("RulesWindow", "rulesTitle", WindowSide::toToMinus60Window,
                                       kWindowSize, [&c] { c.HideRulesControlWindow(); });
    windows.AddParagraph("RulesText", "rulesText", c.rulesWindow->transform(), {0.0f, -80.0f},
                         kWindowSize - Vector2{80.0f, 120.0f});

    c.loadSaveWindow = &windows.AddWindow("LoadSaveWindow", "loadSaveTitle", WindowSide::toToMinus60Window,
                                          kWindowSize, [&c] { c.HideLoadSaveControlWindow(); });
    {
        Transform& body = c.loadSaveWindow->transform();
        // Both buttons reuse the controller's switches for the save and load windows, the same
        // ones the settings use, so there is a single copy of each slot list.
        windows.AddTextButton(
            "LoadSaveSaveButton", "save", body, {-120.0f, -200.0f}, {200.0f, 70.0f},
            [&c] { c.SwitchSavesWindow(); }, 26);
        windows.AddTextButton(
            "LoadSaveLoadButton", "load", body, {120.0f, -200.0f}, {200.0f, 70.0f},
            [&c] { c.SwitchLoadsWindow(); }, 26);
    }

    // The controller is passed along because this window is built elsewhere, while the settings
    // link above opens it through SwitchWarStatsWindow.
    AddWarStatsWindow(windows, world, c);
}

}  // namespace regolith
