/*
 * Moves the camera through four parts: this object's transform holds the place on the map, rotor
 * the turn, tilter the pitch, and the camera's local z the zoom. Update looks at the camera mode
 * and either handles map input, follows the controlled unit, or flies into or out of its view. In
 * the global view, drags and zooms end in ClampRig or ClampZoom, which keep them inside the
 * limits. Zooming also goes through MiniMapSwitch, which changes the level of detail and the
 * minimap at a band's border and requests a new pitch; Tilt eases toward that pitch over the
 * following frames.
 */
#include "godpowers/CameraMovement.h"

#include <cmath>
#include <functional>

#include "core/SystemConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UI.h"
#include "map/MapController.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"
#include "presentation/LODController.h"
#include "units/BasicUnit.h"

namespace regolith {

namespace {

struct TiltTarget {
    float pitch;
    // Arrival window of the pitch quaternion's x component: sin(pitch / 2) lies inside it.
    float from;
    float to;
};

// The windows follow from half the pitch: sin(15°) = 0.2588, sin(30°) = 0.5 and sin(45°) = 0.7071.
// For stopMoveView it returns false, which tells Tilt there is nothing to do.
bool TiltFor(CameraGlobalViewState state, TiltTarget& target) {
    switch (state) {
        case CameraGlobalViewState::moveToClose:
            target = {30.0f, 0.25f, 0.26f};
            return true;
        case CameraGlobalViewState::moveToMiddle:
            target = {60.0f, 0.50f, 0.51f};
            return true;
        case CameraGlobalViewState::moveToMiniMap:
            target = {90.0f, 0.70f, 0.71f};
            return true;
        case CameraGlobalViewState::stopMoveView:
            break;
    }
    return false;
}

// Both ends are excluded: with a limit of 10, 9.9 passes and 10 does not.
bool StrictlyInside(float value, float limit) {
    return value > -limit && value < limit;
}

}  // namespace

void CameraMovement::Awake() {
    world = World::instance;
}

void CameraMovement::Start() {
    world = World::instance;
    // The band must match the zoom the scene starts at; otherwise the first zoom into the
    // starting band (lod0 by default, while the camera usually starts farther out) would
    // switch nothing and leave the far models up close.
    if (cam != nullptr) {
        MiniMapSwitch(cam->transform().localPosition().z);
    }
}

// Without a controller turning is allowed, in line with Update, which then assumes the global
// view.
bool CameraMovement::TurnsAllowed() const {
    const CameraController* controller = world != nullptr ? world->cameraController : nullptr;
    return controller == nullptr || controller->cameraState == CameraState::globalView;
}

void CameraMovement::Update() {
    for (Button* turn : {rotateLeftButton, rotateRightButton}) {
        if (turn != nullptr) {
            // Refreshed every frame because the mode also changes outside this class, and the
            // buttons must not invite a turn during a flight or in a unit's view.
            turn->interactable = TurnsAllowed();
        }
    }
    CameraController* controller = world != nullptr ? world->cameraController : nullptr;
    // The mode is read once per frame, so when a flight arrives and changes it, the new mode's
    // handler first runs in the next frame.
    const CameraState state = controller != nullptr ? controller->cameraState : CameraState::globalView;
    switch (state) {
        case CameraState::globalView:
            GlobalView();
            break;
        case CameraState::unitView:
            FollowUnit();
            break;
        case CameraState::MoveToUnitView:
            FlyToUnit();
            break;
        case CameraState::moveToGlobalView:
            FlyBackToGlobal();
            break;
    }
}

// Decides for touch and pointer alike whether the map may react this frame. Without a world there
// is no interface or tool to ask, so input is let through.
bool CameraMovement::GlobalInputAllowed() const {
    if (world == nullptr) {
        return true;
    }
    if (world->uiChecker != nullptr &&
        (world->uiChecker->IsPointerOverUIObject() || world->uiChecker->fingerDown)) {
        return false;
    }
    // Any finger that pressed a button (a second finger too) keeps the map still while it is down.
    if (scene().uiPointers().AnyPressOnInterface()) {
        return false;
    }
    // While the finger paints, the drag belongs to the brush.
    return world->godFinger == nullptr || world->godFinger->fingerState != GodFinger::FingerState::paint;
}

bool CameraMovement::FingerHoldsTheDrag() const {
    // With a unit tool a held finger streams units; a pinch and the wheel still zoom.
    return world != nullptr && world->godFinger != nullptr &&
           world->godFinger->fingerState == GodFinger::FingerState::unitSpawn;
}

void CameraMovement::GlobalView() {
    if (GlobalInputAllowed()) {
        TouchPath();
        PointerPath();
    }
    // Runs even when input is blocked, so a tilt that a zoom has started still finishes while the
    // pointer rests on a button.
    Tilt();
}

void CameraMovement::Tilt() {
    CameraController* controller = world != nullptr ? world->cameraController : nullptr;
    TiltTarget target{};
    if (controller == nullptr || tilter == nullptr || !TiltFor(controller->cameraGlobalViewState, target)) {
        return;
    }
    const Quaternion goal = Quaternion::Euler(target.pitch, 0.0f, 0.0f);
    // Covers a share of the remaining angle per frame, about 0.067 at 60 frames a second. The tilt
    // slows as it nears the goal without landing exactly on it, hence the arrival test below.
    const auto tilt = [this, goal] {
        tilter->SetLocalRotation(Quaternion::Slerp(tilter->localRotation(), goal, 4.0f * Time::deltaTime()));
    };
    // The tilt that follows a zoom into another band turns about the ground under the zoom's focus too.
    if (hasZoomFocus_) {
        KeepGroundUnder(zoomFocus_, tilt);
    } else {
        tilt();
    }
    // The tilter's own pitch, not its world rotation: once the rotor has turned, the world
    // rotation's x component no longer reaches the window and the tilt would never finish.
    // The 60 degree window starts exactly at the target, so a tilt coming up from 30 degrees
    // would only approach it; arriving within a tenth of a degree counts as well.
    const float x = std::fabs(tilter->localRotation().x);
    // The absolute value is used because a quaternion and its negative describe the same rotation,
    // so the sign of x says nothing about arrival.
    if ((x >= target.from && x < target.to) ||
        Quaternion::Angle(tilter->localRotation(), goal) < kTiltArrivedDegrees) {
        controller->SetStopMoveStateGlobalViewState();
    }
}

// One finger drags the map; two pinch to zoom and turn it by moving in opposite vertical
// directions. A single pinch frame may do both.
void CameraMovement::TouchPath() {
    if (!mobileMovement) {
        return;
    }
    const int touches = Input::touchCount();
    if (touches == 1 && !FingerHoldsTheDrag()) {
        Drag(Input::GetTouch(0).position, scanOldRay, oldRayPos, mobileMoveSpeed);
    } else if (touches >= 1) {
        // Asks for a fresh anchor. When one of two fingers lifts, the remaining one would
        // otherwise drag from a stale point and make the map jump.
        scanOldRay = true;
    } else {
        oldRayPos = Vector3::zero();
        scanOldRay = true;
    }
    if (touches < 2) {
        return;
    }
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    const float height = float(Screen::height() > 0 ? Screen::height() : 1);
    if (zoom && cam != nullptr) {
        // Subtracting this frame's movement gives last frame's finger distance, so d is positive
        // when the fingers close in and negative when they spread.
        const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float d = before - Vector2::Distance(a.position, b.position);
        if (std::fabs(d) > minMovement && (StrictlyInside(a.deltaPosition.y, maxMovementY) ||
                                           StrictlyInside(b.deltaPosition.y, maxMovementY))) {
            // In proportion to the height, so a pinch covers the near and the far zooms alike.
            const float z = cam->transform().localPosition().z;
            // On a screen 1080 high, spreading by 54 pixels gives d = -54 and a base step of +54
            // before the speed factors; a larger z brings the camera closer. The last factor
            // doubles the step when the camera is twice as far out.
            const float step = d / height * -1080.0f * smoot * mobileZoomSpeed * (-z / kZoomReference);
            ZoomAbout((a.position + b.position) * 0.5f, z + step);
        }
    }
    // With equal x there is no left or right finger, so the direction of the turn could not be
    // told.
    if (rotate && a.position.x != b.position.x) {
        const Touch& left = a.position.x < b.position.x ? a : b;
        const Touch& right = a.position.x < b.position.x ? b : a;
        const float amount = (std::fabs(left.deltaPosition.y) + std::fabs(right.deltaPosition.y)) / height *
                             1080.0f * smoot * mobileRotSpeed;
        // Left finger up and right finger down turns one way, the reverse turns the other. Fingers
        // moving the same way, as in a two-finger swipe, do not turn the map.
        if (left.deltaPosition.y >= 0.0f && right.deltaPosition.y <= 0.0f) {
            Turn(-amount);
        } else if (left.deltaPosition.y <= 0.0f && right.deltaPosition.y >= 0.0f) {
            Turn(amount);
        }
    }
}

void CameraMovement::PointerPath() {
    // While a finger is on the screen TouchPath handles the input, so one gesture is not applied
    // by both paths.
    if (!editorMovement || Input::touchCount() > 0) {
        return;
    }
    // The middle button moves the map whatever the tool, so a unit tool need not be let go to look around.
    if ((Input::GetMouseButton(0) && !FingerHoldsTheDrag()) || Input::GetMouseButton(2)) {
        Drag(Vector2(Input::mousePosition()), editorScanOldRay, editorOldRayPos, editorMoveSpeed);
    }
    if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(2)) {
        // Releasing the button ends the drag; the next press takes its anchor where it lands.
        editorOldRayPos = Vector3::zero();
        editorScanOldRay = true;
    }
    if (zoom && cam != nullptr) {
        const float wheel = Input::mouseScrollDelta().y;
        // Each notch moves the camera by a share of its height, so a few notches cross the whole band.
        const float notch = 1.0f + editorZoomSpeed * kWheelShare;
        const float z = cam->transform().localPosition().z;
        // A notch out multiplies the distance and a notch in divides it, so one undoes the other.
        // With notch = 1.1, z goes from -50 to -55 and back to -50. At the limit the wheel is
        // ignored.
        if (wheel < 0.0f && z > -maxZoom) {
            ZoomAbout(Vector2(Input::mousePosition()), z * notch);
        } else if (wheel > 0.0f && z < -minZoom) {
            ZoomAbout(Vector2(Input::mousePosition()), z / notch);
        }
    }
    if (rotate && Input::GetMouseButton(1)) {
        const float dx = Input::GetAxis("Mouse X");
        mRotX += dx;
        // Turned by this frame's movement: turning by the running sum would keep the rig
        // spinning after the pointer stops.
        Turn(editorRotSpeed * smoot * dx * 100.0f);
    }
}

