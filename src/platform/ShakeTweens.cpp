/*
 * Turns a shake into a tween that walks a transform's local position through a precomputed list of
 * offsets. Both public overloads go through one shared routine and differ only in the source of
 * random numbers they hand it. The list is drawn inside the callback given to the tween manager,
 * not when the shake is requested; that callback returns a second one, which maps progress to a
 * position. Random numbers are used only for building the list, so applying a frame draws none.
 */
#include "platform/ShakeTweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RandomBits.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/TweenManager.h"

namespace regolith {

namespace Tweens {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

using Draw = std::function<float(float, float)>;

// Offsets from the rest position, one per jolt, the last one zero; `range` draws the turns.
std::vector<Vector3> Jolts(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                           const Draw& range) {
    // At least two entries, so there is one real jolt before the closing zero and the fade's
    // divisor is never 0. With vibrato 10, 0.5 s gives 5 entries, and 0.1 s gives 1, raised to 2.
    const int count = std::max(2, int(std::lround(float(std::max(vibrato, 1)) * std::max(duration, 0.0f))));
    std::vector<Vector3> jolts;
    jolts.reserve(std::size_t(count));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // With 5 entries the fade scales the four real jolts by 1, 0.75, 0.5 and 0.25.
        const float left = fadeOut ? float(count - 1 - i) / float(count - 1) : 1.0f;
        if (i > 0) {
            angle = angle - 180.0f + range(-randomness, randomness);
        }
        const float a = angle * kDegToRad;
        // The flat direction covers x and y; depth, if asked for, swings with the first axis.
        jolts.push_back(
            Vector3(std::cos(a) * strength.x, std::sin(a) * strength.y, std::cos(a) * strength.z) * left);
    }
    jolts.push_back(Vector3(0.0f, 0.0f, 0.0f));
    return jolts;
}

Tween Shake(Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
            bool fadeOut, Draw range) {
    Transform* t = &target;
    return target.gameObject()
        .scene()
        .tweens()
        .Add(&target, &target.gameObject(), duration,
             [t, duration, strength, vibrato, randomness, snapping, fadeOut, range]() {
                 // Read here rather than in the enclosing function, so moves made before this
                 // callback runs count towards the rest position.
                 const Vector3 rest = t->localPosition();
                 auto jolts = std::make_shared<std::vector<Vector3>>(
                     Jolts(duration, strength, vibrato, randomness, fadeOut, range));
                 return TweenManager::Applier([t, rest, jolts, snapping](float e) {
                     // From rest to the first jolt, then jolt to jolt, back at rest at the end.
                     const float along = std::clamp(e, 0.0f, 1.0f) * float(jolts->size());
                     // Progress 1 gives an index one past the end, hence the clamp. With 5 jolts,
                     // progress 0.5 gives 2.5: halfway from jolt 1 to jolt 2. Progress 1 gives
                     // index 4 and fraction 1, the closing zero.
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

}  // namespace

Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return Shake(target, duration, strength, vibrato, randomness, snapping, fadeOut,
                 [](float lo, float hi) { return Random::Range(lo, hi); });
}

Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, std::uint64_t seed) {
    // Held by pointer because the draw function is copied along the way; its copies then advance
    // one sequence.
    auto state = std::make_shared<std::array<std::uint64_t, 2>>();
    std::uint64_t bits[2];
    RandomBits::Seed(bits, seed);
    *state = {bits[0], bits[1]};
    return Shake(target, duration, strength, vibrato, randomness, snapping, fadeOut,
                 [state](float lo, float hi) {
                     std::uint64_t s[2] = {(*state)[0], (*state)[1]};
                     // The top 24 bits fit a float exactly, so the result stays below 1.
                     const float unit = float(RandomBits::Next(s) >> 40) / float(1ull << 24);
                     *state = {s[0], s[1]};
                     return lo + (hi - lo) * unit;
                 });
}

}  // namespace Tweens

}  // namespace regolith
