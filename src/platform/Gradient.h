#pragma once

#include <vector>

#include "platform/Color.h"

namespace regolith {

struct GradientColorKey {
    Color color;
    float time = 0.0f;  // in [0, 1]
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // in [0, 1]
};

enum class GradientMode { Blend, Fixed };

// Colour ramp over [0, 1] from colour keys and alpha keys, evaluated independently.
class Gradient {
public:
    GradientMode mode = GradientMode::Blend;

    // Keys may come in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // Before the first key the first key holds, after the last the last. Without keys: opaque white.
    // Fixed mode takes the first key at or after t.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace regolith
