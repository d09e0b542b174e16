#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SaveSlot.h"
#include "persistence/SaveSlotFiles.h"
#include "persistence/SerializerResult.h"
#include "platform/Component.h"

namespace regolith {

class PathFinding;
class World;

// The six save slots of the game scene: the snapshot into a slot, the slot lists, and the way
// back into a saved world (the configuration's load flag, then the game scene again, which
// restores the slot read here at start).
class SaveLoadController : public Component {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kAutosaveSlot = SaveSlotFiles::kAutosaveSlot;
    // Game seconds of play (the pause and the lesson stop the count) between two autosaves.
    static constexpr float kAutosaveInterval = 300.0f;

    World* world = nullptr;

    // The twelve file paths, built at start in the persistent data folder.
    std::array<std::string, kSlotCount> saveSlotPaths;
    std::array<std::string, kSlotCount> saveSlotNamePaths;
    // The ready-made maps 11 to 16 in the game's data.
    std::array<std::string, kSlotCount> presetMapNames;

    // Slot usable for loading.
    bool save0Exist = false;
    bool save1Exist = false;
    bool save2Exist = false;
    bool save3Exist = false;
    bool save4Exist = false;
    bool save5Exist = false;

    // The slot being saved.
    std::string currentSaveSlotPath;
    std::string currentSaveSlotNamePath;
    int currentSaveSlot = -1;
    bool saveStarted = false;
    bool loadingClicked = false;

    // The last written records and the last read slot.
    std::unique_ptr<SaveSlot> saveSlot;
    std::unique_ptr<SaveSlotName> saveSlotname;
    std::unique_ptr<SaveSlot> loadedGameSlotData;

    // What each slot's titles show: its save time, or the "empty" text.
    std::array<std::string, kSlotCount> slotTitles;
    // The autosave: its two files, whether it can be loaded, its save time.
    std::string autosavePath;
    std::string autosaveNamePath;
    bool autosaveExist = false;
    std::string autosaveTitle;
    // Game seconds of play since the last autosave.
    float autosaveTimer = 0.0f;
    // Why the last save or load did not happen; empty after one that did.
    std::string lastError;

    void Start() override;
    void Update() override;
    void OnEndOfFrame() override;
    void OnDestroy() override;

    void BuildPaths();
    void LoadingSaveNames();
    bool SlotUsable(int slot) const;

    void SaveOnSlot(int slot);
    void SaveOnSlot0() { SaveOnSlot(0); }
    void SaveOnSlot1() { SaveOnSlot(1); }
    void SaveOnSlot2() { SaveOnSlot(2); }
    void SaveOnSlot3() { SaveOnSlot(3); }
    void SaveOnSlot4() { SaveOnSlot(4); }
    void SaveOnSlot5() { SaveOnSlot(5); }
    void CheckOnExistFileForSave();
    // True when both files were written, or, with the write off the frame thread, when the write
    // began; the titles and the message follow when it ends.
    bool ConfirmSave();
    // For tools and tests that need the files on disk: blocks on a background write, then ends the
    // save as a frame would; true when the last save was written.
    bool WaitForSave();
    // The world into the autosave files, as a save into a slot but without its message; a failed
    // write leaves the previous autosave as it was. False when a save is already under way.
    bool Autosave();
    // Whether the world differs from what the last save, autosave or load left (or, before any,
    // from the world the scene started with).
    bool WorldChangedSinceSave() const;

    void LoadFromSave(int slot);
    void LoadFromSave0() { LoadFromSave(0); }
    void LoadFromSave1() { LoadFromSave(1); }
    void LoadFromSave2() { LoadFromSave(2); }
    void LoadFromSave3() { LoadFromSave(3); }
    void LoadFromSave4() { LoadFromSave(4); }
    void LoadFromSave5() { LoadFromSave(5); }
    void ConfirmLoad();
    void NewGame();
    // Writes the running world as a ready-made map file; true when written.
    bool SaveMap1(int number);
    void LoadMap1(int number);

    // The snapshot of the running world as a new record (WorldSnapshot::Take, the one builder
    // that the tools and tests use too).
    std::unique_ptr<SaveSlot> SaveWorld();

    // Reads loadedGameSlotData by the configuration's saveSlotCurent; empty when nothing fits.
    void ReadLoadedSlot();
    // Tools and tests: a record to restore at this scene's start instead of a slot file. Call
    // before the scene's first frame.
    void RestoreOnStart(std::unique_ptr<SaveSlot> slot);
    // The map start-up's restore branch: false when there is nothing to restore, the load flag
    // then cleared, and the caller builds a new map.
    bool RestoreSavedWorld(PathFinding& pathFinding);

private:
    bool& SaveExist(int slot);
    void ShowSlot(int slot, const std::string& title, bool usable);
    void ShowTitle(int slot);
    void ShowTitles();
    void ShowInfo(const std::string& text);
    std::string EmptyText() const;
    void ClearLoadFlag();
    // At start: the slot the configuration asks for, or the record handed in.
    void ReadSlotToRestore();

    bool WriteSnapshot(int slot, const std::string& slotPath, const std::string& namePath);
    bool FinishSave(const SerializerStatus& written);
    bool PlayRunning() const;

    std::unique_ptr<SaveSlot> suppliedSlot_;
    // A save whose files are being written.
    std::future<SerializerStatus> pendingWrite_;
    std::unique_ptr<SaveSlot> pendingSlot_;
    std::unique_ptr<SaveSlotName> pendingName_;
    int pendingSlotNumber_ = -1;
    std::uint64_t pendingFingerprint_ = 0;
    // The world's fingerprint when it was last saved, autosaved or loaded.
    std::uint64_t savedFingerprint_ = 0;
    bool titlesShown_ = false;
    bool startSeen_ = false;
    // The slot asked for at this scene's start did not load: the player is told at the first frame.
    bool restoreFailed_ = false;
};

}  // namespace regolith
