/*
 * Saves the load request in the configuration before a change of scene is asked for, with or
 * without a blind.
 */
#include "progression/SavedGameLoad.h"

#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace regolith {

void LoadSavedGameThroughBlind(World& world, Scene& scene) {
    if (world.gameConfig != nullptr) {
        world.gameConfig->gameConfigData.loadFromSaveNow = true;
        world.gameConfig->SaveGameConfigData();
    }
    SceneManager* manager = scene.manager();
    // Captures the manager pointer by value, so the callback stays usable after this function has
    // returned.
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

}  // namespace regolith
