/*
 * Sets touch or mouse states on Input, ticks the scene once for each, and checks the events, held
 * state and look of a button. One call to Touches, Finger or Mouse is one frame, and its state
 * replaces the previous one entirely, so a finger left out of the list is gone. The fixture's
 * counters add up over a whole test. Where a press began decides whom it belongs to, and a click
 * also needs the release to fall on that same button.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace regolith::test {
namespace {

// Frame length for each tick; the expected held time is a multiple of it.
constexpr float kDt = 1.0f / 60.0f;

// A panel (no button) with a button on it, and counters of everything the button tells.
class UIPointerTest : public EngineTest {
protected:
    // The button's box is a child of the panel's, so hiding the panel hides the button with it.
    // The screen size is set before the canvas is made and leaves free room beyond the 400 by 400
    // panel.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Set(800, 600, 96);
        GameObject& canvas = scene.CreateGameObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        panel = &Box("panel", canvas, {0, 0, 400, 400});
        Image& face = Box("face", panel->gameObject(), {10, 10, 100, 40});
        button = &face.gameObject().AddComponent<Button>();
        button->onPointerDown.AddListener([this] { ++downs; });
        button->onHeld.AddListener([this] { ++holds; });
        button->onPointerUp.AddListener([this] { ++ups; });
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Input is shared by the whole program, so a finger or mouse button still down here would
    // otherwise reach the next test.
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    Image& Box(const char* name, GameObject& parent, Rect r) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        auto& rt = o.AddComponent<RectTransform>();
        // With anchors and pivot at zero, the position is that of the box's corner measured from
        // the parent's corner, and sizeDelta is the full size. The button at {10, 10, 100, 40}
        // thus spans 10 to 110 across and 10 to 50 up.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return o.AddComponent<Image>();
    }
    void Touches(std::vector<Touch> touches) {
        InputState s;
        s.touches = std::move(touches);
        Input::SetState(s);
        scene.Tick(kDt);
    }
    // Puts a single finger on the screen; another finger that was down in the last frame is
    // dropped by this call. Use Touches for several at once.
    void Finger(Vector2 at, TouchPhase phase, int id = 0) {
        Touch t;
        t.fingerId = id;
        t.position = at;
        t.phase = phase;
        Touches({t});
    }
    // Carries no touches, so with the button up the mouse still points at the spot and can hover.
    void Mouse(Vector2 at, bool down) {
        InputState s;
        s.mousePosition = at;
        s.mouseButtons[0] = down;
        Input::SetState(s);
        scene.Tick(kDt);
    }
    bool OnInterface(int id = 0) const { return scene.uiPointers().PressBeganOnInterface(id); }

    Scene scene{"ui"};
    Image* panel = nullptr;
    Button* button = nullptr;
    int downs = 0, holds = 0, ups = 0, clicks = 0;
};

// {20, 20} is inside the button, {300, 300} on the panel beside it, and {700, 500} on the screen
// but outside the panel.
const Vector2 kOnButton{20, 20};
const Vector2 kOnPanel{300, 300};
const Vector2 kOnNothing{700, 500};

TEST_F(UIPointerTest, ATapPressesReleasesAndClicks) {
    Finger(kOnButton, TouchPhase::Began);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button->isHeld());
    EXPECT_EQ(clicks, 0) << "a click is a release over the button, not the press";
    Finger(kOnButton, TouchPhase::Ended);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHeld());
    EXPECT_TRUE(OnInterface()) << "the release frame still knows where the press began";
    // A frame without fingers is what clears the memory of the press.
    Touches({});
    EXPECT_FALSE(OnInterface());
    EXPECT_EQ(holds, 0);
}

TEST_F(UIPointerTest, HoldingCountsFramesAndTimeAndSlidingOffLetsGoWithoutAClick) {
    Finger(kOnButton, TouchPhase::Began);
    for (int i = 0; i < 3; ++i) {
        Finger(kOnButton, TouchPhase::Stationary);
    }
    EXPECT_EQ(holds, 3);
    // The frame of the press adds neither a hold nor time, so three stationary frames make 3/60 =
    // 0.05 s.
    EXPECT_NEAR(button->heldTime(), 3 * kDt, 1e-6f);
    Finger(kOnNothing, TouchPhase::Moved);
    EXPECT_EQ(holds, 4) << "a held button stays held while the finger wanders";
    Finger(kOnNothing, TouchPhase::Ended);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->heldTime(), 0.0f);
}

TEST_F(UIPointerTest, OnlyAPressThatBeganOnTheButtonCanClickIt) {
    Finger(kOnPanel, TouchPhase::Began);
    EXPECT_TRUE(OnInterface()) << "an element without a button is interface too";
    Finger(kOnButton, TouchPhase::Moved);
    Finger(kOnButton, TouchPhase::Ended);
    // Counts cannot go below zero, so a zero sum means none of the three events fired.
    EXPECT_EQ(downs + ups + clicks, 0);

    Finger(kOnNothing, TouchPhase::Began);
    EXPECT_FALSE(OnInterface());
}

TEST_F(UIPointerTest, TheMouseGoesThroughTheSamePath) {
    Mouse(kOnButton, true);
    EXPECT_TRUE(scene.uiPointers().PressBeganOnInterface(UIPointerDispatcher::kMousePointer));
    Mouse(kOnButton, true);
    Mouse(kOnButton, false);
    // One frame each of press, hold and release. Comparing the four counters as a list prints them
    // together on failure.
    EXPECT_EQ((std::vector<int>{downs, holds, ups, clicks}), (std::vector<int>{1, 1, 1, 1}));
    Mouse(kOnNothing, true);
    EXPECT_FALSE(scene.uiPointers().PressBeganOnInterface(UIPointerDispatcher::kMousePointer));
    Mouse(kOnNothing, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointerTest, AButtonSwitchedOffOrALostFingerLetsGoWithoutAClick) {
    Finger(kOnButton, TouchPhase::Began);
    button->interactable = false;
    // The switch-off takes effect on the next tick, which sends the up event. Switching the button
    // on again does not revive that press, so the release over it gives no click.
    Finger(kOnButton, TouchPhase::Stationary);
    EXPECT_EQ(ups, 1);
    button->interactable = true;
    Finger(kOnButton, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);

    Finger(kOnButton, TouchPhase::Began);
    Touches({});  // the end never came
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(button->isHeld());
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIPointerTest, APressOnAButtonThatHidesItselfStillBelongsToTheInterface) {
    // Runs inside the press itself, after the fixture's own listener, and takes the button away
    // while its press is being delivered. The press must keep its answer about the interface all
    // the same.
    button->onPointerDown.AddListener([this] { panel->gameObject().SetActive(false); });
    Finger(kOnButton, TouchPhase::Began);
    Finger(kOnButton, TouchPhase::Moved);
    EXPECT_TRUE(OnInterface());
    Finger(kOnButton, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0) << "nothing of it is left under the finger";
}

TEST_F(UIPointerTest, TwoFingersHoldTwoButtonsApart) {
    Image& other = Box("other", panel->gameObject(), {200, 10, 100, 40});
    Button& second = other.gameObject().AddComponent<Button>();
    int secondClicks = 0;
    second.onClick.AddListener([&] { ++secondClicks; });
    const auto at = [](int id, Vector2 p, TouchPhase phase) {
        Touch t;
        t.fingerId = id;
        t.position = p;
        t.phase = phase;
        return t;
    };
    // Both fingers go into one state; two Finger calls in a row would lift the first as the second
    // lands.
    Touches({at(0, kOnButton, TouchPhase::Began), at(1, {210, 20}, TouchPhase::Began)});
    EXPECT_TRUE(button->isHeld());
    EXPECT_TRUE(second.isHeld());
    Touches({at(0, kOnButton, TouchPhase::Stationary), at(1, {210, 20}, TouchPhase::Ended)});
    EXPECT_EQ(secondClicks, 1);
    EXPECT_TRUE(button->isHeld());
    EXPECT_EQ(clicks, 0);
    Touches({at(0, kOnButton, TouchPhase::Ended)});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointerTest, TheButtonShowsWhatThePointerDoesToIt) {
    using State = Button::State;
    EXPECT_EQ(button->state(), State::Normal);
    Mouse(kOnButton, false);
    EXPECT_EQ(button->state(), State::Highlighted) << "the mouse rests over it";
    Mouse(kOnButton, true);
    EXPECT_EQ(button->state(), State::Pressed);
    Mouse(kOnButton, false);
    EXPECT_EQ(button->state(), State::Highlighted) << "let go, still under the mouse";
    Mouse(kOnPanel, false);
    EXPECT_EQ(button->state(), State::Normal) << "the mouse moved off";
    // Hovers again so that there is a highlight for the finger to take away.
    Mouse(kOnButton, false);
    Finger(kOnPanel, TouchPhase::Began);
    EXPECT_EQ(button->state(), State::Normal) << "a finger on the screen leaves no hover behind";
    Finger(kOnPanel, TouchPhase::Ended);
    button->interactable = false;
    // The mouse press above has already counted one, so the refused press is checked against this
    // value, not zero.
    const int downsBefore = downs;
    Mouse(kOnButton, true);
    EXPECT_EQ(button->state(), State::Disabled) << "a refused button neither lights up nor presses";
    EXPECT_EQ(downs, downsBefore);
}

}  // namespace
}  // namespace regolith::test
