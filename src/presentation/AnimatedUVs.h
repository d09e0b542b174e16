#pragma once

#include "platform/Component.h"

namespace regolith {

class Renderer;

// Scrolls the main texture of its renderer's material sideways with the time since start.
class AnimatedUVs : public Component {
public:
    float scrollSpeed = 0.5f;
    Renderer* rend = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace regolith
