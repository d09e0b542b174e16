/*
 * Turns held keys into a new global time scale each frame, starting from the current scale so
 * changes made elsewhere carry over.
 */
#include "presentation/TimeController.h"

#include <algorithm>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace regolith {

void TimeController::Awake() {
    world = World::instance;
}

void TimeController::Update() {
    if (world != nullptr && world->systemConfig != nullptr && world->systemConfig->controlledUnit) {
        return;
    }
    float scale = Time::timeScale();
    if (Input::GetKey(KeyCode::A)) {
        scale -= difference;
    }
    if (Input::GetKey(KeyCode::S)) {
        scale += difference;
    }
    if (Input::GetKey(KeyCode::D)) {
        scale = 1.0f;
    }
    // Holding S at 9.995 gives 10.005, cut to 10; holding A at 0.004 stops at 0 instead of going
    // negative.
    scale = std::clamp(scale, 0.0f, kMaxTimeScale);
    if (scale != Time::timeScale()) {
        Time::SetTimeScale(scale);
    }
}

}  // namespace regolith
