#pragma once

#include "platform/Component.h"

namespace regolith {

class World;

// Game speed from the keyboard: A slows the game, S speeds it up (a step each frame while held),
// D puts it back to normal. While the player drives a unit the keys steer it instead.
class TimeController : public Component {
public:
    World* world = nullptr;
    float difference = 0.01f;
    // Beyond this the simulation steps get too coarse to be worth watching.
    static constexpr float kMaxTimeScale = 10.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace regolith
