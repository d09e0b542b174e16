#pragma once

#include <array>

#include "platform/Component.h"

namespace regolith {

class GameObject;
class Material;
class Renderer;
class Transform;

// A bar over a building that shows what is left of its hit points for a few seconds after each
// hit, as a player expects of anything that can be worn down. It hides again on its own and
// turns to face the camera while shown; hidden, it costs no frame time.
class HealthBar : public Component {
public:
    static constexpr float kShowSeconds = 4.0f;

    // The shown part (back and fill), its fill scaled along x from the left end, and the fill's
    // colours from healthy to nearly gone.
    GameObject* bar = nullptr;
    Transform* fill = nullptr;
    Renderer* fillRenderer = nullptr;
    std::array<Material*, 3> shades{};

    void Start() override;
    void Update() override;

    // Shows the bar filled to `fraction` (0 to 1) and restarts its time.
    void Show(float fraction);
    bool shown() const { return timeLeft_ > 0.0f; }
    float fraction() const { return fraction_; }

private:
    void Hide();

    float timeLeft_ = 0.0f;
    float fraction_ = 1.0f;
};

}  // namespace regolith
