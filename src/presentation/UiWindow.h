#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Tween.h"

namespace regolith {

// Where a window's panel rests, hidden and shown, as local heights under its anchor.
enum class WindowSide : std::int32_t {
    topToMinus45Window = 0,
    topToMinus60 = 1,
    topToMinus120Window = 2,
    toToMinu82Window = 3,
    toToMinus60Window = 4,
    toTo0Window = 5,
    minus150window = 6,
    topToMinus30 = 7,
};

struct WindowSlide {
    float hidden;
    float shown;
};

// Hidden and shown heights of a side; an unknown side slides like the first.
WindowSlide SlideOf(WindowSide side);

// A panel that slides vertically into view and out of it.
class UiWindow : public Component {
public:
    static constexpr float kHideTime = 0.3f;
    static constexpr float kShowTime = 0.5f;

    bool ifShowed = false;
    WindowSide windowSide = WindowSide::topToMinus45Window;
    Tween moveTween;

    // A window starts out of view.
    void Start() override;
    // Puts the panel at its hidden height at once, ending any slide.
    void SnapHidden();

    // Ends a running slide where it is and slides the other way; ifShowed flips at once. The
    // slide runs on unscaled time, so a paused or slowed game never freezes its menus.
    void OpenCloseWindow();
};

}  // namespace regolith
