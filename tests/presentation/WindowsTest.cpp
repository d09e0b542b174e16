/*
 * Exercises the sliding windows of the game and dashboard scenes, from a single panel's heights up
 * to a player's whole way from the menu into a game and back. WindowScene loads a scene, waits for
 * its blind and taps buttons at their real screen positions, so a button that is hidden or out of
 * place fails the test. A window's ifShowed flips at once while its panel takes time to arrive,
 * which is why some checks follow a call directly and others wait 0.7 seconds. The controllers
 * keep one window open at a time and decide what a close leads back to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/DashboardButtonController.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UiMapButton.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

// A scene with its blind open, and taps on the real buttons where they are on the screen.
struct WindowScene {
    // The second lets the blind open, so that the first tap reaches the buttons.
    explicit WindowScene(int buildIndex) : game(buildIndex) { game.Seconds(1.0); }

    World& world() const { return game.world(); }
    GameObject& Find(const char* name) const {
        GameObject* object = game.scene().Find(name);
        if (object == nullptr) {
            // A throw ends the test with the missing name in its report, where ASSERT could not be
            // used in a function returning a reference.
            throw std::runtime_error(std::string("no object ") + name);
        }
        return *object;
    }
    // Taps the centre of the named object and runs the frames of the tap.
    void TapOnly(const char* name) {
        // The position is read at the moment of the tap, so a button on a panel still sliding
        // would be tapped where it is passing.
        const Rect r = Find(name).GetComponent<RectTransform>()->ScreenRect();
        game.runner().Tap(game.runner().frame(), r.center());
        game.Frames(2);
    }
    // The same, and lets the slides finish.
    void Tap(const char* name) {
        TapOnly(name);
        // Longer than either slide, so the next tap finds the panels at rest.
        game.Seconds(0.7);
    }

    HeadlessGame game;
};

// The height the slides move. Hidden panels wait above the screen, so the hidden value is the
// larger one.
float LocalY(const UiWindow& w) {
    return w.transform().localPosition().y;
}

TEST(UiWindow, EverySideSlidesBetweenItsTwoHeights) {
    struct Row {
        WindowSide side;
        float hidden, shown;
    };
    // Both heights are spelled out because the enumerators name only the shown one, and not the
    // hidden: topToMinus60 waits at 40, toToMinus60Window at 850.
    const Row rows[] = {
        {WindowSide::topToMinus45Window, 350, -45},   {WindowSide::topToMinus60, 40, -60},
        {WindowSide::topToMinus120Window, 220, -120}, {WindowSide::toToMinu82Window, 350, -82},
        {WindowSide::toToMinus60Window, 850, -60},    {WindowSide::toTo0Window, 850, 0},
        {WindowSide::minus150window, 850, -150},      {WindowSide::topToMinus30, 850, -30}};
    HeadlessGame game(HeadlessGame::kDashboard);
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.side));
        auto& window = game.scene().CreateGameObject("W").AddComponent<UiWindow>();
        window.windowSide = row.side;
        // Puts the panel at its hidden height without a slide, so a new window has a known start.
        window.SnapHidden();
        EXPECT_FLOAT_EQ(LocalY(window), row.hidden);
        window.OpenCloseWindow();
        EXPECT_TRUE(window.ifShowed) << "flips at once";
        // The extra 0.05 seconds lets the slide end, after which the height must be the exact
        // target and not merely near it.
        game.Seconds(UiWindow::kShowTime + 0.05);
        EXPECT_FLOAT_EQ(LocalY(window), row.shown);
        window.OpenCloseWindow();
        EXPECT_FALSE(window.ifShowed);
        game.Seconds(UiWindow::kHideTime + 0.05);
        EXPECT_FLOAT_EQ(LocalY(window), row.hidden);
    }
}

TEST(UiWindow, ASecondToggleMidSlideTurnsBackFromWhereThePanelIs) {
    HeadlessGame game(HeadlessGame::kDashboard);
    auto& window = game.scene().CreateGameObject("W").AddComponent<UiWindow>();
    window.windowSide = WindowSide::toTo0Window;
    window.SnapHidden();
    window.OpenCloseWindow();
    // Short enough to catch the panel between 850 and 0, which the next two checks confirm.
    game.Seconds(0.25);
    const float midway = LocalY(window);
    EXPECT_LT(midway, 850.0f);
    EXPECT_GT(midway, 0.0f);
    window.OpenCloseWindow();
    EXPECT_FALSE(window.ifShowed);
    // One frame after turning back, a jump to either end would show: the panel must still be about
    // where it was.
    game.Frames(1);
    // The in-back curve first pulls the panel a little further in, then takes it out.
    EXPECT_LE(LocalY(window), midway + 1.0f);
    // Having turned back part way, the panel still ends at its full hidden height.
    game.Seconds(UiWindow::kHideTime + 0.05);
    EXPECT_FLOAT_EQ(LocalY(window), 850.0f);
}

TEST(UiWindow, SlidesRunWhileTheClockIsStopped) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(2);
    auto& window = game.scene().CreateGameObject("W").AddComponent<UiWindow>();
    window.windowSide = WindowSide::toToMinus60Window;
    window.SnapHidden();
    // The slide must take its time from real seconds, since scaled time no longer advances here.
    Time::SetTimeScale(0.0f);
    window.OpenCloseWindow();
    game.Seconds(UiWindow::kShowTime + 0.05);
    // Put back before the check, because the scale is static and would stay stopped beyond this
    // test.
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(LocalY(window), -60.0f);
}

TEST(WindowsController, HoldsItsSixteenWindowsAndTheWarStatisticsInOrder) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    // The comparison includes the order, so a window added or moved in allWindows has to be added
    // or moved here too.
    const std::vector<UiWindow*> expected = {
        c.baseControlWindow, c.meetControlWindow, c.settingsWindow, c.sureExitWindow,   c.savesWindow,
        c.loadsWindow,       c.sureSavesWindow,   c.sureLoadWindow, c.infoWindow,       c.bugReportWindow,
        c.sureNewGameWindow, c.debugWindow,       c.linksWindow,    c.messageBoxWindow, c.rulesWindow,
        c.loadSaveWindow,    c.warStatsWindow};
    ASSERT_EQ(c.allWindows.size(), 17u);
    EXPECT_EQ(c.allWindows, expected);
    // Right after loading no window counts as open.
    EXPECT_FALSE(c.CheckOtherWindowsOpen());
}

TEST(WindowsController, OpeningOneSlidesTheOtherOutAndASecondPressClosesIt) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    c.SwitchSettingsControlWindow();
    s.game.Seconds(0.7);
    EXPECT_FLOAT_EQ(LocalY(*c.settingsWindow), -60.0f);
    c.SwitchSavesWindow();
    // The flags of both windows have changed before a frame has run; the heights are checked only
    // after the slides.
    EXPECT_FALSE(c.settingsWindow->ifShowed);
    EXPECT_TRUE(c.savesWindow->ifShowed);
    s.game.Seconds(0.7);
    EXPECT_FLOAT_EQ(LocalY(*c.settingsWindow), 850.0f);
    EXPECT_FLOAT_EQ(LocalY(*c.savesWindow), -60.0f);
    // The switches are toggles: the same call on an open window closes it, and nothing else opens
    // in its place.
    c.SwitchSavesWindow();
    EXPECT_FALSE(c.savesWindow->ifShowed);
    EXPECT_FALSE(c.CheckOtherWindowsOpen());
}

TEST(WindowsController, ACloseOfAClosedWindowMakesNoSound) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    SoundLibrary& sounds = *s.world().soundLibrary;
    ASSERT_NE(sounds.uiSource, nullptr);
    ASSERT_NE(sounds.uiSource2, nullptr);
    s.game.Seconds(1.0);  // earlier clicks have rung out
    // Stopping empties the voices, so the counts below include only what the calls under test
    // start.
    sounds.uiSource->Stop();
    sounds.uiSource2->Stop();
    // The window is closed already, so the hide must do nothing and leave both sources silent.
    c.HideInfoWindows();
    EXPECT_TRUE(sounds.uiSource->voices().empty());
    EXPECT_TRUE(sounds.uiSource2->voices().empty());
    // Counted without running a frame, while the voices have surely not ended. The slide plays on
    // one source and the click on the other.
    c.SwitchInfoWindow();
    EXPECT_EQ(sounds.uiSource->voices().size(), 1u) << "the slide";
    EXPECT_EQ(sounds.uiSource2->voices().size(), 1u) << "the click";
}

TEST(WindowsController, TheBaseControlWindowSlidesInAndOutWithTheWindowSounds) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    SoundLibrary& sounds = *s.world().soundLibrary;
    // The button that opens the base control window lies in the settings window, so that has to be
    // open first.
    s.Tap("SettingsButton");
    struct Case {
        const char* button;
        bool shownAfter;
    } cases[] = {{"OpenBaseControlButton", true}, {"BaseControlWindowCloseButton", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        // Lets the previous slide finish, so that the button about to be tapped is in place.
        s.game.Seconds(1.0);
        sounds.uiSource->Stop();
        sounds.uiSource2->Stop();
        // The short tap leaves the sounds still playing for the counts; the longer one would give
        // them time to end. The slide must sound exactly once, the click at least once.
        s.TapOnly(k.button);
        EXPECT_EQ(c.baseControlWindow->ifShowed, k.shownAfter);
        EXPECT_EQ(sounds.uiSource->voices().size(), 1u) << "the slide";
        EXPECT_GE(sounds.uiSource2->voices().size(), 1u) << "the click";
    }
}

TEST(WindowsController, TheMessageBoxWaitsForAClearScreen) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    c.SwitchRulesControlWindow();
    // With the rules open the message is refused outright: the box stays shut and its text is not
    // even written.
    c.ShowMessageBox("first");
    EXPECT_FALSE(c.messageBoxWindow->ifShowed);
    EXPECT_NE(c.messageBoxText->text, "first");
    c.HideRulesControlWindow();
    // Works without waiting for the rules to slide out, since a window counts as closed from the
    // moment its flag flips.
    c.ShowMessageBox("second");
    EXPECT_TRUE(c.messageBoxWindow->ifShowed);
    EXPECT_EQ(c.messageBoxText->text, "second");
    c.HideMessageBox();
    EXPECT_FALSE(c.messageBoxWindow->ifShowed);
}

TEST(WindowsController, EscapeClosesTheOpenWindowOnDesktops) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    c.SwitchLinksWindow();
    // The desktop flag is static, so it is kept and put back before the check. Key down and key up
    // are queued on neighbouring frames, and three frames cover both.
    const bool wasMobile = Config::isMobile;
    Config::isMobile = false;
    s.game.runner().Key(s.game.runner().frame(), KeyCode::Escape, true);
    s.game.runner().Key(s.game.runner().frame() + 1, KeyCode::Escape, false);
    s.game.Frames(3);
    Config::isMobile = wasMobile;
    EXPECT_FALSE(c.linksWindow->ifShowed);
}

// Every window of the game scene, opened by a tap on its button and closed by a tap on its own
// close button.
TEST(WindowsController, EveryWindowOpensAndClosesByItsButtons) {
    WindowScene s(HeadlessGame::kGame);
    WindowsController& c = *s.world().windowsController;
    s.Tap("SettingsButton");
    // Asserted and not just expected, because the cases below all begin with the settings window.
    ASSERT_TRUE(c.settingsWindow->ifShowed);
    s.Tap("SettingsWindowCloseButton");
    ASSERT_FALSE(c.settingsWindow->ifShowed);

    struct Case {
        const char* open;
        UiWindow* window;
        const char* close;
    };
    // The open buttons lie in the settings window. For the confirmation windows the close is the
    // No button, which leaves without starting a new game or an exit.
    const Case cases[] = {{"OpenSavesButton", c.savesWindow, "SavesWindowCloseButton"},
                          {"OpenLoadsButton", c.loadsWindow, "LoadsWindowCloseButton"},
                          {"OpenNewGameButton", c.sureNewGameWindow, "SureNewGameWindowNoButton"},
                          {"OpenInfoButton", c.infoWindow, "InfoWindowCloseButton"},
                          {"OpenRulesButton", c.rulesWindow, "RulesWindowCloseButton"},
                          {"OpenLinksButton", c.linksWindow, "LinksWindowCloseButton"},
                          {"OpenBaseControlButton", c.baseControlWindow, "BaseControlWindowCloseButton"},
                          {"OpenMeetControlButton", c.meetControlWindow, "MeetControlWindowCloseButton"},
                          {"OpenLoadSaveButton", c.loadSaveWindow, "LoadSaveWindowCloseButton"},
                          {"OpenBugReportButton", c.bugReportWindow, "BugReportWindowCloseButton"},
                          {"OpenSureExitButton", c.sureExitWindow, "SureExitWindowNoButton"},
                          {"OpenWarStatsButton", c.warStatsWindow, "WarStatsWindowCloseButton"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.open);
        // Opening a window closes the settings, so they are opened again for each case, and a case
        // must end with no window open.
        s.Tap("SettingsButton");
        s.Tap(k.open);
        EXPECT_TRUE(k.window->ifShowed);
        EXPECT_FALSE(c.settingsWindow->ifShowed) << "one window at a time";
        s.Tap(k.close);
        EXPECT_FALSE(c.CheckOtherWindowsOpen());
    }
    // The save-and-load window leads to both slot lists.
    s.Tap("SettingsButton");
    s.Tap("OpenLoadSaveButton");
    s.Tap("LoadSaveLoadButton");
    EXPECT_TRUE(c.loadsWindow->ifShowed);
    EXPECT_FALSE(c.loadSaveWindow->ifShowed);
    // The message box closes by its own button; the debug window and the sure-windows by theirs.
    c.HideAllWindows();
    s.game.Seconds(0.7);
    c.ShowMessageBox("hello");
    s.game.Seconds(0.7);
    s.Tap("MessageBoxWindowCloseButton");
    EXPECT_FALSE(c.messageBoxWindow->ifShowed);
    for (auto [window, close] : {std::pair{c.debugWindow, "DebugWindowCloseButton"},
                                 std::pair{c.sureSavesWindow, "SureSavesWindowNoButton"},
                                 std::pair{c.sureLoadWindow, "SureLoadWindowNoButton"}}) {
        SCOPED_TRACE(close);
        // These three are opened by code: the others are closed first, as toggling the window
        // itself does not do that.
        c.HideAnotherWindows(window);
        window->OpenCloseWindow();
        // The close button must have arrived before its position is read for the tap.
        s.game.Seconds(0.7);
        s.Tap(close);
        EXPECT_FALSE(window->ifShowed);
    }
}

TEST(WindowsController, TheSlotListsShowTheirTitles) {
    WindowScene s(HeadlessGame::kGame);
    // Covers SaveSlot0Title to SaveSlot5Title and the same six of LoadSlot, twelve titles, with
    // nothing saved in them.
    for (int i = 0; i < 6; ++i) {
        for (const char* list : {"SaveSlot", "LoadSlot"}) {
            const std::string name = std::string(list) + std::to_string(i) + "Title";
            EXPECT_EQ(s.Find(name.c_str()).GetComponent<Text>()->text, "Empty") << name;
        }
    }
}

TEST(DashboardWindowsController, AShowOfAnOpenWindowKeepsItOpenAndTheMenuHidden) {
    WindowScene s(HeadlessGame::kDashboard);
    DashboardWindowsController& c = *s.world().dashboardWindowsController;
    ASSERT_EQ(c.allWindows.size(), 7u);
    GameObject& menuButton = s.Find("MenuSettingsButton");
    // Called twice on purpose: a show is not a toggle, so the second call must not close the
    // window or bring the menu back.
    c.ShowSettingsWindow();
    c.ShowSettingsWindow();
    EXPECT_TRUE(c.settingsWindow->ifShowed);
    EXPECT_FALSE(menuButton.activeSelf());
    c.HideSettingsWindow();
    EXPECT_FALSE(c.settingsWindow->ifShowed);
    // The menu buttons are switched off while a window is open, and the hide has to bring them
    // back.
    EXPECT_TRUE(menuButton.activeSelf());
}

TEST(DashboardWindowsController, ClosingTheMapChoiceBringsBackNewGame) {
    WindowScene s(HeadlessGame::kDashboard);
    DashboardWindowsController& c = *s.world().dashboardWindowsController;
    GameObject& menuButton = s.Find("MenuNewGameButton");
    c.ShowNewGameWindow();
    // The map choice takes the place of the new game window, and closing it reopens that window.
    c.ShowSelectWindow();
    EXPECT_FALSE(c.newGameWindow->ifShowed);
    c.HideSelectMapWindow();
    EXPECT_TRUE(c.newGameWindow->ifShowed);
    EXPECT_FALSE(c.chooseMapWindow->ifShowed);
    // The menu stays hidden, because the close led to another window and not back to the menu.
    EXPECT_FALSE(menuButton.activeSelf());
    // Started from the new game window, with the map choice closed, yet closing the map's details
    // still leads to the map choice.
    c.ShowMapInfoWindow();
    c.HideMapInfoWindow();
    EXPECT_TRUE(c.chooseMapWindow->ifShowed);
}

TEST(DashboardWindowsController, EveryWindowOpensAndClosesByItsButtons) {
    WindowScene s(HeadlessGame::kDashboard);
    DashboardWindowsController& c = *s.world().dashboardWindowsController;
    struct Case {
        const char* open;
        UiWindow* window;
        const char* close;
        UiWindow* after;  // what the close leads back to, if anything
    };
    const Case cases[] = {
        {"MenuSettingsButton", c.settingsWindow, "SettingsWindowCloseButton", nullptr},
        {"MenuLoadButton", c.loadingWindow, "LoadingWindowCloseButton", nullptr},
        {"MenuNewGameButton", c.newGameWindow, "NewGameWindowCloseButton", nullptr},
        {"MenuMapsButton", c.chooseMapWindow, "ChooseMapWindowCloseButton", c.newGameWindow},
        {"MenuStoryButton", c.storyWindow, "StoryWindowCloseButton", nullptr}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.open);
        s.Tap(k.open);
        EXPECT_TRUE(k.window->ifShowed);
        s.Tap(k.close);
        EXPECT_FALSE(k.window->ifShowed);
        // Closing the map choice leads back to the new game window, which must be closed too
        // before the menu can show.
        if (k.after != nullptr) {
            EXPECT_TRUE(k.after->ifShowed);
            c.HideNewGameWindow();
            s.game.Seconds(0.7);
        }
        EXPECT_FALSE(c.CheckWindowsOpen());
        EXPECT_TRUE(s.Find("MenuNewGameButton").activeSelf());
    }
    s.Tap("MenuNewGameButton");
    s.Tap("NewGameGenerateButton");
    EXPECT_TRUE(c.generateMapWindow->ifShowed);
    s.Tap("GenerateMapWindowCloseButton");
    // Unlike the map choice, the generate window closes straight to the menu.
    EXPECT_FALSE(c.CheckWindowsOpen());
    s.Tap("MenuNewGameButton");
    s.Tap("NewGameMapsButton");
    EXPECT_TRUE(c.chooseMapWindow->ifShowed);
    // Opened by a direct call, so that no map has to be picked; the test is about where its close
    // button leads.
    c.ShowMapInfoWindow();
    // A direct call does not wait as Tap does, so the slide needs its time before the close button
    // is tapped.
    s.game.Seconds(0.7);
    s.Tap("MapInfoWindowCloseButton");
    EXPECT_TRUE(c.chooseMapWindow->ifShowed) << "back to the map choice";
}

TEST(UiMapButton, APresetOfTheLargestSizeDescribesItselfAndBecomesTheSlotToLoad) {
    WindowScene s(HeadlessGame::kDashboard);
    DashboardWindowsController& c = *s.world().dashboardWindowsController;
    // The button keeps a pointer to this local map, which therefore has to outlive the SetMapInfo
    // call.
    MapPrefub map;
    map.mapSizeIndex = 2;
    // The number that must end up as the current save slot.
    map.mapInt = 14;
    map.mapName = "Crater";
    auto& button = s.game.scene().CreateGameObject("Preset").AddComponent<UiMapButton>();
    button.map = &map;
    ASSERT_TRUE(button.SetMapInfo());
    EXPECT_EQ(c.mapSizeTextDashboard->text, LocalizedTextManager::GetText("bigBig"));
    // The literal is checked beside the lookup, since the label and GetText could otherwise agree
    // on the same missing text.
    EXPECT_EQ(c.mapSizeTextDashboard->text, "LARGE");
    EXPECT_EQ(c.mapNameDashboard->text, "Crater");
    EXPECT_TRUE(c.mapInfoWindow->ifShowed);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.saveSlotCurent, 14);
    // Written to the file: the next scene reads it back.
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kDashboard));
    s.game.Frames(1);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.saveSlotCurent, 14);
}

TEST(UiMapButton, APresetWithoutAMapIsRefused) {
    WindowScene s(HeadlessGame::kDashboard);
    DashboardWindowsController& c = *s.world().dashboardWindowsController;
    auto& button = s.game.scene().CreateGameObject("Preset").AddComponent<UiMapButton>();
    // Kept to show that the refusal leaves the chosen slot as it was, whatever its value.
    const std::int32_t before = s.game.gameConfig().gameConfigData.saveSlotCurent;
    // With no map set, SetMapInfo returns false, opens nothing and stores nothing.
    EXPECT_FALSE(button.SetMapInfo());
    EXPECT_FALSE(c.mapInfoWindow->ifShowed);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.saveSlotCurent, before);
}

TEST(DashboardButtonController, TheShopHasItsOwnSceneAndTheMenuButtonGoesThere) {
    WindowScene s(HeadlessGame::kDashboard);
    ASSERT_NE(s.game.scene().Find("MenuShopButton"), nullptr);
    s.Tap("MenuShopButton");
    // Together with the 0.7 seconds of the tap this covers the closing blind and the change of
    // scene.
    s.game.Seconds(0.5);
    ASSERT_EQ(s.game.buildIndex(), GameConfig::shopSceneBuildIndex);
    EXPECT_NE(s.world().shopController, nullptr);
    // Whatever builds the shop's index is what the button loads.
    bool shopBuilt = false;
    // Puts a stand-by builder under the shop's index, so the second visit shows that the button
    // goes by the index and not by a particular scene. The lambda refers to shopBuilt, which must
    // live as long as the builder can run.
    s.game.scenes().Register(GameConfig::shopSceneBuildIndex, "shop", [&shopBuilt](Scene& scene) {
        shopBuilt = true;
        scene.CreateGameObject("ShopRoot");
    });
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kDashboard));
    // The reload went past the fixture's constructor, so the wait for the blind is repeated here.
    s.game.Seconds(1.0);
    ASSERT_NE(s.game.scene().Find("MenuShopButton"), nullptr);
    s.Tap("MenuShopButton");
    s.game.Seconds(0.5);
    EXPECT_TRUE(shopBuilt);
    EXPECT_EQ(s.game.buildIndex(), GameConfig::shopSceneBuildIndex);
}

// The whole road of a player: new game of 256 with 3 flags, the settings in the game, back out.
TEST(SceneFlow, DashboardToGameAndBackThroughTheWindowsKeepsTheChoices) {
    WindowScene s(HeadlessGame::kDashboard);
    s.Tap("MenuNewGameButton");
    s.Tap("NewGameGenerateButton");
    // One step up brings the size to 256, and the two steps down that follow bring the flags to 3.
    s.Tap("MapSizeMoreButton");
    s.Tap("StartFlagsLessButton");
    s.Tap("StartFlagsLessButton");
    // The short tap is needed: with Tap's extra 0.7 seconds the check that the blind is still
    // closing could come too late.
    s.TapOnly("NewGameButton");
    s.game.Frames(10);
    EXPECT_EQ(s.game.buildIndex(), HeadlessGame::kDashboard) << "the blind is still closing";
    s.game.Seconds(1.5);
    ASSERT_EQ(s.game.buildIndex(), HeadlessGame::kGame);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.mapSize, 256);
    EXPECT_EQ(s.game.gameConfig().gameConfigData.startFlagsCount, 3);
    // The game scene opens with a blind of its own, which must be clear before the settings are
    // tapped.
    s.game.Seconds(1.0);
    s.Tap("SettingsButton");
    s.Tap("LanguageEsButton");
    // One step down shows as 50% on the label and is stored as minus10, which is checked after the
    // return.
    s.Tap("SoundsVolumeLessButton");
    EXPECT_EQ(s.Find("SoundsVolumeText").GetComponent<Text>()->text, "50%");
    s.Tap("OpenSureExitButton");
    s.TapOnly("SureExitWindowYesButton");
    s.game.Frames(10);
    EXPECT_EQ(s.game.buildIndex(), HeadlessGame::kGame) << "the blind is still closing";
    s.game.Seconds(1.5);
    ASSERT_EQ(s.game.buildIndex(), HeadlessGame::kDashboard);
    // Read after two changes of scene, so the language and volume set in the game and the size and
    // flags set in the dashboard must all have been carried over.
    const GameConfig::GameConfigData& data = s.game.gameConfig().gameConfigData;
    EXPECT_EQ(data.lang, GameConfig::Language::es);
    EXPECT_EQ(data.soundsVolume, Vols::minus10);
    EXPECT_EQ(data.mapSize, 256);
    EXPECT_EQ(data.startFlagsCount, 3);
}

}  // namespace
}  // namespace regolith
