#pragma once

#include "platform/Component.h"
#include "platform/Tween.h"

namespace regolith {

class CanvasGroup;

// Shows the name of the tool just chosen for three seconds, then fades it out over three more.
class ButtonsTextHideTweener : public Component {
public:
    static constexpr float kHold = 3.0f;
    static constexpr float kFade = 3.0f;

    CanvasGroup* canvasGroup = nullptr;
    Tween fadeTween;

    void StartTweenHide();
};

}  // namespace regolith
