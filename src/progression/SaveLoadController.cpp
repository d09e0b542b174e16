/*
 * Saves the running world to numbered slots and an autosave, keeps their titles listed, and
 * restores a chosen slot when the scene starts. A save goes from SaveOnSlot through ConfirmSave to
 * WriteSnapshot, which copies the world and writes it, on a worker if so configured; FinishSave
 * then publishes the result on the main thread. A load stores the slot number in the
 * configuration, ConfirmLoad proves that the slot reads, and the scene is left; a starting scene
 * reads the record in Start and RestoreSavedWorld builds from it. saveStarted admits one slot
 * write at a time, and savedFingerprint_ marks the state later changes are measured against.
 */
#include "progression/SaveLoadController.h"

#include <chrono>
#include <optional>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "map/PathFinding.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/LeaveGuard.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UIController.h"
#include "presentation/UiWindow.h"
#include "presentation/WindowsController.h"
#include "presentation/WorldHash.h"
#include "progression/SavedGameLoad.h"
#include "progression/SavedWorldLoader.h"
#include "progression/SlotTitles.h"
#include "progression/WorldSnapshot.h"

namespace regolith {

namespace {

// Opens a window of the game scene over the others, as its own button would.
void OpenWindow(WindowsController& windows, UiWindow* window) {
    // A window already on screen is left alone, since the call below serves for closing as well as
    // opening.
    if (window != nullptr && !window->ifShowed) {
        windows.HideAnotherWindows(window);
        window->OpenCloseWindow();
    }
}

}  // namespace

void SaveLoadController::Start() {
    world = World::instance;
    // Must come first: LoadingSaveNames looks for the files under the paths filled in here.
    BuildPaths();
    // The slot to restore is read before the lists, so that a damaged one is kept aside with the
    // reason it failed to load.
    ReadSlotToRestore();
    LoadingSaveNames();
}

// A record handed in by RestoreOnStart wins over the slot number in the configuration. If it fails
// validation there is no fallback to that number, and loadedGameSlotData stays as it was.
void SaveLoadController::ReadSlotToRestore() {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    if (suppliedSlot_ != nullptr) {
        // The configuration has read its file by now; the record handed in asks for a restore.
        world->gameConfig->gameConfigData.loadFromSaveNow = true;
        // An empty answer means the record fits the limits of this world; otherwise the text is
        // the reason and goes to lastError.
        const std::string why = SaveSlotFiles::Validate(*suppliedSlot_, SavedWorldLoader::LimitsOf(*world));
        if (why.empty()) {
            loadedGameSlotData = std::move(suppliedSlot_);
        } else {
            lastError = why;
            Debug::LogError("The world handed in cannot be restored: " + why);
        }
        suppliedSlot_.reset();
        return;
    }
    if (world->gameConfig->gameConfigData.loadFromSaveNow) {
        ReadLoadedSlot();
    }
}

void SaveLoadController::Update() {
    // A zero wait only polls, so a frame never blocks on the disk. get() leaves the future
    // invalid, so each write is finished once.
    if (pendingWrite_.valid() &&
        pendingWrite_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishSave(pendingWrite_.get());
    }
    // The slot labels start after this controller and show their keys; the titles go on top once.
    if (!titlesShown_) {
        titlesShown_ = true;
        ShowTitles();
        if (restoreFailed_) {
            ShowInfo(LocalizedTextManager::GetText("gameNotLoaded"));
        }
    }
    if (PlayRunning()) {
        // Scaled time, and only while play is running, so a pause or a tutorial does not bring the
        // autosave closer. The timer is reset only when Autosave returns true; if another save is
        // under way it stays past the interval and the next running frame tries again.
        autosaveTimer += Time::deltaTime();
        // A save under way puts the autosave off to a later frame.
        if (autosaveTimer >= kAutosaveInterval && Autosave()) {
            autosaveTimer = 0.0f;
        }
    }
}

void SaveLoadController::OnEndOfFrame() {
    // The world the scene started with, once its first frame has run whole.
    if (!startSeen_ && world != nullptr) {
        // Taken once; from then on only a successful save moves the baseline.
        startSeen_ = true;
        savedFingerprint_ = WorldHash::Fingerprint(*world);
    }
}

bool SaveLoadController::PlayRunning() const {
    const GameConfig* config = world != nullptr ? world->gameConfig : nullptr;
    return config != nullptr && config->sceneName == GameConfig::SceneName::gameScene && !config->pause &&
           !config->TutorialRunning();
}

// A successful autosave counts as a save too, because FinishSave moves the same fingerprint for
// it. Without a world there is nothing to lose, so the answer is false.
bool SaveLoadController::WorldChangedSinceSave() const {
    return world != nullptr && WorldHash::Fingerprint(*world) != savedFingerprint_;
}

void SaveLoadController::BuildPaths() {
    const std::string folder = Application::persistentDataPath();
    for (int i = 0; i < kSlotCount; ++i) {
        saveSlotPaths[i] = SaveSlotFiles::SlotPath(folder, i);
        saveSlotNamePaths[i] = SaveSlotFiles::SlotNamePath(folder, i);
        // Slot index i maps to the preset map numbered kFirstPresetMap + i, so index 2 gets the
        // third preset's name.
        presetMapNames[i] = SaveSlotFiles::PresetMapName(SaveSlotFiles::kFirstPresetMap + i);
    }
    autosavePath = SaveSlotFiles::AutosavePath(folder);
    autosaveNamePath = SaveSlotFiles::AutosaveNamePath(folder);
}

std::string SaveLoadController::EmptyText() const {
    return LocalizedTextManager::GetText("empty");
}

// Returns a reference so that ShowSlot can write the flag. There is no range check: the caller
// must pass the autosave number or an index from 0 to 5. SlotUsable is the one to ask with an
// unchecked number, as it tests IsSlot before it indexes.
bool& SaveLoadController::SaveExist(int slot) {
    bool* flags[kSlotCount] = {&save0Exist, &save1Exist, &save2Exist, &save3Exist, &save4Exist, &save5Exist};
    return SaveSlotFiles::IsAutosave(slot) ? autosaveExist : *flags[slot];
}

bool SaveLoadController::SlotUsable(int slot) const {
    const bool flags[kSlotCount] = {save0Exist, save1Exist, save2Exist, save3Exist, save4Exist, save5Exist};
    return SaveSlotFiles::IsAutosave(slot) ? autosaveExist : SaveSlotFiles::IsSlot(slot) && flags[slot];
}

// A slot without a listed title is shown as empty and marked unusable, which also makes
// LoadFromSave ignore it. Without a world the default limits are used.
void SaveLoadController::LoadingSaveNames() {
    const SaveSlotFiles::Limits limits =
        world != nullptr ? SavedWorldLoader::LimitsOf(*world) : SaveSlotFiles::Limits{};
    for (int i = 0; i < kSlotCount; ++i) {
        const std::optional<std::string> title =
            SaveSlotFiles::ListedTitle(saveSlotNamePaths[i], saveSlotPaths[i], limits);
        ShowSlot(i, title.value_or(EmptyText()), title.has_value());
    }
    const std::optional<std::string> autosaved =
        SaveSlotFiles::ListedTitle(autosaveNamePath, autosavePath, limits);
    ShowSlot(kAutosaveSlot, autosaved.value_or(EmptyText()), autosaved.has_value());
}

// The flag and the title are stored first, because ShowTitle reads both back.
void SaveLoadController::ShowSlot(int slot, const std::string& title, bool usable) {
    SaveExist(slot) = usable;
    (SaveSlotFiles::IsAutosave(slot) ? autosaveTitle : slotTitles[slot]) = title;
    ShowTitle(slot);
}

// Without a UI controller only the labels are skipped; the stored titles remain for a later
// ShowTitles. A numbered slot appears in both the save and the load list, the autosave in the load
// list alone.
void SaveLoadController::ShowTitle(int slot) {
    UIController* ui = world != nullptr ? world->uiController : nullptr;
    if (ui == nullptr) {
        return;
    }
    if (SaveSlotFiles::IsAutosave(slot)) {
        ShowSlotTitle(ui->autosaveLoadTitle, autosaveExist ? autosaveTitle : EmptyText(), autosaveExist);
        return;
    }
    Text* save[kSlotCount] = {ui->save0title, ui->save1title, ui->save2title,
                              ui->save3title, ui->save4title, ui->save5title};
    Text* load[kSlotCount] = {ui->load0title, ui->load1title, ui->load2title,
                              ui->load3title, ui->load4title, ui->load5title};
    const bool usable = SlotUsable(slot);
    const std::string title = usable ? slotTitles[slot] : EmptyText();
    ShowSlotTitle(save[slot], title, usable);
    ShowSlotTitle(load[slot], title, usable);
}

void SaveLoadController::ShowTitles() {
    for (int i = 0; i < kSlotCount; ++i) {
        ShowTitle(i);
    }
    ShowTitle(kAutosaveSlot);
}

// The choice is kept in the currentSaveSlot fields because the save may wait for an answer in a
// window, and ConfirmSave takes no arguments.
void SaveLoadController::SaveOnSlot(int slot) {
    if (!SaveSlotFiles::IsSlot(slot)) {
        return;
    }
    currentSaveSlot = slot;
    currentSaveSlotPath = saveSlotPaths[slot];
    currentSaveSlotNamePath = saveSlotNamePaths[slot];
    CheckOnExistFileForSave();
}

void SaveLoadController::CheckOnExistFileForSave() {
    // An existing file is overwritten only after a question. A free slot, or a scene without a
    // windows controller, is saved at once.
    if (!currentSaveSlotPath.empty() && Files::Exists(currentSaveSlotPath)) {
        if (world != nullptr && world->windowsController != nullptr) {
            OpenWindow(*world->windowsController, world->windowsController->sureSavesWindow);
            return;
        }
    }
    ConfirmSave();
}

bool SaveLoadController::ConfirmSave() {
    if (!SaveSlotFiles::IsSlot(currentSaveSlot)) {
        return false;
    }
    return WriteSnapshot(currentSaveSlot, currentSaveSlotPath, currentSaveSlotNamePath);
}

bool SaveLoadController::Autosave() {
    return WriteSnapshot(kAutosaveSlot, autosavePath, autosaveNamePath);
}

// Starts one save and refuses a second until FinishSave lowers saveStarted. The world is copied
// here on the calling thread, so the worker never reads it while the game changes it. With
// background writing, true means only that the write has begun; otherwise it means the files were
// written.
bool SaveLoadController::WriteSnapshot(int slot, const std::string& slotPath, const std::string& namePath) {
    if (saveStarted || world == nullptr) {
        return false;
    }
    saveStarted = true;
    pendingSlot_ = SaveWorld();
    // Taken with the snapshot, not when the write ends, so changes made meanwhile still count as
    // unsaved. If the world goes from A to B during the write, FinishSave stores A and
    // WorldChangedSinceSave compares B with A and answers true.
    pendingFingerprint_ = WorldHash::Fingerprint(*world);
    pendingName_ = std::make_unique<SaveSlotName>();
    pendingName_->saveVersion = currentVersionForSaves;
    pendingSlotNumber_ = slot;
    if (Config::savesWriteInBackground) {
        // Encoding and writing a big map take longer than a frame, so a worker does them. It reads
        // the pending records: FinishSave takes them only once the write has ended, and OnDestroy
        // joins the worker before the controller goes.
        pendingWrite_ = std::async(std::launch::async,
                                   [slotPath, namePath, record = pendingSlot_.get(), name = *pendingName_] {
                                       // The paths and the name are the lambda's own copies, so
                                       // choosing another slot meanwhile cannot redirect the
                                       // write. Only the record is a bare pointer, still owned by
                                       // pendingSlot_.
                                       return SaveSlotFiles::WriteSlot(slotPath, namePath, *record, name);
                                   });
        return true;
    }
    return FinishSave(SaveSlotFiles::WriteSlot(slotPath, namePath, *pendingSlot_, *pendingName_));
}

bool SaveLoadController::FinishSave(const SerializerStatus& written) {
    saveStarted = false;
    // The autosave comes and goes without a message; a failed one is only logged.
    const bool autosave = SaveSlotFiles::IsAutosave(pendingSlotNumber_);
    // Both records are moved out before the result is looked at, so a failed write leaves nothing
    // pending and the next save starts fresh. On failure the fingerprint stays too, and the world
    // still counts as changed.
    std::unique_ptr<SaveSlot> slot = std::move(pendingSlot_);
    std::unique_ptr<SaveSlotName> name = std::move(pendingName_);
    if (!written.ok()) {
        // The slot keeps the title of what is still on disk.
        lastError = written.error;
        Debug::LogError(
            (autosave ? "The autosave was not written, the last one is kept: " : "The game was not saved: ") +
            written.error);
        if (!autosave) {
            ShowInfo(LocalizedTextManager::GetText("gameNotSaved"));
        }
        return false;
    }
    lastError.clear();
    savedFingerprint_ = pendingFingerprint_;
    ShowSlot(pendingSlotNumber_, name->save_slotName, true);
    saveSlot = std::move(slot);
    saveSlotname = std::move(name);
    if (!autosave) {
        ShowInfo(LocalizedTextManager::GetText("gameSavedBig"));
    }
    return true;
}

// Blocks until the worker is done and then finishes the save as Update would. With no write
// pending, lastError gives the answer.
bool SaveLoadController::WaitForSave() {
    if (!pendingWrite_.valid()) {
        return lastError.empty();
    }
    return FinishSave(pendingWrite_.get());
}

void SaveLoadController::OnDestroy() {
    // The files of a save under way are finished before the scene goes (a load may read them).
    if (pendingWrite_.valid()) {
        // get() waits for the worker, which still reads pendingSlot_. FinishSave is not used here
        // because it would set labels and open a window in a scene that is going away; a failure
        // is only logged.
        const SerializerStatus written = pendingWrite_.get();
        if (!written.ok()) {
            Debug::LogError("The game was not saved: " + written.error);
        }
    }
}

void SaveLoadController::ShowInfo(const std::string& text) {
    if (world == nullptr) {
        return;
    }
    if (world->uiController != nullptr) {
        world->uiController->SetInfoText(text);
    }
    if (world->windowsController != nullptr) {
        OpenWindow(*world->windowsController, world->windowsController->infoWindow);
    }
}

// The slot number travels through the configuration, where ConfirmLoad picks it up once the
// question is answered. It is saved before the question, so it stays chosen even if the player
// decides against loading.
void SaveLoadController::LoadFromSave(int slot) {
    if (!SlotUsable(slot) || world == nullptr) {
        return;
    }
    if (world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.saveSlotCurent = slot;
        world->gameConfig->SaveGameConfigData();
    }
    // The question names the autosave when the world has changed since it was written.
    if (world->leaveGuard != nullptr) {
        world->leaveGuard->Ask(LeaveGuard::WayOut::load);
    } else if (world->windowsController != nullptr) {
        OpenWindow(*world->windowsController, world->windowsController->sureLoadWindow);
    }
}

void SaveLoadController::ConfirmLoad() {
    if (loadingClicked || world == nullptr) {
        return;
    }
    PlayUiClick(*world);
    // Read once more before this world is left: a slot that does not load keeps the player here.
    const int number = world->gameConfig != nullptr ? world->gameConfig->gameConfigData.saveSlotCurent : -1;
    // The record read here is dropped; it only proves that the slot loads. loadingClicked is still
    // false at this point, so after a failure the player can try again, while a success ignores
    // further clicks.
    if (auto read = ReadNumberedSlot(*world, number); !read.ok()) {
        lastError = read.error;
        Debug::LogError("The game was not loaded: " + read.error);
        // LoadMap1 can bring a map number here that has no entry in the lists, and ShowSlot would
        // index its arrays with it.
        if (SaveSlotFiles::IsSlot(number) || SaveSlotFiles::IsAutosave(number)) {
            ShowSlot(number, EmptyText(), false);
        }
        ShowInfo(LocalizedTextManager::GetText("gameNotLoaded"));
        return;
    }
    loadingClicked = true;
    LoadSavedGameThroughBlind(*world, scene());
}

void SaveLoadController::NewGame() {
    if (world != nullptr && world->gameConfig != nullptr) {
        // Cleared before the scene loads, or the new scene's Start would read the last chosen slot
        // instead of leaving a new map to be built.
        world->gameConfig->gameConfigData.loadFromSaveNow = false;
        world->gameConfig->SaveGameConfigData();
    }
    if (SceneManager* manager = scene().manager()) {
        manager->LoadSceneAsync(GameConfig::gameSceneBuildIndex);
    }
}

// Writes the map on the calling thread, with no name file, window or slot title. saveStarted and
// savedFingerprint_ are not touched, so the world still counts as unsaved afterwards.
bool SaveLoadController::SaveMap1(int number) {
    const std::unique_ptr<SaveSlot> slot = SaveWorld();
    if (slot == nullptr) {
        return false;
    }
    const std::string path = SaveSlotFiles::MapPath(Application::persistentDataPath(), number);
    const SerializerStatus written = SaveSlotFiles::WriteRecord(path, *slot);
    if (!written.ok()) {
        lastError = written.error;
        Debug::LogError("The map was not written: " + written.error);
        return false;
    }
    lastError.clear();
    return true;
}

// Skips the SlotUsable check and the question of LoadFromSave; a number that cannot be read is
// turned away in ConfirmLoad.
void SaveLoadController::LoadMap1(int number) {
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.saveSlotCurent = number;
    }
    ConfirmLoad();
}