// Returns false when the ray meets neither the terrain nor the plane, as when it points above the
// horizon. Then point is left unset, so callers must test the result first.
bool CameraMovement::GroundUnder(Vector2 screenPoint, Vector3& point) const {
    if (cam == nullptr) {
        return false;
    }
    const Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    RaycastHit hit;
    if (Physics::Raycast(scene(), ray, Physics::kInfinity, terrainLayer, hit)) {
        point = hit.point;
        return true;
    }
    // The map is flat at y = 0: without a ground collider under the ray, the plane is the ground.
    float enter = 0.0f;
    if (Plane{Vector3::up(), 0.0f}.Raycast(ray, enter)) {
        point = ray.GetPoint(enter);
        return true;
    }
    return false;
}

// The anchor is the ground point first grabbed, and it stays fixed for the whole drag. Each frame
// the rig moves against the pointer's offset from it, which draws the grabbed ground back under
// the pointer. With the anchor at x = 10 and the pointer now over x = 12, the rig moves by -2
// times smoot and speed.
void CameraMovement::Drag(Vector2 screenPoint, bool& scan, Vector3& anchor, float speed) {
    Vector3 hit;
    if (!GroundUnder(screenPoint, hit)) {
        return;
    }
    // In the first frame hit and anchor are the same, so the rig does not move yet.
    if (scan) {
        anchor = hit;
        scan = false;
    }
    // Lets go of the zoom's focus; otherwise a tilt still under way would keep shifting the rig to
    // hold that point and work against the drag.
    hasZoomFocus_ = false;
    transform().Translate({-(hit.x - anchor.x) * smoot * speed, 0.0f, -(hit.z - anchor.z) * smoot * speed},
                          Space::Self);
    ClampRig();
}

