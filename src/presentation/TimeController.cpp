/*
 * Turns key presses and the speed button into an index into kSpeeds and writes that step to the
 * global time scale. The steps go through Choose, which refuses them while SpeedLocked holds.
 * Update then returns the index to normal under a lock and calls Apply each frame, so the scale
 * and the caption follow the index even when no key was pressed.
 */
#include "presentation/TimeController.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/SystemConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace regolith {

void TimeController::Awake() {
    world = World::instance;
    // At four times speed a frame of 1/60 s carries 4/60 s of game time, four steps of this
    // length.
    gameObject().scene().SetMaxStepTime(kMaxStepTime);
    speedIndex_ = kNormalSpeed;
    Apply();
}

void TimeController::OnDestroy() {
    Time::SetTimeScale(1.0f);
}

void TimeController::Update() {
    // While a unit is driven the letter keys steer it.
    const bool driving =
        world != nullptr && world->systemConfig != nullptr && world->systemConfig->controlledUnit;
    if (!driving) {
        if (Input::GetKeyDown(KeyCode::A)) {
            Slower();
        }
        if (Input::GetKeyDown(KeyCode::S)) {
            Faster();
        }
        if (Input::GetKeyDown(KeyCode::D)) {
            NormalSpeed();
        }
    }
    // A lock can begin while another speed is in force, and Choose only blocks new choices, so the
    // index is reset here.
    if (SpeedLocked()) {
        speedIndex_ = kNormalSpeed;
    }
    Apply();
}

void TimeController::CycleSpeed() {
    if (world != nullptr) {
        PlayUiClick(*world);
    }
    // The remainder wraps the last step to the first: (3 + 1) % 4 is 0, half speed.
    Choose((speedIndex_ + 1) % int(kSpeeds.size()));
}

void TimeController::Slower() {
    Choose(std::max(speedIndex_ - 1, 0));
}

void TimeController::Faster() {
    Choose(std::min(speedIndex_ + 1, int(kSpeeds.size()) - 1));
}

void TimeController::NormalSpeed() {
    Choose(kNormalSpeed);
}

bool TimeController::SpeedLocked() const {
    if (world == nullptr) {
        return false;
    }
    const bool driving = world->systemConfig != nullptr && world->systemConfig->controlledUnit;
    const bool lesson = world->gameConfig != nullptr && world->gameConfig->TutorialRunning();
    return driving || lesson;
}

std::string TimeController::SpeedLabel(int index) {
    static constexpr const char* kLabels[] = {"\u00bd\u00d7", "1\u00d7", "2\u00d7", "4\u00d7"};
    return kLabels[std::clamp(index, 0, int(kSpeeds.size()) - 1)];
}

bool TimeController::Choose(int index) {
    if (SpeedLocked()) {
        return false;
    }
    speedIndex_ = index;
    Apply();
    return true;
}

void TimeController::Apply() {
    if (Time::timeScale() != speed()) {
        Time::SetTimeScale(speed());
    }
    if (speedText != nullptr) {
        const std::string label = SpeedLabel(speedIndex_);
        if (speedText->text != label) {
            speedText->text = label;
        }
    }
}

}  // namespace regolith
