/*
 * Maps between world space and screen pixels for a perspective view, and picks what lies under a
 * screen point. Cameras enter a shared list in Awake and leave it in OnDestroy, and main searches
 * that list. The picking methods build on ScreenPointToRay, which undoes by trigonometry what the
 * view and projection matrices do in WorldToScreenPoint, so both directions must use the same
 * field of view limits and aspect.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

// Cameras in creation order; main() is the first one that is on.
std::vector<Camera*>& Cameras() {
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Cameras()) {
        if (camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Awake() {
    Cameras().push_back(this);
}

void Camera::OnDestroy() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const {
    return std::max(1, Screen::width());
}

int Camera::pixelHeight() const {
    return std::max(1, Screen::height());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale is used in place of the object's own, so scaling the object does not distort the
    // view or its depths.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float n = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, so the divisions by f - n below cannot hit zero.
    const float f = std::max(farClipPlane, n * 1.001f);
    const float t = 1.0f / std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
    Matrix4x4 p;
    p.m00 = t / aspect();
    p.m11 = t;
    // Left-handed: the camera looks down +z, so w is +z.
    p.m22 = (f + n) / (f - n);
    // With n = 1 and f = 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3
    // = 1 after the divide by w.
    p.m23 = -2.0f * f * n / (f - n);
    p.m32 = 1.0f;
    return p;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    // Pixels to -1..1: x = 600 on an 800 pixel wide screen gives 0.5.
    const float ndcX = screenPoint.x / float(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / float(pixelHeight()) * 2.0f - 1.0f;
    const float t = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
    const Vector3 local{ndcX * t * aspect(), ndcY * t, 1.0f};
    const Vector3 direction = transform().rotation() * local;
    return {transform().position(), direction.normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    const Vector4 clip = projectionMatrix() * Vector4{local.x, local.y, local.z, 1.0f};
    // A point level with the camera has w = 0 and no screen position, so the divide is skipped.
    if (std::fabs(clip.w) < 1e-12f) {
        return {0.0f, 0.0f, local.z};
    }
    return {(clip.x / clip.w * 0.5f + 0.5f) * float(pixelWidth()),
            (clip.y / clip.w * 0.5f + 0.5f) * float(pixelHeight()), local.z};
}

bool Camera::ScreenPointToGround(Vector2 screenPoint, Vector3& groundPoint) const {
    const Ray ray = ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    float enter = 0.0f;
    if (!Plane{Vector3::up(), 0.0f}.Raycast(ray, enter)) {
        return false;
    }
    groundPoint = ray.GetPoint(enter);
    return true;
}

bool Camera::ScreenRaycast(Vector2 screenPoint, RaycastHit& hit, std::int32_t layerMask) const {
    const Ray ray = ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    float ground = 0.0f;
    const bool groundHit = Plane{Vector3::up(), 0.0f}.Raycast(ray, ground) && ground <= farClipPlane;
    // The cast stops at the ground, so a collider lying wholly beneath it is not picked through
    // it.
    const float reach = groundHit ? ground : farClipPlane;
    if (Physics::Raycast(scene(), ray, reach, layerMask, hit)) {
        return true;
    }
    if (!groundHit) {
        return false;
    }
    hit = RaycastHit{};
    hit.point = ray.GetPoint(ground);
    hit.normal = Vector3::up();
    hit.distance = ground;
    return true;
}

}  // namespace regolith
