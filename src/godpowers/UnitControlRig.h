#pragma once

#include <vector>

#include "godpowers/UnitControl.h"
#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class BasicUnit;
class GameObject;
class Image;
class Joystick;
class Node;
class World;

// Direct control of one unit: the camera controller hands it the unit, the look pad, the stick,
// the fire and jump buttons and, on a desktop, the keys and the mouse steer it.
class UnitControlRig : public Component, public UnitControl {
public:
    // Height of every accepted move and jump: units walk on the ground plane.
    static constexpr float kGroundHeight = 0.0f;
    static constexpr float kLookMinX = -25.0f;
    static constexpr float kLookMaxX = 10.0f;
    static constexpr float kStrafeDivider = 1.5f;
    static constexpr float kJumpTime = 0.3f;

    World* world = nullptr;
    Joystick* joystick = nullptr;
    GameObject* aimSign = nullptr;
    // The tool bar's pieces, hidden while a unit is driven and shown as they were after.
    std::vector<GameObject*> toolPanels;
    GameObject* healthBar = nullptr;
    Image* healthBarFill = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetControlledUnitAndUnitCamera(CameraController& camera, BasicUnit& unit) override;
    void SetOutFormUnit(CameraController& camera) override;
    void UnitActionButtonShootStarted(CameraController& camera) override;
    void UnitActionButtonShootStoped(CameraController& camera) override;
    void JumpAction(CameraController& camera) override;
    void UnitViewUpdate(CameraController& camera) override;

    // Walking speed on the node under the unit by its race; `strafe` uses the side speed.
    float MoveSpeedOn(const BasicUnit& unit, bool strafe) const;
    // Nodes of a jump of 1 to 3 nodes along the direction (0: the unit stays or the probe leaves
    // the map).
    int JumpLength(const BasicUnit& unit, Vector3 direction) const;

private:
    BasicUnit* Controlled() const;
    Node* WalkableNodeAt(Vector3 position) const;
    void Look(CameraController& camera, BasicUnit& unit);
    void Move(CameraController& camera, BasicUnit& unit);
    void DesktopFire(CameraController& camera);
    void ReleaseUnit(BasicUnit& unit);
    void ShowControls(CameraController& camera, const BasicUnit* unit, bool shown);

    std::vector<bool> toolPanelsShown_;
    bool mouseFiring_ = false;
    bool jumping_ = false;
    Vector3 jumpTarget_;
};

}  // namespace regolith