// Looks the world up itself when Start has not done so yet; null comes back if there is still
// none.
std::unique_ptr<SaveSlot> SaveLoadController::SaveWorld() {
    if (world == nullptr) {
        world = World::instance;
    }
    return world != nullptr ? WorldSnapshot::Take(*world) : nullptr;
}

void SaveLoadController::ReadLoadedSlot() {
    // Dropped first, so that after a failed read no older record is left for RestoreSavedWorld to
    // use.
    loadedGameSlotData.reset();
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    auto read = ReadNumberedSlot(*world, world->gameConfig->gameConfigData.saveSlotCurent);
    if (!read.ok()) {
        // Checked before the scene was left, so only a file changed since then gets here.
        lastError = read.error;
        restoreFailed_ = true;
        Debug::LogError("Nothing to restore, a new map is built: " + read.error);
        return;
    }
    loadedGameSlotData = std::move(read.value);
}

// Only holds the record, so it must be called before Start, which consumes it in
// ReadSlotToRestore.
void SaveLoadController::RestoreOnStart(std::unique_ptr<SaveSlot> slot) {
    suppliedSlot_ = std::move(slot);
}

// Saved as well as cleared, so that a later start does not restore the same slot again.
void SaveLoadController::ClearLoadFlag() {
    if (world != nullptr && world->gameConfig != nullptr) {
        world->gameConfig->gameConfigData.loadFromSaveNow = false;
        world->gameConfig->SaveGameConfigData();
    }
}

// Returns false when there is no record or the loader fails, and a new map is to be built instead.
// The load flag is cleared in both cases, so a record that fails is not tried again at each start.
bool SaveLoadController::RestoreSavedWorld(PathFinding& pathFinding) {
    if (world == nullptr) {
        world = World::instance;
    }
    if (world == nullptr) {
        return false;
    }
    bool restored = false;
    if (loadedGameSlotData != nullptr) {
        SavedWorldLoader loader(*world, pathFinding, *loadedGameSlotData);
        restored = loader.Restore();
    }
    ClearLoadFlag();
    if (!restored) {
        Debug::LogWarning("No saved world to restore: a new map is built");
        return false;
    }
    // Runs only after a successful restore, since the zones are worked out for the world that has
    // just been put back.
    pathFinding.MakeZonesNeutralTilesAndDangerZoneAndLine();
    return true;
}

}  // namespace regolith