// Only x and z are taken, so a target on raised ground does not lift the rig. A running tilt also
// stops holding the old zoom point, which would pull the view away again.
void CameraMovement::CentreOn(Vector3 ground) {
    transform().SetPosition({ground.x, 0.0f, ground.z});
    hasZoomFocus_ = false;
    ClampRig();
}

// minYpos and maxYpos bound z, not height; the height is put back to 0.
void CameraMovement::ClampRig() {
    Vector3 p = transform().position();
    p.x = Mathf::Clamp(p.x, minXpos, maxXpos);
    p.z = Mathf::Clamp(p.z, minYpos, maxYpos);
    p.y = 0.0f;
    transform().SetPosition(p);
}

// The camera must be linked; both callers check that. The focus is remembered because the zoom may
// request a tilt, which then goes on around the same point in later frames.
void CameraMovement::ZoomAbout(Vector2 focus, float z) {
    zoomFocus_ = focus;
    hasZoomFocus_ = true;
    KeepGroundUnder(focus, [this, z] {
        cam->transform().SetLocalPosition({0.0f, 0.0f, z});
        ClampZoom();
    });
    // Reads the position after clamping, so the band matches the zoom actually reached and not the
    // one asked for.
    MiniMapSwitch(cam->transform().localPosition().z);
}

