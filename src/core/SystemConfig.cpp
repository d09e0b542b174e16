#include "core/SystemConfig.h"

#include "core/UiClick.h"
#include "core/World.h"

namespace regolith {

void SystemConfig::Start() {
    world = World::instance;
    nullCameraPos = {0.0f, 0.0f, -40.0f};
}

void SystemConfig::ReadyToSetMeetPoint() {
    readyForMeetPoint = true;
    if (world != nullptr) {
        PlayUiClick(*world);
    }
}

void SystemConfig::UnReadyToSetMeetPoint() {
    readyForMeetPoint = false;
}

void SystemConfig::HpControlledUnitUpdate() {
    // Needs a driven unit and the interface's health bar; neither exists in this build yet.
    if (controlledUnit == nullptr || world == nullptr || world->uiController == nullptr) {
        return;
    }
}

}  // namespace regolith
