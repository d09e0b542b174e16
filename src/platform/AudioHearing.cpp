#include "platform/AudioHearing.h"

#include <algorithm>
#include <cmath>

namespace regolith {

AudioHearing AudioHearing::Around(Vector3 focus, Vector3 cameraPosition, Vector3 cameraRight) {
    AudioHearing h;
    h.position = focus;
    const Vector3 flatRight{cameraRight.x, 0.0f, cameraRight.z};
    // A camera looking straight up or down has no horizontal right; the map's x serves.
    h.right = flatRight.sqrMagnitude() > 1e-8f ? flatRight.normalized() : Vector3::right();
    h.radius = kBaseRadius + kRadiusPerHeight * Vector3::Distance(focus, cameraPosition);
    return h;
}

StereoGain AudioHearing::Place(Vector3 source, float spatialBlend, float minDistance,
                               float maxDistance) const {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (!(blend > 0.0f)) {
        return {};
    }
    const Vector3 offset = source - position;
    const float distance = offset.magnitude();
    float gain = 0.0f;
    float pan = 0.0f;
    if (distance < maxDistance) {
        const float reach = radius + std::max(minDistance, 0.0f);
        const float scaled = distance / reach;
        gain = 1.0f / (1.0f + scaled * scaled);
        // Inside the reach the pan eases towards the centre, so a sound under the view is not
        // thrown to one ear by a step of a node.
        const float flat = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        pan = std::clamp(Vector3::Dot(offset, right) / std::max(flat, reach), -1.0f, 1.0f);
    }
    const float angle = (pan + 1.0f) * 0.78539816f;
    return {1.0f - blend + blend * gain * std::cos(angle), 1.0f - blend + blend * gain * std::sin(angle)};
}

}  // namespace regolith
