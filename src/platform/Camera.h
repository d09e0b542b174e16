#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Matrix4x4.h"
#include "platform/Physics.h"
#include "platform/Vector.h"

namespace regolith {

// A perspective view of the scene onto the whole screen. Camera space looks along +z with y up,
// as the object's forward; clip space is OpenGL's (depth -1 at the near plane, +1 at the far).
// Screen points are pixels from the lower-left corner (Input's convention).
class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.12f, 0.12f, 0.14f, 1.0f};

    // The first enabled camera on an active object, or null.
    static Camera* main();

    void Awake() override;
    void OnDestroy() override;

    // The screen size the camera maps to (Screen's, at least 1 x 1).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The ray from the camera position through the screen point (z of the point is ignored);
    // the direction is normalised.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // Screen pixels of a world point; z is its depth in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // Where the screen point's ray meets the ground plane y = 0; false when it points away.
    bool ScreenPointToGround(Vector2 screenPoint, Vector3& groundPoint) const;
    // The nearest collider under the screen point, else the ground (hit.collider null); false
    // when neither is hit within the far plane.
    bool ScreenRaycast(Vector2 screenPoint, RaycastHit& hit,
                       std::int32_t layerMask = LayerMask::kEverything) const;
};

}  // namespace regolith
