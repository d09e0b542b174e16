/*
 * Lets a headless run start from a stored world and write its world back into a slot, one step for
 * each stage of the run. Parsing fills two optional numbers, and an empty one turns its steps into
 * no-ops. A load is asked for before the game scene is loaded and confirmed after that scene's
 * first frame, while a save follows the last frame. Each step hands back a problem text, or
 * nothing when the run may go on.
 */
#include "WorldSaveOptions.h"

#include "SaveCommand.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessRunner.h"
#include "progression/SaveLoadController.h"

namespace regolith {

std::optional<std::string> WorldSaveOptions::Take(std::string_view option, std::string_view value) {
    const bool loading = option == "--load";
    // The flag widens the accepted numbers for loading only: "--load 12" stores 12 in load, while
    // "--save 12" is refused.
    const auto number = SaveCommand::SlotNumber(std::string(value), loading);
    if (!number) {
        return std::string(option) +
               (loading ? " needs a slot 0 to 5 or a ready-made map 11 to 16" : " needs a slot 0 to 5");
    }
    (loading ? load : save) = *number;
    return std::nullopt;
}

std::optional<std::string> WorldSaveOptions::BeforeGameScene(SceneManager& scenes,
                                                             HeadlessRunner& runner) const {
    if (!load) {
        return std::nullopt;
    }
    std::string error;
    // Checked before the menu is touched, because AskForLoad stores the request in the
    // configuration.
    if (SaveCommand::ReadNumbered(*load, error) == nullptr) {
        return error;
    }
    return AskForLoad(scenes, runner, *load);
}

std::optional<std::string> WorldSaveOptions::AskForLoad(SceneManager& scenes, HeadlessRunner& runner,
                                                        int number, std::optional<int> enemySpawners) {
    if (!scenes.LoadScene(GameConfig::dashboardBuildIndex)) {
        return std::string("no main menu scene");
    }
    runner.RunFrames(1);
    GameConfig* config = World::instance != nullptr ? World::instance->gameConfig : nullptr;
    if (config == nullptr) {
        return std::string("the main menu has no configuration");
    }
    config->gameConfigData.saveSlotCurent = number;
    config->gameConfigData.loadFromSaveNow = true;
    if (enemySpawners) {
        config->gameConfigData.enemySpawnersCount = *enemySpawners;
    }
    config->SaveGameConfigData();
    return std::nullopt;
}

std::optional<std::string> WorldSaveOptions::AfterFirstFrame(const World& world) const {
    // No slot data means the request had no effect. Without an error from the controller the
    // message hints at the folder, since the request travels through the stored configuration.
    if (load &&
        (world.saveLoadController == nullptr || world.saveLoadController->loadedGameSlotData == nullptr)) {
        return "slot " + std::to_string(*load) + " was not restored" +
               (world.saveLoadController != nullptr && !world.saveLoadController->lastError.empty()
                    ? ": " + world.saveLoadController->lastError
                    : std::string(" (is the data folder writable?)"));
    }
    return std::nullopt;
}

std::optional<std::string> WorldSaveOptions::AfterRun(World& world) const {
    if (!save) {
        return std::nullopt;
    }
    SaveLoadController* saves = world.saveLoadController;
    if (saves == nullptr) {
        return std::string("the game scene has no save-load controller");
    }
    // The player's way: choose the slot; a taken slot asks first, and the run says yes.
    const std::string path = SaveSlotFiles::SlotPath(Application::persistentDataPath(), *save);
    // Looked up before saving, since afterwards the file would exist either way.
    const bool taken = Files::Exists(path);
    // An older error would otherwise pass for a failure of this save.
    saves->lastError.clear();
    saves->SaveOnSlot(*save);
    // A taken slot is judged by the confirmed save's result, a free one by no error and a file on
    // disk.
    const bool written = taken ? saves->ConfirmSave() : saves->lastError.empty() && Files::Exists(path);
    if (!written) {
        return "slot " + std::to_string(*save) + " was not written" +
               (saves->lastError.empty() ? std::string() : ": " + saves->lastError);
    }
    return std::nullopt;
}

}  // namespace regolith
