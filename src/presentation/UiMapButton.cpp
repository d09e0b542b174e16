/*
 * Puts a map's picture on its menu button and, when pressed, copies the map's details to the
 * dashboard and saves its number as the current slot. The dashboard and the config are handled
 * independently, so either may be absent without stopping the other.
 */
#include "presentation/UiMapButton.h"

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/LocalizedTextManager.h"

namespace regolith {

void UiMapButton::Awake() {
    world = World::instance;
}

void UiMapButton::Start() {
    if (map != nullptr && map->mapImgForMenu != nullptr && mapImage != nullptr) {
        mapImage->sprite = map->mapImgForMenu;
    }
}

const char* UiMapButton::SizeKey(std::int32_t mapSizeIndex) {
    switch (mapSizeIndex) {
        case 0:
            return "minBig";
        case 1:
            return "middleBig";
        case 2:
            return "bigBig";
        default:
            return "";
    }
}

// True means that a map and a world were present, not that the window was shown or the number
// saved.
bool UiMapButton::SetMapInfo() {
    if (map == nullptr || world == nullptr) {
        return false;
    }
    if (DashboardWindowsController* windows = world->dashboardWindowsController) {
        const std::string key = SizeKey(map->mapSizeIndex);
        // Index 1 gives "middleBig"; index 7 gives an empty key, so the previous size text stays
        // while the picture and name still change.
        if (!key.empty() && windows->mapSizeTextDashboard != nullptr) {
            windows->mapSizeTextDashboard->text = LocalizedTextManager::GetText(key);
        }
        if (windows->mapInfoImage != nullptr) {
            windows->mapInfoImage->sprite = map->mapImgForMenu;
        }
        if (windows->mapNameDashboard != nullptr) {
            windows->mapNameDashboard->text = map->mapName;
        }
        windows->ShowMapInfoWindow();
    }
    if (GameConfig* config = world->gameConfig) {
        config->gameConfigData.saveSlotCurent = map->mapInt;
        config->SaveGameConfigData();
    }
    return true;
}

}  // namespace regolith
