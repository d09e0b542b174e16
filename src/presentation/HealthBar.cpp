/*
 * Show stores the fraction, restarts the countdown and enables the component. Update then counts
 * down and keeps the bar turned to the camera, until Hide disables both. The linked parts are
 * optional: each is tested for null before use.
 */
#include "presentation/HealthBar.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace regolith {

void HealthBar::Start() {
    // A Show that came before Start has already set the time, and its bar must stay up.
    if (!shown()) {
        Hide();
    }
}

void HealthBar::Show(float fraction) {
    fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    timeLeft_ = kShowSeconds;
    enabled = true;
    if (bar != nullptr) {
        bar->SetActive(true);
    }
    if (fill != nullptr) {
        // A sliver stays while the building stands, so that the bar never reads as empty.
        fill->SetLocalScale({std::max(fraction_, 0.03f), 1.0f, 1.0f});
    }
    if (fillRenderer != nullptr) {
        // A limit belongs to the lower shade: exactly 0.6 gives shade 1, exactly 0.3 gives shade
        // 2.
        const std::size_t shade = fraction_ > 0.6f ? 0 : fraction_ > 0.3f ? 1 : 2;
        fillRenderer->SetSharedMaterial(shades[shade]);
    }
    Update();
}

void HealthBar::Update() {
    timeLeft_ -= Time::deltaTime();
    if (timeLeft_ <= 0.0f) {
        Hide();
        return;
    }
    if (const Camera* eye = Camera::main(); eye != nullptr && bar != nullptr) {
        bar->transform().SetRotation(eye->transform().rotation());
    }
}

void HealthBar::Hide() {
    timeLeft_ = 0.0f;
    enabled = false;
    if (bar != nullptr) {
        bar->SetActive(false);
    }
}

}  // namespace regolith
