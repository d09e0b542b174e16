#include "godpowers/ButtonsTextHideTweener.h"

#include "platform/CanvasGroup.h"
#include "platform/Tweens.h"

namespace regolith {

void ButtonsTextHideTweener::StartTweenHide() {
    if (canvasGroup == nullptr) {
        return;
    }
    fadeTween.Kill();
    canvasGroup->alpha = 1.0f;
    CanvasGroup* group = canvasGroup;
    // The hold is a tween to the same alpha, so that one kill stops either phase.
    fadeTween = Tweens::Fade(*group, 1.0f, kHold).SetUnscaled().OnComplete([this, group] {
        fadeTween = Tweens::Fade(*group, 0.0f, kFade).SetUnscaled();
    });
}

}  // namespace regolith
