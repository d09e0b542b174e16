/*
 * Lets the player drive one unit, from taking it over to handing it back. Taking a unit stores it
 * in SystemConfig::controlledUnit, which the other methods read through Controlled(), and swaps
 * the tool panels for the driving controls. UnitViewUpdate then turns input into looking, walking,
 * jumping and firing, passing the stick values on through camera.h and camera.v. SetOutFormUnit
 * undoes the takeover and clears the stored unit. A jump in flight is tracked by jumping_ and
 * jumpTarget_, so whatever cuts it short can still put the unit on its landing spot.
 */
#include "godpowers/UnitControlRig.h"

#include <algorithm>
#include <cmath>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "godpowers/FixedTouchField.h"
#include "map/BaseGrid.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Joystick.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "platform/UIRaycast.h"
#include "units/BasicUnit.h"
#include "units/BasicWeapon.h"
#include "units/Faction.h"

namespace regolith {

namespace {

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

void UnitControlRig::Awake() {
    world = World::instance;
}

void UnitControlRig::Start() {
    // Read again here, which covers a World that set its instance after this component's Awake.
    world = World::instance;
    SetShown(aimSign, false);
    SetShown(healthBar, false);
    if (world != nullptr && world->fixedTouchField != nullptr) {
        world->fixedTouchField->gameObject().SetActive(false);
    }
}

void UnitControlRig::Update() {
    BasicUnit* unit = Controlled();
    // The startHp test keeps the division valid; 30 hp of 120 fills a quarter of the bar.
    if (unit != nullptr && healthBarFill != nullptr && unit->startHp > 0.0f) {
        healthBarFill->SetFillAmount(unit->hp / unit->startHp);
    }
}

BasicUnit* UnitControlRig::Controlled() const {
    if (world == nullptr || world->systemConfig == nullptr) {
        return nullptr;
    }
    return world->systemConfig->controlledUnit.get();
}

// The walkable node under a world position, or null when the grid is absent, the point is off the
// map or the node is blocked. Callers therefore need no bounds check of their own.
Node* UnitControlRig::WalkableNodeAt(Vector3 position) const {
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return nullptr;
    }
    // Floor rather than a plain cast: -0.3 becomes -1, while a cast would round it to 0 and take a
    // point just off the map for its first node.
    const int x = static_cast<int>(std::floor(position.x));
    const int z = static_cast<int>(std::floor(position.z));
    if (!world->pathFinding->IsInside(x, z)) {
        return nullptr;
    }
    Node* node = world->pathFinding->pathfindingGrid->GetNodeAt(x, z);
    return node != nullptr && node->walkable ? node : nullptr;
}

// Speed on the node under the unit, whose speedChanger works by race: with a moveSpeed of 2 and a
// changer of 0.5, humans and neutrals get 1.5, mutants 2.5 and other races stay at 2. A unit
// without a faction asset counts as neutral, and a missing node or node type changes nothing.
float UnitControlRig::MoveSpeedOn(const BasicUnit& unit, bool strafe) const {
    const float base = strafe ? unit.moveSpeed / kStrafeDivider : unit.moveSpeed;
    const Node* node = BasicUnit::NodeAtPosition(world, unit.transform().position());
    const float c = node != nullptr && node->nodeType != nullptr ? node->nodeType->speedChanger : 0.0f;
    const Race race = unit.unitFactionAsset != nullptr ? unit.unitFactionAsset->race : Race::neutral;
    float speed = base;
    if (race == Race::humans || race == Race::neutral) {
        speed = base - c;
    } else if (race == Race::mutants) {
        speed = base + c;
    }
    // Slime can slow a soldier down to a stand, never push him backwards.
    return std::max(0.0f, speed);
}

// Number of nodes a jump covers, 0 to 3, found by probing one, two and three units along a
// direction that must be flat and of unit length. From x 4.5 towards +x the probes hit nodes 5, 6
// and 7; if only 7 is blocked the result is 2.
int UnitControlRig::JumpLength(const BasicUnit& unit, Vector3 direction) const {
    if (world == nullptr || world->pathFinding == nullptr) {
        return 0;
    }
    const Vector3 from = unit.transform().position();
    bool walkable[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const Vector3 probe = from + direction * float(i + 1);
        const int x = static_cast<int>(std::floor(probe.x));
        const int z = static_cast<int>(std::floor(probe.z));
        // One probe off the map refuses the whole jump, even when the nearer nodes are walkable.
        if (!world->pathFinding->IsInside(x, z)) {
            return 0;
        }
        walkable[i] = WalkableNodeAt(probe) != nullptr;
    }
    if (walkable[0] && walkable[1] && walkable[2]) {
        return 3;
    }
    if (walkable[0] && walkable[1]) {
        return 2;
    }
    // Reached only when the first or second node is blocked. A walkable first node gives 1 if the
    // third is blocked too; with just the second blocked the result is 0.
    if (walkable[0] && !walkable[2]) {
        return 1;
    }
    return 0;
}

void UnitControlRig::ShowControls(CameraController& camera, const BasicUnit* unit, bool shown) {
    if (world != nullptr && world->fixedTouchField != nullptr) {
        world->fixedTouchField->gameObject().SetActive(shown);
    }
    SetShown(aimSign, shown);
    SetShown(camera.unitJumpButton, shown && unit != nullptr && unit->unitType == BasicUnit::UnitType::unit);
    SetShown(camera.moveUnitJoystick, shown);
    SetShown(camera.unitExitControlButtonObj, shown);
    SetShown(camera.unitActionButton, shown);
    // Saves the panels' state only when none is saved yet. Switching from one unit to another
    // calls this again with the panels already hidden, and saving then would lose what has to come
    // back.
    if (shown && toolPanelsShown_.empty()) {
        for (GameObject* panel : toolPanels) {
            toolPanelsShown_.push_back(panel != nullptr && panel->activeSelf());
            SetShown(panel, false);
        }
    } else if (!shown && toolPanelsShown_.size() == toolPanels.size()) {
        // Gives each panel the state it had before the takeover, so one that was closed stays
        // closed. Clearing the list afterwards lets the next takeover save anew.
        for (std::size_t i = 0; i < toolPanels.size(); ++i) {
            SetShown(toolPanels[i], toolPanelsShown_[i]);
        }
        toolPanelsShown_.clear();
    }
    SetShown(healthBar, shown);
    if (!shown && joystick != nullptr) {
        joystick->Recentre();
    }
}

// Returns a unit to its own behaviour: stops its weapon, resets its states and ends a jump. It
// leaves controlledUnit alone, so the caller has to replace or clear that.
void UnitControlRig::ReleaseUnit(BasicUnit& unit) {
    if (unit.unitWeapon != nullptr) {
        unit.unitWeapon->SetShootStoped();
    }
    unit.SetAllBehavoursIdleState();
    unit.underControl = false;
    unit.moveing = false;
    // Killed before the position is set below, or the running tween could go on moving the body.
    unit.jumpMoveTween.Kill();
    if (jumping_) {
        // A jump cut short still lands, so the unit never stays between two nodes.
        unit.transform().SetPosition(jumpTarget_);
        jumping_ = false;
    }
    if (unit.unitModel != nullptr) {
        unit.unitModel->transform().SetLocalPosition(Vector3::zero());
    }
    unit.DisableUnitControl();
}

// Takes over the unit, first releasing another one if it is being driven. Taking the unit already
// driven skips that release and just sets its control state up again.
void UnitControlRig::SetControlledUnitAndUnitCamera(CameraController& camera, BasicUnit& unit) {
    if (world == nullptr || world->systemConfig == nullptr) {
        return;
    }
    SystemConfig& config = *world->systemConfig;
    BasicUnit* previous = config.controlledUnit.get();
    if (previous != nullptr && previous != &unit) {
        // Only one unit answers to the player; the first goes back to its own mind.
        ReleaseUnit(*previous);
    }
    unit.SetAllBehavoursIdleState();
    if (unit.unitWeapon != nullptr) {
        unit.unitWeapon->SetShootStoped();
    }
    // Drops the targets the unit had picked for itself, so they do not carry over into the
    // player's control.
    unit.unitForAttack = nullptr;
    unit.mapObjectForAttack = nullptr;
    // Switching units inside a unit's view keeps the place the player left the map from.
    if (camera.cameraState == CameraState::globalView && world->cameraMovement != nullptr) {
        config.lastCameraPos = world->cameraMovement->transform().position();
    }
    config.controlledUnit = &unit;
    unit.underControl = true;
    camera.cameraState = CameraState::MoveToUnitView;
    ShowControls(camera, &unit, true);
    // Starts the view at the unit's own heading; Look turns the body to this angle, so a stale one
    // would spin the unit round.
    camera.cameraAngleY = unit.transform().eulerAngles().y;
    unit.moveing = false;
    unit.jumpMoveTween.Kill();
    jumping_ = false;
    if (unit.unitModel != nullptr) {
        unit.unitModel->transform().SetLocalPosition(Vector3::zero());
    }
    // Fills the health bar at once instead of showing the previous unit's level until the next
    // frame.
    Update();
}

void UnitControlRig::SetOutFormUnit(CameraController& camera) {
    BasicUnit* unit = Controlled();
    // Does nothing when the camera is already in the global view with no unit. If the unit is gone
    // but the camera is not back yet, the rest still runs and restores the controls.
    if (unit == nullptr && camera.cameraState == CameraState::globalView) {
        return;
    }
    camera.cameraState = CameraState::moveToGlobalView;
    ShowControls(camera, unit, false);
    if (unit != nullptr) {
        ReleaseUnit(*unit);
    }
    // Forgets a held mouse button, so that it does not count as firing for the next unit taken.
    mouseFiring_ = false;
    camera.h = 0.0f;
    camera.v = 0.0f;
    // Cleared after the release above, which still works on the unit.
    if (world != nullptr && world->systemConfig != nullptr) {
        world->systemConfig->controlledUnit = nullptr;
    }
    if (world != nullptr && world->cameraMovement != nullptr) {
        world->cameraMovement->cameraView = CameraView::front;
    }
}

void UnitControlRig::UnitActionButtonShootStarted(CameraController& /*camera*/) {
    if (BasicUnit* unit = Controlled(); unit != nullptr && unit->unitWeapon != nullptr) {
        unit->unitWeapon->SetShootStarted();
    }
}

void UnitControlRig::UnitActionButtonShootStoped(CameraController& /*camera*/) {
    if (BasicUnit* unit = Controlled(); unit != nullptr && unit->unitWeapon != nullptr) {
        unit->unitWeapon->SetShootStoped();
    }
}

void UnitControlRig::JumpAction(CameraController& camera) {
    BasicUnit* unit = Controlled();
    if (unit == nullptr || unit->unitType != BasicUnit::UnitType::unit) {
        return;
    }
    Transform& body = unit->transform();
    if (jumping_) {
        // A second press in the air jumps again from where the first one lands.
        unit->jumpMoveTween.Kill();
        body.SetPosition(jumpTarget_);
        jumping_ = false;
    }
    Vector3 direction = body.forward();
    // The stick values Move stored; the stronger axis picks the direction and a tie goes sideways.
    // With h 0.3 and v -0.8 the unit jumps backwards, and with both at 0 it jumps forwards.
    const float h = camera.h;
    const float v = camera.v;
    if (h != 0.0f || v != 0.0f) {
        if (std::fabs(h) < std::fabs(v)) {
            direction = v > 0.0f ? body.forward() : -body.forward();
        } else {
            direction = h > 0.0f ? body.right() : -body.right();
        }
    }
    // Flattened and brought back to length 1, since JumpLength and the target below count whole
    // units along it.
    direction = Flat(direction).normalized();
    const int length = JumpLength(*unit, direction);
    if (length == 0) {
        return;
    }
    // Lands a whole number of units away, on a node that JumpLength found walkable.
    Vector3 target = body.position() + direction * float(length);
    target.y = kGroundHeight;
    jumpTarget_ = target;
    jumping_ = true;
    // The completion callback captures this and clears jumping_, so a later release does not put
    // the unit back on an old landing spot.
    unit->jumpMoveTween = Tweens::Move(body, target, kJumpTime).OnComplete([this] { jumping_ = false; });
}

// Turns view, body and weapon from one pair of angles kept on the camera. The touch pad wins while
// pressed, and the mouse counts only when there is no touch.
void UnitControlRig::Look(CameraController& camera, BasicUnit& unit) {
    Vector2 look;
    if (world != nullptr && world->fixedTouchField != nullptr && world->fixedTouchField->Pressed) {
        look = world->fixedTouchField->TouchDist;
    } else if (Input::touchCount() == 0 && Input::GetMouseButton(1)) {
        // Desktop look: the secondary button held drags the view like the pad.
        look = Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    }
    camera.moveX = look.x;
    camera.moveY = look.y;
    const float dt = Time::deltaTime();
    camera.cameraAngleY += look.x * camera.rotationSpeed * dt;
    // Subtracted, so a positive look.y lowers the pitch angle. Pitch is held between kLookMinX and
    // kLookMaxX, while yaw may go round freely.
    camera.cameraAngleX =
        Mathf::Clamp(camera.cameraAngleX - look.y * camera.rotationSpeed * dt, kLookMinX, kLookMaxX);
    const Quaternion aim = Quaternion::Euler(camera.cameraAngleX, camera.cameraAngleY, 0.0f);
    const Quaternion yaw = Quaternion::Euler(0.0f, camera.cameraAngleY, 0.0f);
    if (unit.unitCam != nullptr) {
        unit.unitCam->SetRotation(aim);
    }
    // A turret's body stays put and only its weapon follows the view.
    if (unit.unitType == BasicUnit::UnitType::turret) {
        if (unit.unitWeapon != nullptr) {
            unit.unitWeapon->transform().SetRotation(aim);
        }
        return;
    }
    // The body takes the yaw alone, so looking up or down never tilts it.
    unit.transform().SetRotation(yaw);
    if ((unit.unitWeaponType == BasicUnit::UnitWeaponType::range ||
         unit.unitWeaponType == BasicUnit::UnitWeaponType::engeneer) &&
        unit.unitWeapon != nullptr) {
        unit.unitWeapon->transform().SetRotation(aim);
    }
}

void UnitControlRig::Move(CameraController& camera, BasicUnit& unit) {
    if (unit.unitType != BasicUnit::UnitType::unit && unit.unitType != BasicUnit::UnitType::tank) {
        return;
    }
    float h = 0.0f;
    float v = 0.0f;
    // The stick answers a mouse as it does a finger: a desktop without a touch device drives with it too.
    if (joystick != nullptr && joystick->pressed()) {
        h = joystick->Horizontal();
        v = joystick->Vertical();
    } else {
        // Reduced to -1, 0 or 1, so keys give full speed at once, whereas the stick's values scale
        // the speed.
        h = Sign(Input::GetAxis("Horizontal"));
        v = Sign(Input::GetAxis("Vertical"));
    }
    camera.h = h;
    camera.v = v;
    if (h == 0.0f && v == 0.0f) {
        unit.moveing = false;
        unit.jumpTime = 0.0f;
        return;
    }
    // By frame time, so a second of walking covers the same ground at any frame rate.
    const float step = Time::deltaTime();
    Transform& body = unit.transform();
    const Vector3 forward = Flat(body.forward()).normalized();
    const Vector3 right = Flat(body.right()).normalized();
    const float speed = MoveSpeedOn(unit, false);
    const float sideSpeed = MoveSpeedOn(unit, true);
    Vector3 position = body.position();
    bool moved = false;
    // Forward steps need a walkable point a whole unit ahead, backward ones only half a unit
    // behind, and backing up runs at half speed. With speed 4 and a 0.05 s frame, v 1 moves 0.2
    // forward and v -1 moves 0.1 back.
    if (v > 0.0f && WalkableNodeAt(position + forward) != nullptr) {
        position += forward * (speed * step * v);
        moved = true;
    } else if (v < 0.0f && WalkableNodeAt(position - forward * 0.5f) != nullptr) {
        position += forward * (0.5f * speed * step * v);
        moved = true;
    }
    // Tested apart from the forward step and from the position it left, so a unit blocked ahead
    // can still slide sideways. Sign(h) makes the probe reach a full unit however lightly the
    // stick is pushed.
    if (h != 0.0f && WalkableNodeAt(position + right * Sign(h)) != nullptr) {
        position += right * (sideSpeed * step * h);
        moved = true;
    }
    if (moved) {
        // Sets the ground height again on each step, since only x and z come from the movement.
        position.y = kGroundHeight;
        body.SetPosition(position);
        unit.moveing = true;
    }
}

void UnitControlRig::DesktopFire(CameraController& camera) {
    if (Input::touchCount() > 0) {
        return;
    }
    // The interface is tested only as the button goes down: a press that began on a control never
    // fires, and a shot begun on the map goes on while the pointer crosses one.
    if (Input::GetMouseButtonDown(0) &&
        UIRaycast::RaycastAll(scene(), Vector2(Input::mousePosition())).empty()) {
        mouseFiring_ = true;
        UnitActionButtonShootStarted(camera);
    } else if (mouseFiring_ && !Input::GetMouseButton(0)) {
        mouseFiring_ = false;
        UnitActionButtonShootStoped(camera);
    }
}

void UnitControlRig::UnitViewUpdate(CameraController& camera) {
    BasicUnit* unit = Controlled();
    if (unit == nullptr) {
        // The unit is gone without its death reaching the camera: give the view back.
        SetOutFormUnit(camera);
        return;
    }
    // The order matters: Look sets the heading that Move walks along, and Move stores the stick
    // values from which JumpAction picks its direction.
    Look(camera, *unit);
    Move(camera, *unit);
    if (unit->unitType == BasicUnit::UnitType::unit && Input::GetKeyDown(KeyCode::Space)) {
        JumpAction(camera);
    }
    DesktopFire(camera);
}

}  // namespace regolith
