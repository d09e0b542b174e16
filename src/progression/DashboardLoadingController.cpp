/*
 * Lists the saved games in the menu and starts loading the chosen one. Start builds the file
 * paths, reads the titles and notes which slots hold a save; those flags then decide both the
 * captions and which slots react to a click. A click stores the slot number in the game config,
 * and ConfirmLoad reads that number back, tries the save and only then leaves the menu. Once a
 * load has begun, loadingClicked makes further requests do nothing.
 */
#include "progression/DashboardLoadingController.h"

#include <optional>

#include "core/GameConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "progression/SavedGameLoad.h"
#include "progression/SlotTitles.h"

namespace regolith {

void DashboardLoadingController::Start() {
    world = World::instance;
    const std::string folder = Application::persistentDataPath();
    for (int i = 0; i < kSlotCount; ++i) {
        saveSlotPaths[i] = SaveSlotFiles::SlotPath(folder, i);
        saveSlotNamePaths[i] = SaveSlotFiles::SlotNamePath(folder, i);
    }
    autosavePath = SaveSlotFiles::AutosavePath(folder);
    autosaveNamePath = SaveSlotFiles::AutosaveNamePath(folder);
    // Needs the paths filled in above, since it looks the titles up by them.
    LoadingSaveNames();
}

void DashboardLoadingController::Update() {
    // The labels start after this controller and show their keys; the titles go on top once.
    if (!titlesShown_) {
        titlesShown_ = true;
        ShowTitles();
    }
}

void DashboardLoadingController::LoadingSaveNames() {
    for (int i = 0; i < kSlotCount; ++i) {
        const std::optional<std::string> title =
            SaveSlotFiles::ListedTitle(saveSlotNamePaths[i], saveSlotPaths[i]);
        // A slot counts as filled exactly when a title comes back for it; an empty title still
        // counts.
        saveExist[i] = title.has_value();
        slotTitles[i] = title.value_or(std::string());
    }
    const std::optional<std::string> autosaved = SaveSlotFiles::ListedTitle(autosaveNamePath, autosavePath);
    autosaveExist = autosaved.has_value();
    autosaveTitle = autosaved.value_or(std::string());
    ShowTitles();
}

void DashboardLoadingController::ShowTitles() {
    const std::string empty = LocalizedTextManager::GetText("empty");
    for (int i = 0; i < kSlotCount; ++i) {
        ShowSlotTitle(loadTitles[i], saveExist[i] ? slotTitles[i] : empty, saveExist[i]);
    }
    ShowSlotTitle(autosaveTitleText, autosaveExist ? autosaveTitle : empty, autosaveExist);
}

bool DashboardLoadingController::SlotUsable(int slot) const {
    // The autosave has its own flag outside the array, so it is tested first. IsSlot then guards
    // the index into saveExist against other numbers.
    return SaveSlotFiles::IsAutosave(slot) ? autosaveExist : SaveSlotFiles::IsSlot(slot) && saveExist[slot];
}

void DashboardLoadingController::LoadFromSave(int slot) {
    if (!SlotUsable(slot) || loadingClicked || world == nullptr) {
        return;
    }
    if (world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.saveSlotCurent = slot;
    }
    ConfirmLoad();
    PlayUiClick(*world);
}

// Sets no slot itself: it loads whatever number saveSlotCurent already holds, so the choice must
// be stored there before this is called.
void DashboardLoadingController::LoadMap() {
    if (!loadingClicked) {
        ConfirmLoad();
    }
}

void DashboardLoadingController::ConfirmLoad() {
    // Without a game config the number below becomes -1 and is still passed to the read.
    if (loadingClicked || world == nullptr) {
        return;
    }
    // Read once more before the menu is left: a slot that does not load keeps the player here.
    const int number = world->gameConfig != nullptr ? world->gameConfig->gameConfigData.saveSlotCurent : -1;
    if (auto read = ReadNumberedSlot(*world, number); !read.ok()) {
        lastError = read.error;
        Debug::LogError("The game was not loaded: " + read.error);
        if (SaveSlotFiles::IsAutosave(number)) {
            // Only the flag in memory changes, not the file. The slot now shows the empty caption
            // and SlotUsable refuses it until LoadingSaveNames runs again.
            autosaveExist = false;
            ShowTitles();
        } else if (SaveSlotFiles::IsSlot(number)) {
            saveExist[number] = false;
            ShowTitles();
        }
        // A preset map reports its failure in mapMessage, any other number in loadMessage; a label
        // that is not set is skipped.
        if (Text* label = SaveSlotFiles::IsPresetMap(number) ? mapMessage : loadMessage) {
            label->text = LocalizedTextManager::GetText("gameNotLoaded");
            label->gameObject().SetActive(true);
        }
        return;
    }
    lastError.clear();
    // Set only after a successful read, so a failed attempt leaves the player free to pick another
    // slot.
    loadingClicked = true;
    LoadSavedGameThroughBlind(*world, scene());
}

}  // namespace regolith
