#include "core/BlindsController.h"

#include <utility>

#include "platform/Transform.h"
#include "platform/Tweens.h"

namespace regolith {

void BlindsController::Start() {
    if (blind == nullptr) {
        return;
    }
    Transform* panel = blind;
    Tweens::LocalMoveY(*panel, 0.0f, kSnapTime).SetUnscaled().OnComplete([panel] {
        Tweens::LocalMoveY(*panel, kOpenHeight, kSlideTime).SetUnscaled();
    });
}

void BlindsController::CloseBlind(std::function<void()> onClosed) {
    if (blind == nullptr) {
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // A close during the opening slide takes over from it instead of fighting it.
    Tweens::Kill(*blind);
    Tweens::LocalMoveY(*blind, 0.0f, kSlideTime).SetUnscaled().OnComplete(std::move(onClosed));
}

}  // namespace regolith
