/*
 * Shakes a transform by walking its local position through a list of random offsets. The factory
 * given to the tween manager notes the rest position and has Jolts draw the whole list; the
 * applier it returns then only blends between neighbouring offsets.
 */
#include "platform/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/TweenManager.h"

namespace regolith {

namespace Tweens {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

// Offsets from the rest position, one per jolt, the last one zero.
std::vector<Vector3> Jolts(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Ten jolts a second for 0.5 seconds gives 5. At least 2 are made, one real jolt and the
    // closing zero, which also keeps the fade's divisor above zero.
    const int count = std::max(2, int(std::lround(float(std::max(vibrato, 1)) * std::max(duration, 0.0f))));
    std::vector<Vector3> jolts;
    jolts.reserve(std::size_t(count));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // With 5 entries the four real jolts are scaled by 1, 0.75, 0.5 and 0.25.
        const float left = fadeOut ? float(count - 1 - i) / float(count - 1) : 1.0f;
        if (i > 0) {
            angle = angle - 180.0f + Random::Range(-randomness, randomness);
        }
        const float a = angle * kDegToRad;
        // The flat direction covers x and y; depth, if asked for, swings with the first axis.
        jolts.push_back(
            Vector3(std::cos(a) * strength.x, std::sin(a) * strength.y, std::cos(a) * strength.z) * left);
    }
    jolts.push_back(Vector3(0.0f, 0.0f, 0.0f));
    return jolts;
}

}  // namespace

Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    Transform* t = &target;
    return target.gameObject()
        .scene()
        .tweens()
        .Add(&target, &target.gameObject(), duration,
             [t, duration, strength, vibrato, randomness, snapping, fadeOut]() {
                 const Vector3 rest = t->localPosition();
                 // Shared, so copies of the applier use one list.
                 auto jolts = std::make_shared<std::vector<Vector3>>(
                     Jolts(duration, strength, vibrato, randomness, fadeOut));
                 return TweenManager::Applier([t, rest, jolts, snapping](float e) {
                     // From rest to the first jolt, then jolt to jolt, back at rest at the end.
                     const float along = std::clamp(e, 0.0f, 1.0f) * float(jolts->size());
                     // At e = 1 the product equals the list's size, one past the end; the clamp
                     // keeps the last entry, and f becomes 1.
                     const std::size_t i = std::min(jolts->size() - 1, std::size_t(along));
                     const Vector3 from = i == 0 ? Vector3(0.0f, 0.0f, 0.0f) : (*jolts)[i - 1];
                     const Vector3 to = (*jolts)[i];
                     const float f = std::min(1.0f, along - float(i));
                     Vector3 p = rest + from + (to - from) * f;
                     if (snapping) {
                         p = Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
                     }
                     t->SetLocalPosition(p);
                 });
             })
        .SetEase(Ease::Linear);
}

}  // namespace Tweens

}  // namespace regolith
