/*
 * Tests a touch pad that reports how far its finger moved since the last frame. The fixture puts
 * the pad in the middle of a bare scene, and each test feeds input and ticks the scene once per
 * step. The pad takes hold of the pointer that goes down on it, follows that pointer by its id
 * even outside its area, and lets go when it is released. The mouse takes the same path under a
 * negative id.
 */
#include <gtest/gtest.h>

#include "content/InterfaceBuilder.h"
#include "godpowers/FixedTouchField.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace regolith {
namespace {

// Leaves deltaPosition unset, so the distances expected below have to come from comparing
// positions between frames.
Touch Finger(int id, Vector2 position, TouchPhase phase = TouchPhase::Moved) {
    Touch t;
    t.fingerId = id;
    t.position = position;
    t.phase = phase;
    return t;
}

class LookPad : public ::testing::Test {
protected:
    LookPad() {
        Time::Reset();
        Input::Reset();
        // Fixes the screen size so that the pad's anchor of one half lies at (640, 360), the point
        // the tests press.
        Screen::Set(1280, 720, 96.0f);
        Image& image =
            InterfaceBuilder(scene).AddImage("LookPad", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
        pad = &image.gameObject().AddComponent<FixedTouchField>();
    }
    ~LookPad() override {
        Input::Reset();
        Time::Reset();
    }
    // Starts from a fresh InputState, so a finger missing from the list is no longer down. Input
    // has to be set before the tick, which is when the pad reads it.
    void Frame(std::vector<Touch> touches) {
        InputState state;
        state.touches = std::move(touches);
        Input::SetState(state);
        scene.Tick(1.0f / 60.0f);
    }

    Scene scene;
    FixedTouchField* pad = nullptr;
};

TEST_F(LookPad, FollowsOnlyTheFingerThatWentDownOnThePad) {
    const Vector2 centre{640.0f, 360.0f};
    Frame({Finger(3, {50.0f, 50.0f}, TouchPhase::Began)});
    EXPECT_FALSE(pad->Pressed) << "a press beside the pad";
    Frame({Finger(3, {50.0f, 50.0f}), Finger(7, centre, TouchPhase::Began)});
    ASSERT_TRUE(pad->Pressed);
    EXPECT_EQ(pad->PointerId, 7);
    EXPECT_EQ(pad->TouchDist, Vector2::zero());

    // Finger 3 moves as well, and the pad must ignore it because it holds id 7.
    Frame({Finger(3, {90.0f, 10.0f}), Finger(7, centre + Vector2{12.0f, -5.0f})});
    EXPECT_EQ(pad->TouchDist, Vector2(12.0f, -5.0f));
    // Off the pad, the held finger still looks around.
    Frame({Finger(7, {1000.0f, 100.0f})});
    // Measured from the last position, not from the press: (1000, 100) - (652, 355) = (348, -255).
    EXPECT_EQ(pad->TouchDist, Vector2(1000.0f, 100.0f) - (centre + Vector2{12.0f, -5.0f}));
    // The finger is held but has not moved, so the distance must return to zero instead of keeping
    // the last value.
    Frame({Finger(7, {1000.0f, 100.0f})});
    EXPECT_EQ(pad->TouchDist, Vector2::zero());

    Frame({Finger(7, {1000.0f, 100.0f}, TouchPhase::Ended)});
    EXPECT_FALSE(pad->Pressed);
    EXPECT_EQ(pad->TouchDist, Vector2::zero());
}

TEST_F(LookPad, TheMouseDrivesThePadWithoutTouches) {
    InputState state;
    state.mousePosition = {640.0f, 360.0f};
    state.mouseButtons[0] = true;
    Input::SetState(state);
    scene.Tick(1.0f / 60.0f);
    ASSERT_TRUE(pad->Pressed);
    EXPECT_LT(pad->PointerId, 0);
    // The same state object is reused, so the button stays down while the position changes by
    // (-40, 20).
    state.mousePosition = {600.0f, 380.0f};
    Input::SetState(state);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(pad->TouchDist, Vector2(-40.0f, 20.0f));
    state.mouseButtons[0] = false;
    Input::SetState(state);
    scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(pad->Pressed);
    EXPECT_EQ(pad->TouchDist, Vector2::zero());
}

}  // namespace
}  // namespace regolith