// Applies a change of zoom or pitch, then shifts the rig so that the ground seen at focus stays
// there. If that point was at x = 40 and the change puts x = 37 in its place, the rig moves by +3.
void CameraMovement::KeepGroundUnder(Vector2 focus, const std::function<void()>& change) {
    Vector3 before;
    const bool seen = GroundUnder(focus, before);
    change();
    Vector3 after;
    // The change is kept even if the ground is not found before or after it; only the correction
    // is left out.
    if (seen && GroundUnder(focus, after)) {
        transform().SetPosition(transform().position() +
                                Vector3(before.x - after.x, 0.0f, before.z - after.z));
        // The map's limits win over the focus, so near an edge the point may slide away from the
        // pointer.
        ClampRig();
    }
}

// The camera sits on the negative z side, so the limits swap: with minZoom 10 and maxZoom 100, z
// stays within -100..-10.
void CameraMovement::ClampZoom() {
    Transform& t = cam->transform();
    t.SetLocalPosition({0.0f, 0.0f, Mathf::Clamp(t.localPosition().z, -maxZoom, -minZoom)});
}

void CameraMovement::Turn(float degrees) {
    if (rotor != nullptr && degrees != 0.0f) {
        rotor->Rotate(Vector3::up(), degrees, Space::Self);
    }
}

void CameraMovement::RotateLeft() {
    TurnBy90(90.0f);
}

void CameraMovement::RotateRight() {
    TurnBy90(-90.0f);
}

// The click sounds even when the turn is refused. While onRotate is set further presses are
// ignored, since a turn begun halfway would take its target from an unfinished angle.
void CameraMovement::TurnBy90(float degrees) {
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    if (onRotate || rotor == nullptr || !TurnsAllowed()) {
        return;
    }
    ChangeView();
    // Rounding to a whole degree keeps small errors from adding up: 89.98 + 90 becomes 180. An
    // angle left by a free turn is kept, so 37 becomes 127.
    const float target = Mathf::Round(rotor->localEulerAngles().y + degrees);
    onRotate = true;
    Tweens::LocalRotate(*rotor, Quaternion::Euler(0.0f, target, 0.0f), kTurnSeconds).OnComplete([this] {
        RotateDone();
    });
}

// Reached only for turns that are accepted, so cameraView flips once per quarter turn and two
// turns bring it back.
void CameraMovement::ChangeView() {
    cameraView = cameraView == CameraView::front ? CameraView::side : CameraView::front;
}

// Raising the scan flags makes the next drag, by touch or pointer, start from a new anchor, so the
// map does not jump from wherever the last one stood.
void CameraMovement::ResetCameraDrag() {
    oldRayPos = Vector3::zero();
    editorOldRayPos = Vector3::zero();
    scanOldRay = true;
    editorScanOldRay = true;
}

// Called with the camera's local z on every zoom and during the flights, so it must cost little
// while the band stays the same.
void CameraMovement::MiniMapSwitch(float zoomLevel) {
    const std::optional<LodState> band = LodForZoom(zoomLevel);
    if (!band.has_value()) {
        // Farther out than lod3_max there is no band, but the minimap still has to show. In any
        // other gap the previous state stays.
        if (zoomLevel < float(lod3_max)) {
            ShowMiniMap(true);
        }
        return;
    }
    // Leaving here means detail and tilt are requested once per border crossed. Requesting the
    // tilt on every zoom step would restart one that has already finished.
    if (*band == lodState) {
        return;
    }
    lodState = *band;
    LODController* lod = world != nullptr ? world->lodController : nullptr;
    CameraController* controller = world != nullptr ? world->cameraController : nullptr;
    switch (*band) {
        case LodState::lod0:
            if (lod != nullptr) {
                lod->SetLod0();
            }
            if (controller != nullptr) {
                controller->SetMoveToCloseGlobalViewState();
            }
            break;
        // These two bands differ in detail but share the middle pitch of 60 degrees.
        case LodState::lod1:
        case LodState::lod2:
            if (lod != nullptr) {
                *band == LodState::lod1 ? lod->SetLod1() : lod->SetLod2();
            }
            if (controller != nullptr) {
                controller->SetMoveToMiddleGlobalViewState();
            }
            break;
        case LodState::lod3:
            if (lod != nullptr) {
                lod->SetLod3();
            }
            if (controller != nullptr) {
                controller->SetMoveToMinimapGlobalViewState();
            }
            break;
    }
    ShowMiniMap(*band == LodState::lod3);
}

