/*
 * Ask decides whether a way out needs a question, and either calls Go at once or opens the
 * matching window with its text. Leave carries out a confirmed way: it autosaves a changed world
 * where that applies, then calls Go, which does the actual switch. The menu, the settings' exit
 * and quitting share one window, so exitWay_ remembers where its yes leads.
 */
#include "presentation/LeaveGuard.h"

#include "core/GameConfig.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextItem.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "progression/SaveLoadController.h"

namespace regolith {

void LeaveGuard::Awake() {
    world = World::instance;
    // The handler captures this guard, so OnDestroy has to take it away again. It returns false on
    // every call; the program ends through Application::Quit in Go.
    Application::SetCloseHandler([this] {
        Ask(WayOut::quit);
        return false;
    });
}

void LeaveGuard::OnDestroy() {
    Application::SetCloseHandler(nullptr);
}

const char* LeaveGuard::QuestionKey(WayOut way, bool changed, bool toAutosave) {
    switch (way) {
        case WayOut::menu:
        case WayOut::settingsExit:
            return changed ? "exitKeptText" : "sureExitText";
        case WayOut::newGame:
            return changed ? "newGameKeptText" : "sureNewGameText";
        case WayOut::load:
            // Loading the autosave has its own text because Leave does not save the changed world
            // in that case.
            if (changed) {
                return toAutosave ? "loadAutosaveText" : "loadKeptText";
            }
            return "sureLoadText";
        case WayOut::quit:
            // Needs no second text: Ask puts this question only when the world changed.
            return "quitKeptText";
    }
    return "sureExitText";
}

bool LeaveGuard::Changed() const {
    return world != nullptr && world->saveLoadController != nullptr &&
           world->saveLoadController->WorldChangedSinceSave();
}

bool LeaveGuard::LoadsTheAutosave() const {
    return world != nullptr && world->gameConfig != nullptr &&
           SaveSlotFiles::IsAutosave(world->gameConfig->gameConfigData.saveSlotCurent);
}

void LeaveGuard::Ask(WayOut way) {
    if (world == nullptr || world->windowsController == nullptr) {
        Go(way);
        return;
    }
    const bool changed = Changed();
    // The settings' exit is not in this test, so it asks even about an unchanged world, although
    // it leads to the same menu.
    if (!changed && (way == WayOut::menu || way == WayOut::quit)) {
        Go(way);
        return;
    }
    WindowsController& windows = *world->windowsController;
    const char* key = QuestionKey(way, changed, LoadsTheAutosave());
    switch (way) {
        case WayOut::newGame:
            Open(windows.sureNewGameWindow, newGameQuestion, key);
            return;
        case WayOut::load:
            Open(windows.sureLoadWindow, loadQuestion, key);
            return;
        case WayOut::menu:
        case WayOut::settingsExit:
        case WayOut::quit:
            // The settings' exit is stored as menu, so exitWay_ holds only menu or quit.
            exitWay_ = way == WayOut::quit ? WayOut::quit : WayOut::menu;
            Open(windows.sureExitWindow, exitQuestion, key);
            return;
    }
}

void LeaveGuard::Open(UiWindow* window, Text* question, const char* key) {
    // The text is set even when the window is already open: if the exit window is up for the menu
    // and the close button is pressed, its question changes to quitting, in step with exitWay_.
    if (question != nullptr) {
        // The label follows its key through a change of language.
        if (auto* item = question->gameObject().GetComponent<LocalizedTextItem>()) {
            item->itemName = key;
            item->Refresh();
        }
    }
    if (window != nullptr && !window->ifShowed && world->windowsController != nullptr) {
        world->windowsController->HideAnotherWindows(window);
        window->OpenCloseWindow();
    }
}

void LeaveGuard::Leave(WayOut way) {
    SaveLoadController* saves = world != nullptr ? world->saveLoadController : nullptr;
    // Autosaving before this load would replace the very save the player asked to go back to.
    const bool backToAutosave = way == WayOut::load && LoadsTheAutosave();
    if (saves != nullptr && !backToAutosave && saves->WorldChangedSinceSave()) {
        saves->Autosave();
    }
    Go(way);
}

// Neither asks nor saves, so both must be done before it is called.
void LeaveGuard::Go(WayOut way) {
    GameConfig* config = world != nullptr ? world->gameConfig : nullptr;
    switch (way) {
        case WayOut::menu:
        case WayOut::settingsExit:
            if (config != nullptr) {
                config->GoToDashboard();
            }
            return;
        case WayOut::newGame:
            if (config != nullptr) {
                config->GoToNewGame();
            }
            return;
        case WayOut::load:
            if (world != nullptr && world->saveLoadController != nullptr) {
                if (world->windowsController != nullptr) {
                    world->windowsController->HideSureLoadsWindows();
                }
                world->saveLoadController->ConfirmLoad();
            }
            return;
        case WayOut::quit:
            Application::Quit();
            return;
    }
}

}  // namespace regolith
