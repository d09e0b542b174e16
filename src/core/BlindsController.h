#pragma once

#include <functional>

#include "platform/Component.h"

namespace regolith {

class Transform;

// The panel that covers the screen while a scene is left and uncovers it when a scene starts.
class BlindsController : public Component {
public:
    static constexpr float kOpenHeight = -600.0f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSnapTime = 0.01f;

    Transform* blind = nullptr;

    // Snaps the panel over the screen, then slides it away. Slides run on unscaled time: a slowed
    // or stopped clock never traps the player behind the blind.
    void Start() override;
    // Slides the panel over the screen and runs onClosed when it is there; at once without a panel.
    void CloseBlind(std::function<void()> onClosed);
};

}  // namespace regolith
