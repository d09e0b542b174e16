#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Input.h"

namespace regolith {

// Turns SDL events into the per-frame InputState. Screen coordinates are framebuffer pixels from
// the lower-left corner; window coordinates are scaled by the pixel density of high-DPI displays.
class SdlInput {
public:
    // No mouse is known over the window until one moves there (a touch screen never has one).
    SdlInput() { state_.mousePresent = false; }
    // Framebuffer size and window size in points, for converting event coordinates.
    void SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    // Starts a frame: touches that ended are dropped, the rest become stationary until they move.
    void BeginFrame(float deltaTime);
    void Handle(const SDL_Event& event);
    // The state to hand to Input for this frame.
    const InputState& state() const { return state_; }

    static KeyCode MapKey(SDL_Keycode key);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalised(float x, float y) const;
    Touch* FindTouch(int id);

    InputState state_;
    // SDL finger ids -> small touch ids, reused once free.
    std::map<SDL_FingerID, int> fingers_;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float deltaTime_ = 0.0f;
    // Releases that came in the frame of their own press, held back to the next frame.
    std::array<bool, 3> pressedThisFrame_{};
    std::array<bool, 3> releaseNextFrame_{};
    std::vector<int> endNextFrame_;
};

}  // namespace regolith
