#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class BasicUnit;
class GameObject;
class Text;
class UnitControl;
class World;

enum class CameraState : std::int32_t {
    globalView = 0,
    moveToGlobalView = 1,
    unitView = 2,
    MoveToUnitView = 3
};
enum class CameraGlobalViewState : std::int32_t {
    stopMoveView = 0,
    moveToClose = 1,
    moveToMiniMap = 2,
    moveToMiddle = 3,
};

// The camera's modes: the global view over the map and the flights into and out of a unit's
// view. Steering the controlled unit is the job of `unitControl`; the entry points below hand
// it over when one is linked.
class CameraController : public Component {
public:
    World* world = nullptr;
    CameraState cameraState = CameraState::globalView;
    CameraGlobalViewState cameraGlobalViewState = CameraGlobalViewState::stopMoveView;
    float h = 0.0f;
    float v = 0.0f;
    Vector3 forwardVec3;
    float rotationSpeed = 12.0f;
    GameObject* moveUnitJoystick = nullptr;
    GameObject* unitExitControlButtonObj = nullptr;
    GameObject* unitActionButton = nullptr;
    GameObject* unitJumpButton = nullptr;
    float moveX = 0.0f;
    float moveY = 0.0f;
    float cameraAngleX = 0.0f;
    float cameraAngleY = 0.0f;
    UnitControl* unitControl = nullptr;

    // Rotation speed stored for a requested speed of exactly 0.
    static constexpr float kSmallestRotationSpeed = 0.2f;
    // The settings' steps of the look speed.
    static constexpr float kRotationSpeedStep = 4.0f;
    static constexpr float kLargestRotationSpeed = 60.0f;
    // Shows the look speed in the settings.
    Text* rotationSpeedText = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetControlledUnitAndUnitCamera(BasicUnit& unit);
    void SetOutFormUnit();
    void UnitControlExitButton();
    void UnitActionButtonShootStarted();
    void UnitActionButtonShootStoped();
    void JumpAction();
    void SetRotationSpeed(float speed);
    void SaveRotationSpeed(float speed);
    // The settings' stepper: the look speed up or down by a step, saved.
    void PlusRotationSpeed();
    void MinusRotationSpeed();

    void SetMoveToCloseGlobalViewState() { cameraGlobalViewState = CameraGlobalViewState::moveToClose; }
    void SetMoveToMinimapGlobalViewState() { cameraGlobalViewState = CameraGlobalViewState::moveToMiniMap; }
    void SetMoveToMiddleGlobalViewState() { cameraGlobalViewState = CameraGlobalViewState::moveToMiddle; }
    void SetStopMoveStateGlobalViewState() { cameraGlobalViewState = CameraGlobalViewState::stopMoveView; }
    void EndCameraMoveAction();

    // Where a new or loaded map opens: on its first flag, else on its biggest army; without either
    // the view stays where the start put it.
    void LookAtOpening();
    // Centres the view on the biggest army; false when no side has a living unit.
    bool LookAtBiggestArmy();

private:
    void ShowRotationSpeed();

    bool opened_ = false;
};

}  // namespace regolith
