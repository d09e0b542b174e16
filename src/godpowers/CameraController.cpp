/*
 * Holds the camera's mode, which CameraMovement reads each frame to decide how to move the rig,
 * and prepares the rig for the size of the map. Control of a unit is passed on to unitControl, and
 * without one those calls have no effect on the unit. The per-frame forwarding runs in unitView
 * alone, so the flights in and out are left to CameraMovement.
 */
#include "godpowers/CameraController.h"

#include "core/GameConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UnitControl.h"
#include "map/MapController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

void Disable(GameObject* object) {
    if (object != nullptr) {
        object->SetActive(false);
    }
}

}  // namespace

void CameraController::Awake() {
    world = World::instance;
}

void CameraController::Start() {
    // Read again because the hub may not have existed yet when Awake ran.
    world = World::instance;
    cameraState = CameraState::globalView;
    if (world != nullptr && world->cameraMovement != nullptr && world->mapController != nullptr &&
        world->mapController->mapSize > 0) {
        const int mapSize = world->mapController->mapSize;
        CameraMovement& rig = *world->cameraMovement;
        // The divisions are whole-number ones: a map of 101 starts the rig at x 50, z 25. Its
        // limits are then x 5 to 96 and z 10 to 101, since the Y limits bound z. A size of 0 or
        // less leaves the rig and its limits as they were.
        rig.transform().SetPosition({float(mapSize / 2), 0.0f, float(mapSize / 4)});
        rig.minXpos = 5.0f;
        rig.maxXpos = float(mapSize - 5);
        rig.minYpos = 10.0f;
        rig.maxYpos = float(mapSize);
    }
    // The controls for steering a unit have no use in the global view that the scene starts in.
    Disable(unitExitControlButtonObj);
    Disable(unitActionButton);
    Disable(unitJumpButton);
    Disable(moveUnitJoystick);
}

void CameraController::Update() {
    if (cameraState == CameraState::unitView && unitControl != nullptr) {
        unitControl->UnitViewUpdate(*this);
    }
}

void CameraController::SetControlledUnitAndUnitCamera(BasicUnit& unit) {
    if (unitControl != nullptr) {
        unitControl->SetControlledUnitAndUnitCamera(*this, unit);
    }
}

void CameraController::SetOutFormUnit() {
    if (unitControl != nullptr) {
        unitControl->SetOutFormUnit(*this);
    }
}

void CameraController::UnitControlExitButton() {
    SetOutFormUnit();
    if (world != nullptr) {
        PlayUiClick(*world);
    }
}

void CameraController::UnitActionButtonShootStarted() {
    if (unitControl != nullptr) {
        unitControl->UnitActionButtonShootStarted(*this);
    }
}

void CameraController::UnitActionButtonShootStoped() {
    if (unitControl != nullptr) {
        unitControl->UnitActionButtonShootStoped(*this);
    }
}

void CameraController::JumpAction() {
    if (unitControl != nullptr) {
        unitControl->JumpAction(*this);
    }
}

// Saves the adjusted value, so a request for 0 is stored as 0.2. Other values, negative ones
// included, pass unchanged.
void CameraController::SetRotationSpeed(float speed) {
    // A look pad that does not turn at all would leave the player stuck facing one way.
    rotationSpeed = speed == 0.0f ? kSmallestRotationSpeed : speed;
    SaveRotationSpeed(rotationSpeed);
}

// Writes the configuration at each call and does not change rotationSpeed itself. Without a
// configuration the speed is simply not stored.
void CameraController::SaveRotationSpeed(float speed) {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    world->gameConfig->gameConfigData.unitControlRotationSpeed = speed;
    world->gameConfig->SaveGameConfigData();
}

// Turns a flight into the view it leads to; in either resting view it changes nothing.
void CameraController::EndCameraMoveAction() {
    if (cameraState == CameraState::moveToGlobalView) {
        cameraState = CameraState::globalView;
    } else if (cameraState == CameraState::MoveToUnitView) {
        cameraState = CameraState::unitView;
    }
}

}  // namespace regolith
