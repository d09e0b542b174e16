/*
 * Outlines the ground the camera sees on a small map picture and moves the camera to a tapped
 * point. Each update settles whether the panel shows, links the map texture if it is a new one,
 * and redraws the outline if the view moved. Awake must come first, as it makes the outline
 * texture that the later steps draw into. World x and z from 0 to mapSize span both the outline
 * texture and the tapped frame.
 */
#include "presentation/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/CameraMovement.h"
#include "map/MapController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

const Color kOutline{1.0f, 1.0f, 1.0f, 1.0f};

// Where a ray meets the ground; a ray that never comes down is followed a long way ahead, so that
// the outline of a view reaching the horizon runs off the map.
Vector3 GroundOf(const Ray& ray, float reach) {
    // Solves for height 0: an origin 30 high with direction y -0.5 gives t = 60. A shallow ray can
    // give a huge t, which reach cuts off.
    if (ray.direction.y < -1e-3f) {
        const float t = -ray.origin.y / ray.direction.y;
        const Vector3 p = ray.origin + ray.direction * std::min(t, reach);
        return {p.x, 0.0f, p.z};
    }
    Vector3 ahead{ray.direction.x, 0.0f, ray.direction.z};
    // A nearly vertical ray has no usable heading to normalize, so the point below its origin
    // stands for it.
    if (ahead.magnitude() < 1e-4f) {
        return {ray.origin.x, 0.0f, ray.origin.z};
    }
    return Vector3{ray.origin.x, 0.0f, ray.origin.z} + ahead.normalized() * reach;
}

}  // namespace

void MiniMapView::Awake() {
    world_ = World::instance;
    outline_ = std::make_unique<Texture2D>(kFootprintSize, kFootprintSize);
    outline_->name = "miniMapFootprint";
    outline_->wrapMode = TextureWrapMode::Clamp;
    outline_->filterMode = FilterMode::Point;
    outlineSprite_ =
        Sprite::Create(*outline_, Rect{0.0f, 0.0f, float(kFootprintSize), float(kFootprintSize)});
}

bool MiniMapView::ShouldShow() const {
    // LinkMapPicture and DrawFootprint use these pointers untested and divide by a texel size
    // taken from mapSize, so Update must not reach them unless all of this holds.
    if (world_ == nullptr || world_->cameraMovement == nullptr || world_->mapController == nullptr ||
        world_->mapController->mainTexture == nullptr || world_->mapController->mapSize <= 0) {
        return false;
    }
    // Not while the far view shows the same picture over the whole screen, nor inside a unit.
    const bool globalView = world_->cameraController == nullptr ||
                            world_->cameraController->cameraState == CameraState::globalView;
    // Without a camera controller the view counts as global.
    return globalView && !world_->cameraMovement->miniMapActive;
}

void MiniMapView::Update() {
    const bool show = ShouldShow();
    if (panel != nullptr && panel->activeSelf() != show) {
        panel->SetActive(show);
    }
    if (!show) {
        return;
    }
    LinkMapPicture();
    DrawFootprint();
}

void MiniMapView::LinkMapPicture() {
    Texture2D* texture = world_->mapController->mainTexture;
    // On most frames the texture is the linked one and nothing is left to do.
    if (texture == linked_ || picture == nullptr) {
        return;
    }
    linked_ = texture;
    mapSprite_ =
        Sprite::Create(*texture, Rect{0.0f, 0.0f, float(texture->width()), float(texture->height())});
    // The image is given the member's address, so the sprite has to live as long as the view.
    picture->sprite = &mapSprite_;
    // The picture holds node (x, y) in row x, column y: its rows run along the map's x.
    picture->transposed = true;
    if (footprint != nullptr) {
        footprint->sprite = &outlineSprite_;
    }
}

