/*
 * Starts the return into a saved game and turns a slot number into a record. The load request
 * crosses the change of scene only as a flag in the saved configuration, so it is written before
 * the game scene is asked for.
 */
#include "progression/SavedGameLoad.h"

#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "progression/SavedWorldLoader.h"

namespace regolith {

void LoadSavedGameThroughBlind(World& world, Scene& scene) {
    if (world.gameConfig != nullptr) {
        world.gameConfig->gameConfigData.loadFromSaveNow = true;
        world.gameConfig->SaveGameConfigData();
    }
    SceneManager* manager = scene.manager();
    // Captures the manager pointer by value and neither parameter, so the callback holds no
    // reference to them if the blind runs it after this function has returned.
    const auto load = [manager] {
        if (manager != nullptr) {
            manager->LoadSceneAsync(GameConfig::gameSceneBuildIndex);
        }
    };
    if (world.blindsController != nullptr) {
        world.blindsController->CloseBlind(load);
    } else {
        load();
    }
}

// Ready-made maps are answered first, then a number that is neither a slot nor the autosave fails
// before a path is built from it.
SerializerResult<std::unique_ptr<SaveSlot>> ReadNumberedSlot(const World& world, int number) {
    using Result = SerializerResult<std::unique_ptr<SaveSlot>>;
    const SaveSlotFiles::Limits limits = SavedWorldLoader::LimitsOf(world);
    if (SaveSlotFiles::IsPresetMap(number)) {
        return SaveSlotFiles::ReadPresetMap(number, limits);
    }
    if (!SaveSlotFiles::IsSlot(number) && !SaveSlotFiles::IsAutosave(number)) {
        return Result::Failure("there is no slot " + std::to_string(number));
    }
    const std::string folder = Application::persistentDataPath();
    const std::string path = SaveSlotFiles::IsAutosave(number) ? SaveSlotFiles::AutosavePath(folder)
                                                               : SaveSlotFiles::SlotPath(folder, number);
    SaveSlotFiles::LoadedSlot loaded = SaveSlotFiles::LoadSlot(path, limits);
    if (loaded.file.ok()) {
        return Result::Success(std::move(loaded.slot));
    }
    // A missing file gets its own message; other failures carry the reader's error and, if a copy
    // was kept, its name.
    if (loaded.file.outcome == DataFileReader::Outcome::missing) {
        return Result::Failure(path + " is missing");
    }
    return Result::Failure(
        path + ": " + loaded.file.error +
        (loaded.file.keptAs.empty() ? std::string() : " (kept as " + loaded.file.keptAs + ")"));
}

}  // namespace regolith