void CameraMovement::ShowMiniMap(bool show) {
    // Tells the map only about real changes, as MiniMapSwitch may ask for the same state many
    // times in a row.
    if (show == miniMapActive) {
        return;
    }
    miniMapActive = show;
    MapController* map = world != nullptr ? world->mapController : nullptr;
    if (map == nullptr) {
        return;
    }
    if (show) {
        map->ActivateMiniMap();
    } else {
        map->DeactivateMiniMap();
    }
}

void CameraMovement::FollowUnit() {
    const SystemConfig* config = world != nullptr ? world->systemConfig : nullptr;
    if (config == nullptr || config->controlledUnit == nullptr ||
        config->controlledUnit->unitCam == nullptr || rotor == nullptr) {
        return;
    }
    const Transform& unitCam = *config->controlledUnit->unitCam;
    const float dt = Time::deltaTime();
    // At 60 frames a second this covers about 0.57 of the gap per frame. Below 34 frames a second
    // the share is capped at 1, so the rig lands on the unit's camera instead of overshooting it.
    transform().SetPosition(
        Vector3::Lerp(transform().position(), unitCam.position(), Mathf::Clamp01(34.0f * dt)));
    rotor->SetRotation(Quaternion::Lerp(rotor->rotation(), unitCam.rotation(), 20.0f * dt));
}

// The zoom goes to 0 and the pitch to level while the rig and rotor take over the position and
// rotation of unitCam, so the parts together approach the unit's own view. ClampRig is left out,
// because unitCam's height must be reached.
void CameraMovement::FlyToUnit() {
    SystemConfig* config = world != nullptr ? world->systemConfig : nullptr;
    if (config == nullptr || config->controlledUnit == nullptr ||
        config->controlledUnit->unitCam == nullptr || cam == nullptr || rotor == nullptr ||
        tilter == nullptr) {
        return;
    }
    const Transform& unitCam = *config->controlledUnit->unitCam;
    const float dt = Time::deltaTime();
    const float move = Mathf::Clamp01(4.0f * dt);
    Transform& camera = cam->transform();
    camera.SetLocalPosition(Vector3::Lerp(camera.localPosition(), Vector3::zero(), move));
    transform().SetPosition(Vector3::Lerp(transform().position(), unitCam.position(), move));
    rotor->SetRotation(Quaternion::Lerp(rotor->rotation(), unitCam.rotation(), 6.0f * dt));
    tilter->SetLocalRotation(Quaternion::Lerp(tilter->localRotation(), Quaternion::identity(), 6.0f * dt));
    // The camera passes through the zoom bands on its way in, so detail and minimap change along
    // the flight.
    MiniMapSwitch(camera.localPosition().z);
    if (Vector3::Distance(transform().position(), unitCam.position()) < 0.01f) {
        // The controller needs no check: Update calls this only in a mode read from it. Changing
        // the mode also ends these calls, so unit control is enabled once per flight.
        world->cameraController->cameraState = CameraState::unitView;
        config->controlledUnit->EnableUnitControl();
    }
}

// Eases back to the zoom and place held in config, with the rotor unturned and the pitch at the
// middle view's 60 degrees, whatever turn the map had before.
void CameraMovement::FlyBackToGlobal() {
    const SystemConfig* config = world != nullptr ? world->systemConfig : nullptr;
    if (config == nullptr || cam == nullptr || rotor == nullptr || tilter == nullptr) {
        return;
    }
    const float dt = Time::deltaTime();
    const float move = Mathf::Clamp01(4.0f * dt);
    Transform& camera = cam->transform();
    camera.SetLocalPosition(Vector3::Lerp(camera.localPosition(), config->nullCameraPos, move));
    transform().SetPosition(Vector3::Lerp(transform().position(), config->lastCameraPos, move));
    rotor->SetLocalRotation(Quaternion::Lerp(rotor->localRotation(), Quaternion::identity(), 6.0f * dt));
    tilter->SetLocalRotation(
        Quaternion::Lerp(tilter->localRotation(), Quaternion::Euler(60.0f, 0.0f, 0.0f), 6.0f * dt));
    // A band crossed here may request another pitch. Tilt runs only in the global view, so that
    // request waits until the flight is over.
    MiniMapSwitch(camera.localPosition().z);
    // Only the rig's position decides arrival. The wider tolerance, 0.1 against 0.01 on the way
    // in, gives the map back to the player sooner.
    if (Vector3::Distance(transform().position(), config->lastCameraPos) < 0.1f) {
        world->cameraController->cameraState = CameraState::globalView;
    }
}

}  // namespace regolith
