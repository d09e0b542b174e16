/*
 * Keeps the camera's mode and the tilt requested for the global view; CameraMovement reads both
 * through world every frame and moves the mode on when a flight arrives. Start places the rig,
 * sets the limits it may move in and loads the player's turn speed. The first Update then picks
 * the opening view, and later ones run unitControl while a unit is being steered. Changes of the
 * turn speed go through SetRotationSpeed, which writes them back to the game config.
 */
#include "godpowers/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/UnitControl.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

void Disable(GameObject* object) {
    if (object != nullptr) {
        object->SetActive(false);
    }
}

}  // namespace

// Of several flags, the first one the scene search returns is used. CentreOn keeps the view inside
// the rig's limits, so a flag near the edge may not end up in the middle.
void CameraController::LookAtOpening() {
    if (world == nullptr || world->cameraMovement == nullptr) {
        return;
    }
    const std::vector<Flag*> flags = scene().FindObjectsOfType<Flag>();
    if (!flags.empty()) {
        world->cameraMovement->CentreOn(flags.front()->transform().position());
        return;
    }
    LookAtBiggestArmy();
}

// Works in three passes: find the faction with the most living units, average their positions,
// then centre on the living unit closest to that average.
bool CameraController::LookAtBiggestArmy() {
    if (world == nullptr || world->cameraMovement == nullptr || world->unitController == nullptr) {
        return false;
    }
    const Faction* biggest = nullptr;
    std::size_t most = 0;
    for (const Faction* faction : world->unitController->factionList) {
        const std::size_t alive = static_cast<std::size_t>(
            std::count_if(faction->allFactionUnitsList.begin(), faction->allFactionUnitsList.end(),
                          [](const BasicUnit* u) { return u != nullptr && u->alive; }));
        // Starting from 0 with a strict comparison, a faction without living units cannot win, and
        // in a tie the earlier faction in the list stays.
        if (alive > most) {
            most = alive;
            biggest = faction;
        }
    }
    if (biggest == nullptr) {
        return false;
    }
    Vector3 sum;
    for (const BasicUnit* u : biggest->allFactionUnitsList) {
        if (u != nullptr && u->alive) {
            sum += u->transform().position();
        }
    }
    // The sum uses the same alive test as the count, so the divisor matches, and it is at least 1
    // here. Units at x = 0, 0 and 90 average to 30, where nobody stands; the view then goes to a
    // unit at 0.
    const Vector3 middle = sum / static_cast<float>(most);
    // On the unit nearest the middle: an army in two groups would put the middle on empty ground.
    const BasicUnit* nearest = nullptr;
    for (const BasicUnit* u : biggest->allFactionUnitsList) {
        if (u != nullptr && u->alive &&
            (nearest == nullptr || (u->transform().position() - middle).sqrMagnitude() <
                                       (nearest->transform().position() - middle).sqrMagnitude())) {
            nearest = u;
        }
    }
    // The chosen faction has at least one living unit, so the loop above has set nearest.
    world->cameraMovement->CentreOn(nearest->transform().position());
    return true;
}

void CameraController::Awake() {
    world = World::instance;
}

void CameraController::Start() {
    world = World::instance;
    cameraState = CameraState::globalView;
    if (world != nullptr && world->cameraMovement != nullptr && world->mapController != nullptr &&
        world->mapController->mapSize > 0) {
        const int mapSize = world->mapController->mapSize;
        CameraMovement& rig = *world->cameraMovement;
        // A map of size 100 starts the rig at x = 50, z = 25, with x limited to 5..95 and z to
        // 10..100. The limits named Ypos bound z, the map's second ground axis.
        rig.transform().SetPosition({float(mapSize / 2), 0.0f, float(mapSize / 4)});
        rig.minXpos = 5.0f;
        rig.maxXpos = float(mapSize - 5);
        rig.minYpos = 10.0f;
        rig.maxYpos = float(mapSize);
    }
    // The player's own turn speed, as the settings left it.
    if (world != nullptr && world->gameConfig != nullptr &&
        world->gameConfig->gameConfigData.unitControlRotationSpeed > 0.0f) {
        // A stored speed of 0 or less is ignored, and rotationSpeed keeps its present value, 12 by
        // default.
        rotationSpeed = world->gameConfig->gameConfigData.unitControlRotationSpeed;
    }
    ShowRotationSpeed();
    Disable(unitExitControlButtonObj);
    Disable(unitActionButton);
    Disable(unitJumpButton);
    Disable(moveUnitJoystick);
}

void CameraController::Update() {
    // After the first frame's starts, when the map, its flags and its units all stand.
    if (!opened_) {
        // Set before the call, so the opening view is tried once even if there is no flag and no
        // living unit to look at.
        opened_ = true;
        LookAtOpening();
    }
    // Steering runs only once the flight has arrived; during MoveToUnitView the camera is still
    // moved by CameraMovement alone.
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

// Only an exact 0 is replaced; other values are stored as given, without a range check. The text
// is not refreshed here, so the stepper methods call ShowRotationSpeed afterwards.
void CameraController::SetRotationSpeed(float speed) {
    // A look pad that does not turn at all would leave the player stuck facing one way.
    rotationSpeed = speed == 0.0f ? kSmallestRotationSpeed : speed;
    SaveRotationSpeed(rotationSpeed);
}

// Rounds to a whole number before stepping: 12 goes to 16, 0.2 to 4, and 58 stops at the limit of
// 60.
void CameraController::PlusRotationSpeed() {
    SetRotationSpeed(std::min(kLargestRotationSpeed, std::round(rotationSpeed) + kRotationSpeedStep));
    ShowRotationSpeed();
}

// The floor is one step: 12 goes to 8, and 4 stays at 4 instead of reaching 0.
void CameraController::MinusRotationSpeed() {
    SetRotationSpeed(std::max(kRotationSpeedStep, std::round(rotationSpeed) - kRotationSpeedStep));
    ShowRotationSpeed();
}

void CameraController::ShowRotationSpeed() {
    if (rotationSpeedText != nullptr) {
        rotationSpeedText->text = std::to_string(static_cast<int>(std::lround(rotationSpeed)));
    }
}

// Without a game config the speed still applies through rotationSpeed, but is not saved.
void CameraController::SaveRotationSpeed(float speed) {
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    world->gameConfig->gameConfigData.unitControlRotationSpeed = speed;
    world->gameConfig->SaveGameConfigData();
}

// Turns a flight into the view it was heading for. In a settled view it changes nothing.
void CameraController::EndCameraMoveAction() {
    if (cameraState == CameraState::moveToGlobalView) {
        cameraState = CameraState::globalView;
    } else if (cameraState == CameraState::MoveToUnitView) {
        cameraState = CameraState::unitView;
    }
}

}  // namespace regolith
