/*
 * Opens and closes the windows of the game scene so that opening one closes the others first.
 * Start gathers the windows that are set into one list, and the key handling, the open check and
 * the closing of others all walk that list. The public operations pass their window to Switch,
 * which toggles it, or to Hide, which acts on a shown window only. Closing the meeting window also
 * drops the pending choice of a meeting point, so it has its own steps.
 */
#include "presentation/WindowsController.h"

#include "core/Config.h"
#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/UiButton.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UiWindow.h"

namespace regolith {

void WindowsController::Awake() {
    world = World::instance;
}

// The fields must be set before this runs: a window set later still opens through Switch, but
// Escape does not find it and opening another window does not close it.
void WindowsController::Start() {
    allWindows.clear();
    for (UiWindow* w :
         {baseControlWindow, meetControlWindow, settingsWindow, sureExitWindow, savesWindow, loadsWindow,
          sureSavesWindow, sureLoadWindow, infoWindow, bugReportWindow, sureNewGameWindow, debugWindow,
          linksWindow, messageBoxWindow, rulesWindow, loadSaveWindow, warStatsWindow}) {
        if (w != nullptr) {
            allWindows.push_back(w);
        }
    }
}

void WindowsController::Update() {
    if (Config::isMobile) {
        return;
    }
    // While a unit is controlled, Tab does not toggle the statistics here; Escape is still
    // handled.
    const bool driving =
        world != nullptr && world->systemConfig != nullptr && world->systemConfig->controlledUnit;
    if (Input::GetKeyDown(KeyCode::Tab) && !driving) {
        SwitchWarStatsWindow();
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) {
        return;
    }
    // One press closes one window, the first shown in list order. The meeting window goes through
    // its own operation because a plain Hide would leave its button and the meeting point mode
    // active.
    for (UiWindow* w : allWindows) {
        if (w->ifShowed) {
            if (w == meetControlWindow) {
                HideMeetControlWindow();
            } else {
                Hide(w);
            }
            return;
        }
    }
}

// Without a world or its sound library the windows still work, only silently.
void WindowsController::PlayWindowSounds() {
    if (world == nullptr || world->soundLibrary == nullptr) {
        return;
    }
    SoundLibrary& sounds = *world->soundLibrary;
    sounds.MakeUiSoundOneShot(sounds.windowsMoveSound);
    sounds.MakeUiSoundOneShot2(sounds.uiClickSound);
}

void WindowsController::Switch(UiWindow* window) {
    if (window == nullptr) {
        return;
    }
    PlayWindowSounds();
    // The others are closed only when this window is about to open; when it is shown, the call
    // below simply closes it.
    if (!window->ifShowed) {
        HideAnotherWindows(window);
    }
    window->OpenCloseWindow();
}

void WindowsController::Hide(UiWindow* window) {
    // OpenCloseWindow is a toggle, so without the check on ifShowed hiding a closed window would
    // open it. The early return also keeps the sounds from playing for nothing.
    if (window == nullptr || !window->ifShowed) {
        return;
    }
    PlayWindowSounds();
    window->OpenCloseWindow();
}

bool WindowsController::CheckOtherWindowsOpen() const {
    for (const UiWindow* w : allWindows) {
        if (w->ifShowed) {
            return true;
        }
    }
    return false;
}

void WindowsController::HideAnotherWindows(const UiWindow* window) {
    for (UiWindow* w : allWindows) {
        if (w != window && w->ifShowed) {
            // Toggled directly rather than through Hide, so that a switch from one window to
            // another plays the sounds once and not once per window closed.
            w->OpenCloseWindow();
        }
    }
}

void WindowsController::HideAllWindows() {
    // The list holds no null entries, so null matches none of them and every shown window in it is
    // closed, without sounds.
    HideAnotherWindows(nullptr);
}

void WindowsController::SwitchBaseControlWindow() {
    Switch(baseControlWindow);
}

void WindowsController::HideBaseControlWindow() {
    Hide(baseControlWindow);
}

void WindowsController::SwitchMeetControlWindow() {
    Switch(meetControlWindow);
}

// The steps after Hide run even when the window was already closed, so this also serves to cancel
// a pending meeting point.
void WindowsController::HideMeetControlWindow() {
    Hide(meetControlWindow);
    if (world == nullptr) {
        return;
    }
    if (ButtonController* buttons = world->buttonsController;
        buttons != nullptr && buttons->currentUIButton) {
        const UiButton::UIButtonName name = buttons->currentUIButton->uIButtonName;
        // Only the three meeting point buttons are released; any other button the player has
        // selected stays current.
        if (name == UiButton::UIButtonName::alienMeetngPoint ||
            name == UiButton::UIButtonName::humanMeetingPoint ||
            name == UiButton::UIButtonName::zombieMeetingPoint) {
            buttons->ResetCurrentButton();
        }
    }
    if (world->systemConfig != nullptr) {
        world->systemConfig->UnReadyToSetMeetPoint();
    }
}

void WindowsController::SwitchSettingsControlWindow() {
    Switch(settingsWindow);
}
void WindowsController::HideSettingsControlWindow() {
    Hide(settingsWindow);
}
void WindowsController::SwitchSureExitWindow() {
    Switch(sureExitWindow);
}
void WindowsController::HideSureExitWindows() {
    Hide(sureExitWindow);
}
void WindowsController::SwitchSavesWindow() {
    Switch(savesWindow);
}
void WindowsController::HideSavesWindows() {
    Hide(savesWindow);
}
void WindowsController::SwitchLoadsWindow() {
    Switch(loadsWindow);
}
void WindowsController::HideLoadsWindows() {
    Hide(loadsWindow);
}
void WindowsController::SwitchSureSavesWindow() {
    Switch(sureSavesWindow);
}
void WindowsController::HideSureSavesWindows() {
    Hide(sureSavesWindow);
}
void WindowsController::SwitchSureLoadWindow() {
    Switch(sureLoadWindow);
}
void WindowsController::HideSureLoadsWindows() {
    Hide(sureLoadWindow);
}
void WindowsController::SwitchInfoWindow() {
    Switch(infoWindow);
}
void WindowsController::HideInfoWindows() {
    Hide(infoWindow);
}
void WindowsController::SwitchBugReportWindow() {
    Switch(bugReportWindow);
}
void WindowsController::HideBugReportWindows() {
    Hide(bugReportWindow);
}
void WindowsController::SwitchNewGameWindow() {
    Switch(sureNewGameWindow);
}
void WindowsController::HideNewGameWindows() {
    Hide(sureNewGameWindow);
}
void WindowsController::SwitchDebugWindow() {
    Switch(debugWindow);
}
void WindowsController::HideDebugWindows() {
    Hide(debugWindow);
}
void WindowsController::SwitchLinksWindow() {
    Switch(linksWindow);
}
void WindowsController::HideLinksWindows() {
    Hide(linksWindow);
}
void WindowsController::SwitchRulesControlWindow() {
    Switch(rulesWindow);
}
void WindowsController::HideRulesControlWindow() {
    Hide(rulesWindow);
}
void WindowsController::SwitchLoadSaveControlWindow() {
    Switch(loadSaveWindow);
}
void WindowsController::HideLoadSaveControlWindow() {
    Hide(loadSaveWindow);
}
void WindowsController::SwitchWarStatsWindow() {
    Switch(warStatsWindow);
}
void WindowsController::HideWarStatsWindow() {
    Hide(warStatsWindow);
}

void WindowsController::ShowMessageBox(const std::string& text) {
    // The check counts the message box itself, so a second message that comes while one is shown
    // is dropped: it neither replaces the text nor waits its turn. It also means that Switch below
    // opens the box instead of toggling it shut.
    if (messageBoxWindow == nullptr || CheckOtherWindowsOpen()) {
        return;
    }
    if (messageBoxText != nullptr) {
        messageBoxText->text = text;
    }
    Switch(messageBoxWindow);
}

void WindowsController::HideMessageBox() {
    Hide(messageBoxWindow);
}

}  // namespace regolith
