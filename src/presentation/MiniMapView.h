#pragma once

#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/Vector.h"

namespace regolith {

class GameObject;
class Image;
class RectTransform;
class World;

// The map's own minimap picture in a corner of the screen while the camera is over the map and the
// whole screen is not that picture already, with the ground the camera sees outlined on it. A tap
// on it centres the camera on the tapped spot; the press belongs to the interface, so the god
// finger under it never acts.
class MiniMapView : public Component {
public:
    static constexpr int kFootprintSize = 128;

    // The shown panel (hidden with everything on it), the map picture and the outline over it.
    GameObject* panel = nullptr;
    RectTransform* frame = nullptr;
    Image* picture = nullptr;
    Image* footprint = nullptr;

    void Awake() override;
    void Update() override;

    // The panel's click: centres the camera where the pointer let go of it.
    void OnTap();
    // Centres the camera on the ground under a screen point on the panel; false off the panel.
    bool MoveCameraTo(Vector2 screenPoint);
    // The ground point under a screen point on the panel (map units, y = 0), if it is on it.
    bool GroundAt(Vector2 screenPoint, Vector3& ground) const;
    // The outline's corners in map units, as last drawn.
    const std::array<Vector2, 4>& footprintCorners() const { return corners_; }

private:
    bool ShouldShow() const;
    void LinkMapPicture();
    void DrawFootprint();

    World* world_ = nullptr;
    const Texture2D* linked_ = nullptr;
    Sprite mapSprite_;
    std::unique_ptr<Texture2D> outline_;
    Sprite outlineSprite_;
    std::array<Vector2, 4> corners_{};
    bool drawn_ = false;
};

}  // namespace regolith
