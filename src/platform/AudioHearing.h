#pragma once

#include "platform/Vector.h"

namespace regolith {

// Gains of one sound on the two sides of the stereo field.
struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

// Where a listener hears the world from: a point (the spot on the ground the view is centred on),
// the direction that is "right" in the view, and how wide it hears. The height of the camera over
// that point widens the hearing, so zooming out takes in more of the battle instead of muting it.
struct AudioHearing {
    // Full-volume radius in nodes with the camera on the point itself (driving a unit).
    static constexpr float kBaseRadius = 8.0f;
    // Nodes of radius added per node of camera height.
    static constexpr float kRadiusPerHeight = 0.5f;

    Vector3 position;
    // Horizontal and of unit length.
    Vector3 right = Vector3::right();
    float radius = kBaseRadius;

    // Hearing centred on `focus` for a camera at `cameraPosition` whose right is `cameraRight`.
    static AudioHearing Around(Vector3 focus, Vector3 cameraPosition, Vector3 cameraRight);

    // The gains of a sound at `source`. A flat sound (`spatialBlend` 0) keeps 1 on both sides;
    // a placed one (1) falls off with distance, gently inside the listener's radius widened by
    // the sound's own `minDistance`, then with its square, and is silent from `maxDistance` on;
    // it is panned by its bearing in the view with equal power. Blends in between mix the two.
    StereoGain Place(Vector3 source, float spatialBlend, float minDistance, float maxDistance) const;
};

}  // namespace regolith
