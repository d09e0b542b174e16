#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Vector.h"
#include "presentation/LodState.h"

namespace regolith {

class Button;
class Camera;
class Transform;
class World;

enum class CameraView : std::int32_t { front = 0, side = 1 };

// The camera rig: this object is the point on the ground the view is centred on (y = 0);
// `rotor` turns about the vertical, `tilter` pitches, `cam` sits behind the pivot at local
// (0, 0, z) with z negative. Drags, pinches, twists and 90 degree turns move the rig in the
// global view; the zoom picks the level of detail, the tilt and the minimap.
class CameraMovement : public Component {
public:
    bool miniMapActive = false;
    LodState lodState = LodState::lod0;
    // Band limits on the camera's local z, near to far.
    std::int32_t lod0_max_lod1_min = -13;
    std::int32_t lod1_max_lod2_min = -45;
    std::int32_t lod2_max_lod3_min = -75;
    std::int32_t lod3_max = -90;
    CameraView cameraView = CameraView::front;
    World* world = nullptr;
    bool zoom = false;
    bool rotate = false;
    Camera* cam = nullptr;
    Transform* rotor = nullptr;
    Transform* tilter = nullptr;
    bool mobileMovement = true;
    bool editorMovement = true;
    float smoot = 0.04f;
    float mobileMoveSpeed = 7.0f;
    float editorMoveSpeed = 7.0f;
    // Ground colliders sit on this layer, so that units and trees under the finger do not
    // catch the drag ray.
    static constexpr int kTerrainLayer = 8;
    std::int32_t terrainLayer = LayerMask::Layer(kTerrainLayer);
    float minXpos = 0.0f;
    float maxXpos = 0.0f;
    float minYpos = 0.0f;
    float maxYpos = 0.0f;
    bool scanOldRay = true;
    bool editorScanOldRay = true;
    Vector3 oldRayPos;
    Vector3 editorOldRayPos;
    float mobileRotSpeed = 2.4f;
    float editorRotSpeed = 4.0f;
    float mRotX = 0.0f;
    float mobileZoomSpeed = 1.3f;
    float editorZoomSpeed = 4.0f;
    float minZoom = 10.0f;
    float maxZoom = 100.0f;
    float minMovement = 0.0f;
    float maxMovementY = 1000.0f;
    bool onRotate = false;
    // The 90 degree turn buttons; they refuse presses while the camera is not the god's view.
    Button* rotateLeftButton = nullptr;
    Button* rotateRightButton = nullptr;

    static constexpr float kTurnSeconds = 0.5f;
    // A wheel notch moves the camera by editorZoomSpeed times this share of its height.
    static constexpr float kWheelShare = 0.15f;
    // The height at which a pinch zooms at mobileZoomSpeed; nearer it zooms slower, farther faster.
    static constexpr float kZoomReference = 40.0f;
    static constexpr float kTiltArrivedDegrees = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void RotateLeft();
    void RotateRight();
    // Whether the view can turn by 90 degrees now: only in the god's view, not while a unit is
    // driven or the camera flies to or from one.
    bool TurnsAllowed() const;
    void ChangeView();
    void TurnZoomOn() { zoom = true; }
    void TurnZoomOff() { zoom = false; }
    void ResetCameraDrag();
    // Puts the ground point in the middle of the view (within the rig's limits).
    void CentreOn(Vector3 ground);
    // Enters the band of a zoom level (the camera's local z) when it differs from lodState.
    void MiniMapSwitch(float zoomLevel);

    // The band of a zoom level; none exactly at the nearest limit and beyond the farthest.
    std::optional<LodState> LodForZoom(float zoomLevel) const {
        return regolith::LodForZoom(zoomLevel,
                                    {lod0_max_lod1_min, lod1_max_lod2_min, lod2_max_lod3_min, lod3_max});
    }

private:
    void GlobalView();
    void TouchPath();
    void PointerPath();
    void Tilt();
    void FlyToUnit();
    void FollowUnit();
    void FlyBackToGlobal();
    bool GlobalInputAllowed() const;
    bool GroundUnder(Vector2 screenPoint, Vector3& point) const;
    void Drag(Vector2 screenPoint, bool& scan, Vector3& anchor, float speed);
    void ClampRig();
    void ClampZoom();
    bool FingerHoldsTheDrag() const;
    // Moves the camera to local z (within the limits), keeping the ground under the screen point there.
    void ZoomAbout(Vector2 focus, float z);
    // Runs a change of the view, then slides the rig so the ground under `focus` is back under it.
    void KeepGroundUnder(Vector2 focus, const std::function<void()>& change);
    void Turn(float degrees);
    void TurnBy90(float degrees);
    void RotateDone() { onRotate = false; }
    void ShowMiniMap(bool show);

    // The screen point the last zoom kept still, until the next drag.
    Vector2 zoomFocus_;
    bool hasZoomFocus_ = false;
};

}  // namespace regolith
