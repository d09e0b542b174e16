/*
 * Keeps at most one menu window open by routing the named show and hide methods through one shared
 * pair, which plays the sounds, toggles the windows and switches the menu's own objects. The list
 * built at start is what lets an opening window close the others, so opening one before that
 * closes nothing else. Two windows lead back to another window when closed, and the Escape key
 * follows the same path as the named hide methods.
 */
#include "presentation/DashboardWindowsController.h"

#include "core/Config.h"
#include "core/World.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "presentation/SoundLibrary.h"
#include "presentation/UiWindow.h"

namespace regolith {

void DashboardWindowsController::Awake() {
    world = World::instance;
}

void DashboardWindowsController::Start() {
    // Unassigned windows are left out here, so the loops over this list need no null test.
    allWindows.clear();
    for (UiWindow* w : {settingsWindow, loadingWindow, newGameWindow, mapInfoWindow, generateMapWindow,
                        chooseMapWindow, storyWindow}) {
        if (w != nullptr) {
            allWindows.push_back(w);
        }
    }
}

void DashboardWindowsController::Update() {
    if (Config::isMobile || !Input::GetKeyDown(KeyCode::Escape)) {
        return;
    }
    // One chain, so a press closes a single window. With separate tests, closing the map info
    // would open the map choice and a later test could close that in the same frame. From the map
    // info it takes three presses to reach the menu: map choice, new game, menu.
    if (settingsWindow != nullptr && settingsWindow->ifShowed) {
        HideSettingsWindow();
    } else if (loadingWindow != nullptr && loadingWindow->ifShowed) {
        HideLoadingWindow();
    } else if (newGameWindow != nullptr && newGameWindow->ifShowed) {
        HideNewGameWindow();
    } else if (mapInfoWindow != nullptr && mapInfoWindow->ifShowed) {
        HideMapInfoWindow();
    } else if (generateMapWindow != nullptr && generateMapWindow->ifShowed) {
        HideGenerateMapWindow();
    } else if (chooseMapWindow != nullptr && chooseMapWindow->ifShowed) {
        HideSelectMapWindow();
    } else if (storyWindow != nullptr && storyWindow->ifShowed) {
        HideStoryWindow();
    }
}

void DashboardWindowsController::PlayWindowSounds() {
    if (world == nullptr || world->soundLibrary == nullptr) {
        return;
    }
    SoundLibrary& sounds = *world->soundLibrary;
    sounds.MakeUiSoundOneShot(sounds.windowsMoveSound);
    sounds.MakeUiSoundOneShot2(sounds.uiClickSound);
}

void DashboardWindowsController::ShowDashboardUi(bool shown) {
    for (GameObject* o : dashboardUi) {
        if (o != nullptr) {
            o->SetActive(shown);
        }
    }
}

// The window is toggled only when it is closed, but the menu is hidden in both cases.
void DashboardWindowsController::Show(UiWindow* window, bool withSounds) {
    if (window == nullptr) {
        return;
    }
    // A second press must not slide an open window away and leave the menu hidden behind it.
    if (!window->ifShowed) {
        if (withSounds) {
            PlayWindowSounds();
        }
        // The others are closed directly and not through Hide, which would repeat the sounds and
        // bring the menu back.
        for (UiWindow* w : allWindows) {
            if (w != window && w->ifShowed) {
                w->OpenCloseWindow();
            }
        }
        window->OpenCloseWindow();
    }
    ShowDashboardUi(false);
}

// The result tells whether a window was really closed; callers that lead back to another window
// depend on it.
bool DashboardWindowsController::Hide(UiWindow* window) {
    if (window == nullptr || !window->ifShowed) {
        return false;
    }
    PlayWindowSounds();
    window->OpenCloseWindow();
    ShowDashboardUi(true);
    return true;
}

bool DashboardWindowsController::CheckWindowsOpen() const {
    for (const UiWindow* w : allWindows) {
        if (w->ifShowed) {
            return true;
        }
    }
    return false;
}

void DashboardWindowsController::ShowSettingsWindow() {
    Show(settingsWindow, true);
}
void DashboardWindowsController::ShowLoadingWindow() {
    Show(loadingWindow, true);
}
void DashboardWindowsController::ShowNewGameWindow() {
    Show(newGameWindow, true);
}
void DashboardWindowsController::ShowGenerateWindow() {
    Show(generateMapWindow, true);
}
void DashboardWindowsController::ShowSelectWindow() {
    Show(chooseMapWindow, true);
}
void DashboardWindowsController::ShowMapInfoWindow() {
    Show(mapInfoWindow, true);
}
void DashboardWindowsController::ShowStoryWindow() {
    // The story window is the one that opens without the window sounds; closing it does play them.
    Show(storyWindow, false);
}

void DashboardWindowsController::HideSettingsWindow() {
    Hide(settingsWindow);
}
void DashboardWindowsController::HideLoadingWindow() {
    Hide(loadingWindow);
}
void DashboardWindowsController::HideNewGameWindow() {
    Hide(newGameWindow);
}
void DashboardWindowsController::HideGenerateMapWindow() {
    Hide(generateMapWindow);
}
void DashboardWindowsController::HideSelectMapWindow() {
    // Hide turns the menu on and the following show turns it off again, so the menu ends up
    // hidden. When the window was not open, nothing else opens either.
    if (Hide(chooseMapWindow)) {
        ShowNewGameWindow();
    }
}
void DashboardWindowsController::HideMapInfoWindow() {
    if (Hide(mapInfoWindow)) {
        ShowSelectWindow();
    }
}
void DashboardWindowsController::HideStoryWindow() {
    Hide(storyWindow);
}

void DashboardWindowsController::GameExit() {
    Application::Quit();
}

}  // namespace regolith
