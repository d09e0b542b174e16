/*
 * Guards the scene change with a flag in the shared game config, then hands the load to the blind
 * as a callback, or runs it at once when there is no blind.
 */
#include "presentation/DashboardButtonController.h"

#include "core/BlindsController.h"
#include "core/GameConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace regolith {

void DashboardButtonController::Awake() {
    world = World::instance;
}

void DashboardButtonController::GoToUnitShop() {
    if (world == nullptr || world->gameConfig == nullptr || world->gameConfig->changeScene) {
        return;
    }
    PlayUiClick(*world);
    // Set before the blind starts closing, so another press meanwhile returns at the guard and no
    // second load is queued.
    world->gameConfig->changeScene = true;
    SceneManager* manager = scene().manager();
    const auto load = [manager] {
        if (manager != nullptr) {
            manager->LoadSceneAsync(GameConfig::shopSceneBuildIndex);
        }
    };
    if (world->blindsController != nullptr) {
        world->blindsController->CloseBlind(load);
    } else {
        load();
    }
}

}  // namespace regolith
