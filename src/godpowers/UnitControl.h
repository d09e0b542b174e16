#pragma once

namespace regolith {

class BasicUnit;
class CameraController;

// Direct control of one unit: taking and giving it back, steering, shooting and jumping. The
// camera controller forwards its unit-control entry points here; without an implementation
// linked in, unit control is simply not available.
class UnitControl {
public:
    virtual ~UnitControl() = default;

    virtual void SetControlledUnitAndUnitCamera(CameraController& camera, BasicUnit& unit) = 0;
    virtual void SetOutFormUnit(CameraController& camera) = 0;
    virtual void UnitActionButtonShootStarted(CameraController& camera) = 0;
    virtual void UnitActionButtonShootStoped(CameraController& camera) = 0;
    virtual void JumpAction(CameraController& camera) = 0;
    // Look, move and keyboard jump, each frame while the camera is in the unit's view.
    virtual void UnitViewUpdate(CameraController& camera) = 0;
};

}  // namespace regolith