void MiniMapView::DrawFootprint() {
    const CameraMovement& rig = *world_->cameraMovement;
    const Camera* eye = rig.cam != nullptr ? rig.cam : Camera::main();
    if (eye == nullptr) {
        return;
    }
    const float size = float(world_->mapController->mapSize);
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // The corners run round the screen in order, so joining each to the next, and the last to the
    // first, closes the outline.
    const Vector2 screen[4] = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
    std::array<Vector2, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A reach of two map sizes takes a level ray from any point over the map past its edge,
        // since even the diagonal is only about 1.41 sizes.
        const Vector3 g = GroundOf(eye->ScreenPointToRay({screen[i].x, screen[i].y, 0.0f}), 2.0f * size);
        corners[i] = {g.x, g.z};
    }
    // Redrawn only when the view moved by a good part of a pixel of the outline.
    const float texel = size / float(kFootprintSize);
    // The comparison is with the corners last drawn, not those of the last frame, so slow movement
    // adds up until it causes a redraw. An outline not yet drawn skips the loop and is drawn.
    bool same = drawn_;
    for (std::size_t i = 0; same && i < corners.size(); ++i) {
        same = (corners[i] - corners_[i]).magnitude() < 0.5f * texel;
    }
    if (same) {
        return;
    }
    corners_ = corners;
    drawn_ = true;
    Texture2D& t = *outline_;
    // Wiped to transparent first, or the previous outline would remain beside the new one.
    for (int y = 0; y < kFootprintSize; ++y) {
        for (int x = 0; x < kFootprintSize; ++x) {
            t.SetPixel(x, y, Color(0.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i] / texel;
        const Vector2 b = corners[(i + 1) % corners.size()] / texel;
        // Steps of at most one pixel leave no gaps: a side of 2.3 pixels takes 3. The lower bound
        // avoids dividing by zero when two corners meet, and the upper one limits the work on very
        // long sides.
        const int steps = std::clamp(int(std::ceil((b - a).magnitude())), 1, 4 * kFootprintSize);
        for (int s = 0; s <= steps; ++s) {
            const Vector2 p = a + (b - a) * (float(s) / float(steps));
            // Two pixels thick, so the outline reads on the small picture.
            for (int dy = 0; dy <= 1; ++dy) {
                for (int dx = 0; dx <= 1; ++dx) {
                    const int x = int(std::floor(p.x)) + dx;
                    const int y = int(std::floor(p.y)) + dy;
                    // Corners may lie off the map, so each pixel is tested and the outline is cut
                    // at the edge.
                    if (x >= 0 && y >= 0 && x < kFootprintSize && y < kFootprintSize) {
                        t.SetPixel(x, y, kOutline);
                    }
                }
            }
        }
    }
    t.Apply();
}

bool MiniMapView::GroundAt(Vector2 screenPoint, Vector3& ground) const {
    if (frame == nullptr || world_ == nullptr || world_->mapController == nullptr) {
        return false;
    }
    const Rect r = frame->ScreenRect();
    // The size tests keep the divisions below from dividing by zero.
    if (!r.Contains(screenPoint) || r.width <= 0.0f || r.height <= 0.0f) {
        return false;
    }
    const float size = float(world_->mapController->mapSize);
    // The position within the frame becomes the same share of the map: a quarter across and
    // halfway up on a map of 200 gives x 50, z 100.
    ground = {(screenPoint.x - r.x) / r.width * size, 0.0f, (screenPoint.y - r.y) / r.height * size};
    return true;
}

void MiniMapView::OnTap() {
    if (Input::touchCount() > 0) {
        MoveCameraTo(Input::GetTouch(0).position);
    } else {
        MoveCameraTo(Vector2(Input::mousePosition()));
    }
}

bool MiniMapView::MoveCameraTo(Vector2 screenPoint) {
    Vector3 ground;
    // GroundAt fills in the ground only when it returns true, so it must be tested before the
    // point is used.
    if (world_ == nullptr || world_->cameraMovement == nullptr || !GroundAt(screenPoint, ground)) {
        return false;
    }
    CameraMovement& rig = *world_->cameraMovement;
    // The rig's own limits hold here too, so a tap near the map's edge may stop short of it. Its y
    // limits apply to world z.
    ground.x = Mathf::Clamp(ground.x, rig.minXpos, rig.maxXpos);
    ground.z = Mathf::Clamp(ground.z, rig.minYpos, rig.maxYpos);
    rig.transform().SetPosition(ground);
    rig.ResetCameraDrag();
    return true;
}

}  // namespace regolith
