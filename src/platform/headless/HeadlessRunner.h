#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/Input.h"
#include "platform/SceneManager.h"

namespace regolith {

// Runs a SceneManager without window, audio device or GPU: a fixed frame time, a screen size,
// and input scripted per frame. Used by tests, the command-line tools and benchmarks.
class HeadlessRunner {
public:
    explicit HeadlessRunner(SceneManager& scenes, float frameTime = 1.0f / 60.0f, int screenWidth = 1280,
                            int screenHeight = 720, float dpi = 96.0f);

    float frameTime() const { return frameTime_; }
    // Frames run so far by this runner; scripted frames count from 0.
    std::int64_t frame() const { return frame_; }

    // Changes the held input state (keys, mouse, axes) from the given frame on.
    void At(std::int64_t frame, std::function<void(InputState&)> edit);
    // A touch that begins at `frame` and ends at `frame + 1` in the same place.
    void Tap(std::int64_t frame, Vector2 position, int fingerId = 0);
    // A touch that begins at `frame`, stays still for `frames` frames and ends after them.
    void Hold(std::int64_t frame, Vector2 position, int frames, int fingerId = 0);
    // A touch from `from` to `to`: Began at `frame`, Moved over `frames` frames, Ended after.
    void Drag(std::int64_t frame, Vector2 from, Vector2 to, int frames, int fingerId = 0);
    void Key(std::int64_t frame, KeyCode key, bool down);
    void MouseButton(std::int64_t frame, int button, bool down, Vector2 position);

    // Runs frames; stops early when Application::Quit() is asked. Returns frames run.
    std::int64_t RunFrames(std::int64_t frames);
    // Runs enough frames to cover the seconds (rounded up to whole frames).
    std::int64_t RunSeconds(double seconds);
    // Runs until the predicate holds (checked after each frame) or maxFrames pass; true if it held.
    bool RunUntil(const std::function<bool()>& done, std::int64_t maxFrames);

private:
    void StepOne();

    SceneManager& scenes_;
    float frameTime_;
    std::int64_t frame_ = 0;
    InputState held_;
    std::multimap<std::int64_t, std::function<void(InputState&)>> edits_;
    std::multimap<std::int64_t, Touch> touches_;
};

}  // namespace regolith
