/*
 * Sorts colour and alpha keys by time and samples the two lists separately at a clamped position.
 * Sample relies on the order SetKeys establishes.
 */
#include "platform/Gradient.h"

#include <algorithm>

#include "platform/Mathf.h"

namespace regolith {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // A stable sort keeps keys of equal time in the order given. Two keys at 0.5 make a hard step:
    // 0.5 itself yields the first, and positions just above start from the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

namespace {

// The value at t from keys sorted by time: held beyond the ends, blended (or stepped) between.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return get(keys.front());
    }
    if (t >= keys.back().time) {
        return get(keys.back());
    }
    std::size_t i = 1;
    // Stops at the first key at or after t, so t lies between keys[i - 1] and keys[i].
    while (i < keys.size() && keys[i].time < t) {
        ++i;
    }
    const Key& before = keys[i - 1];
    const Key& after = keys[i];
    if (mode == GradientMode::Fixed) {
        return get(after);
    }
    const float span = after.time - before.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way to the later
    // key.
    const float w = span > 0.0f ? (t - before.time) / span : 1.0f;
    return mix(get(before), get(after), w);
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    const Color c = Sample(
        colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float w) { return Color::LerpUnclamped(a, b, w); });
    const float alpha = Sample(
        alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float w) { return a + (b - a) * w; });
    // The alpha stored in the colour keys is dropped; only the alpha keys count.
    return {c.r, c.g, c.b, alpha};
}

}  // namespace regolith
