/*
 * Slides a panel along local y between the two heights SlideOf gives for its side. ifShowed tells
 * where the panel is heading, not where it is, so a press during a slide reverses it.
 */
#include "presentation/UiWindow.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

namespace regolith {

WindowSlide SlideOf(WindowSide side) {
    switch (side) {
        case WindowSide::topToMinus45Window:
            return {350.0f, -45.0f};
        case WindowSide::topToMinus60:
            return {40.0f, -60.0f};
        case WindowSide::topToMinus120Window:
            return {220.0f, -120.0f};
        case WindowSide::toToMinu82Window:
            return {350.0f, -82.0f};
        case WindowSide::toToMinus60Window:
            return {850.0f, -60.0f};
        case WindowSide::toTo0Window:
            return {850.0f, 0.0f};
        case WindowSide::minus150window:
            return {850.0f, -150.0f};
        case WindowSide::topToMinus30:
            return {850.0f, -30.0f};
    }
    return {350.0f, -45.0f};
}

void UiWindow::Start() {
    // A window already opened, or still sliding, before its Start is left alone; snapping would
    // undo that request.
    if (!ifShowed && !moveTween.IsActive()) {
        SnapHidden();
    }
}

void UiWindow::SnapHidden() {
    // Killed first, or a running slide would overwrite the height set below. Only y changes:
    // topToMinus60 goes to 40, with x and z kept.
    moveTween.Kill();
    ifShowed = false;
    Vector3 p = transform().localPosition();
    p.y = SlideOf(windowSide).hidden;
    transform().SetLocalPosition(p);
}

void UiWindow::OpenCloseWindow() {
    moveTween.Kill();
    const WindowSlide slide = SlideOf(windowSide);
    if (ifShowed) {
        moveTween =
            Tweens::LocalMoveY(transform(), slide.hidden, kHideTime).SetEase(Ease::InBack).SetUnscaled();
    } else {
        moveTween =
            Tweens::LocalMoveY(transform(), slide.shown, kShowTime).SetEase(Ease::InOutBack).SetUnscaled();
    }
    ifShowed = !ifShowed;
}

}  // namespace regolith
