/*
 * Feeds hand-made SDL events to an SdlInput and checks the touches, mouse and keys it reports.
 * Handle changes the state at once, so most checks follow it directly. BeginFrame starts the next
 * frame: it moves touch phases on, drops touches that ended in the frame before, clears the scroll
 * sum and delivers a release held back from the frame of its press. The order of the two calls is
 * therefore part of what each test states.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

namespace regolith {
namespace {

// SDL gives finger positions as fractions of the window, with y running down from the top. The dx
// and dy fields stay zero here, so the deltas the tests expect can only come from the difference
// between positions.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A high-DPI window: 640 x 360 points, 1280 x 720 pixels.
    void SetUp() override { input.SetSizes(1280, 720, 640, 360); }
    SdlInput input;
};

TEST_F(SdlInputTest, TouchGoesThroughItsPhases) {
    input.BeginFrame(0.016f);
    input.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    ASSERT_EQ(input.state().touches.size(), 1u);
    Touch t = input.state().touches[0];
    // The id is a small number given out by SdlInput, not SDL's 9001.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // Screen y runs up from the bottom.
    EXPECT_FLOAT_EQ(t.position.x, 320.0f);
    // A quarter of the way down is 0.25 * 720 = 180 pixels from the top, so 720 - 180 = 540 from
    // the bottom.
    EXPECT_FLOAT_EQ(t.position.y, 540.0f);

    input.BeginFrame(0.016f);
    // With no event since the press, a new frame alone turns Began into Stationary.
    EXPECT_EQ(input.state().touches[0].phase, TouchPhase::Stationary);
    input.Handle(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.25f));
    input.Handle(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    t = input.state().touches[0];
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Two motions in one frame add up.
    EXPECT_FLOAT_EQ(t.deltaPosition.x, 320.0f);
    // Moving down from 0.25 to 0.5 is 180 pixels, negative because y runs up. The first motion
    // gave all of x: 0.25 * 1280 = 320.
    EXPECT_FLOAT_EQ(t.deltaPosition.y, -180.0f);

    input.BeginFrame(0.016f);
    input.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    EXPECT_EQ(input.state().touches[0].phase, TouchPhase::Ended);
    // An ended touch stays listed for the rest of its frame, so the game can see the end; the next
    // BeginFrame removes it.
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.state().touches.empty());
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatAreReused) {
    input.BeginFrame(0.016f);
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    input.Handle(Finger(SDL_FINGERDOWN, 78, 0.9f, 0.9f));
    ASSERT_EQ(input.state().touches.size(), 2u);
    EXPECT_EQ(input.state().touches[0].fingerId, 0);
    EXPECT_EQ(input.state().touches[1].fingerId, 1);
    input.BeginFrame(0.016f);
    input.Handle(Finger(SDL_FINGERUP, 77, 0.1f, 0.1f));
    // Finger 77 ended in the frame before, so this call drops it and frees id 0. Finger 78 keeps
    // id 1 and moves to the front of the list.
    input.BeginFrame(0.016f);
    input.Handle(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
    ASSERT_EQ(input.state().touches.size(), 2u);
    // List position and id are separate: the new finger is second in the list but takes the lowest
    // free id.
    EXPECT_EQ(input.state().touches[1].fingerId, 0);
    // An unknown finger lifting changes nothing.
    input.Handle(Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f));
    EXPECT_EQ(input.state().touches.size(), 2u);
}

TEST_F(SdlInputTest, MouseIsScaledToPixelsAndTouchCopiesAreIgnored) {
    input.BeginFrame(0.016f);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 10;
    e.button.y = 20;
    input.Handle(e);
    EXPECT_TRUE(input.state().mouseButtons[1]);
    EXPECT_FLOAT_EQ(input.state().mousePosition.x, 20.0f);
    // Mouse events come in points, two pixels each: y = 20 is 40 pixels from the top, so 720 - 40
    // = 680 from the bottom.
    EXPECT_FLOAT_EQ(input.state().mousePosition.y, 680.0f);

    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL also sends mouse events made from touches, marked with this id. Taking them would count
    // a tap twice, as touch and as click.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    input.Handle(e);
    EXPECT_FALSE(input.state().mouseButtons[0]);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    input.Handle(wheel);
    input.Handle(wheel);
    EXPECT_FLOAT_EQ(input.state().mouseScrollDelta.y, 2.0f);
    input.BeginFrame(0.016f);
    // Scroll belongs to a single frame, while a held button carries over until its release.
    EXPECT_FLOAT_EQ(input.state().mouseScrollDelta.y, 0.0f);
    EXPECT_TRUE(input.state().mouseButtons[1]);
}

// On a slow frame a quick click or tap can begin and end between two frames; the frame must still
// see the press, and the next one the release, or the button under it never hears of it.
TEST_F(SdlInputTest, APressAndReleaseWithinOneFrameSpanTwoFrames) {
    input.BeginFrame(0.1f);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    input.Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    input.Handle(e);
    input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    EXPECT_TRUE(input.state().mouseButtons[0]);
    ASSERT_EQ(input.state().touches.size(), 1u);
    EXPECT_EQ(input.state().touches[0].phase, TouchPhase::Began);

    input.BeginFrame(0.1f);
    EXPECT_FALSE(input.state().mouseButtons[0]);
    ASSERT_EQ(input.state().touches.size(), 1u);
    EXPECT_EQ(input.state().touches[0].phase, TouchPhase::Ended);

    // A release in a later frame than its press still lands in its own frame.
    e.type = SDL_MOUSEBUTTONDOWN;
    // The event still names the left button from above; only its type changes between press and
    // release.
    input.Handle(e);
    input.BeginFrame(0.1f);
    e.type = SDL_MOUSEBUTTONUP;
    input.Handle(e);
    EXPECT_FALSE(input.state().mouseButtons[0]);
    EXPECT_TRUE(input.state().touches.empty());
}

TEST(SdlInputKeys, KeysMapAndAreHeld) {
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_PLUS, KeyCode::Plus},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    // The table takes both ends of the letter and digit ranges, a keypad key that shares its code
    // with the main one, and a key without a code, which gives None.
    for (const auto& [sdl, key] : table) {
        EXPECT_EQ(SdlInput::MapKey(sdl), key) << sdl;
    }
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    input.Handle(e);
    // The press came before this frame began and must survive it. Once it has, the release shows
    // at once.
    input.BeginFrame(0.016f);
    EXPECT_TRUE(input.state().keys[std::size_t(KeyCode::W)]);
    e.type = SDL_KEYUP;
    input.Handle(e);
    EXPECT_FALSE(input.state().keys[std::size_t(KeyCode::W)]);
}

}  // namespace
}  // namespace regolith
