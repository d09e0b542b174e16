#pragma once

#include <cstdint>

#include "platform/Tween.h"
#include "platform/Vector.h"

namespace regolith {

class Transform;

namespace Tweens {

// Shakes the local position around where it is when the shake starts and puts it back there at
// the end: `vibrato` jolts a second, each at most `strength` away on each axis (an axis of strength
// 0 stays still), each turned from the reverse of the one before by up to `randomness` degrees
// (0 swings straight back and forth, 180 goes anywhere). `snapping` rounds to whole units;
// `fadeOut` lets the jolts die down towards the end. Linear by default; the jolts come from the
// engine's random generator.
Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// The same shake with its jolts drawn from a generator of its own seeded by `seed`, for effects
// that must leave the engine's generator (and so a replayed game) untouched.
Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, std::uint64_t seed);

}  // namespace Tweens

}  // namespace regolith
