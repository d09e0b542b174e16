/*
 * Plays scripted input into a SceneManager one fixed-length frame at a time. The scripting calls
 * only queue edits and touches under a frame number; StepOne takes out those due, publishes the
 * input and then ticks the scenes. Every run method goes through StepOne, so they share one frame
 * counter, and input must be queued before its frame runs.
 */
#include "platform/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Screen.h"

namespace regolith {

HeadlessRunner::HeadlessRunner(SceneManager& scenes, float frameTime, int screenWidth, int screenHeight,
                               float dpi)
    : scenes_(scenes), frameTime_(frameTime > 0.0f ? frameTime : 1.0f / 60.0f) {
    Screen::Set(screenWidth, screenHeight, dpi);
}

void HeadlessRunner::At(std::int64_t frame, std::function<void(InputState&)> edit) {
    // Edits for the same frame run in the order they were added, so the last one to set a value
    // wins.
    edits_.emplace(frame, std::move(edit));
}

void HeadlessRunner::Tap(std::int64_t frame, Vector2 position, int fingerId) {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.deltaTime = frameTime_;
    t.phase = TouchPhase::Began;
    touches_.emplace(frame, t);
    t.phase = TouchPhase::Ended;
    touches_.emplace(frame + 1, t);
}

void HeadlessRunner::Hold(std::int64_t frame, Vector2 position, int frames, int fingerId) {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.deltaTime = frameTime_;
    t.phase = TouchPhase::Began;
    touches_.emplace(frame, t);
    t.phase = TouchPhase::Stationary;
    for (int i = 1; i <= frames; ++i) {
        touches_.emplace(frame + i, t);
    }
    t.phase = TouchPhase::Ended;
    // With frame 10 and frames 3, the touch begins at 10, rests during 11 to 13 and ends at 14. A
    // negative count acts as zero.
    touches_.emplace(frame + std::max(frames, 0) + 1, t);
}

void HeadlessRunner::Drag(std::int64_t frame, Vector2 from, Vector2 to, int frames, int fingerId) {
    frames = frames < 1 ? 1 : frames;
    Touch t;
    t.fingerId = fingerId;
    t.position = from;
    t.deltaTime = frameTime_;
    t.phase = TouchPhase::Began;
    touches_.emplace(frame, t);
    for (int i = 1; i <= frames; ++i) {
        // Each point is computed from the ends, so errors don't add up: 0 to 100 over 4 frames
        // gives 25, 50, 75, 100, each with a delta of 25.
        const Vector2 p = Vector2::Lerp(from, to, float(i) / float(frames));
        t.deltaPosition = p - t.position;
        t.position = p;
        t.phase = TouchPhase::Moved;
        touches_.emplace(frame + i, t);
    }
    t.deltaPosition = Vector2::zero();
    t.phase = TouchPhase::Ended;
    touches_.emplace(frame + frames + 1, t);
}

void HeadlessRunner::Key(std::int64_t frame, KeyCode key, bool down) {
    At(frame, [key, down](InputState& s) {
        if (key > KeyCode::None && key < KeyCode::Count) {
            s.keys[std::size_t(key)] = down;
        }
    });
}

void HeadlessRunner::MouseButton(std::int64_t frame, int button, bool down, Vector2 position) {
    At(frame, [button, down, position](InputState& s) {
        s.mousePosition = position;
        if (button >= 0 && button < 3) {
            s.mouseButtons[std::size_t(button)] = down;
        }
    });
}

void HeadlessRunner::StepOne() {
    // The wheel is a per-frame delta; everything else is held until changed.
    held_.mouseScrollDelta = Vector2::zero();
    auto [e0, e1] = edits_.equal_range(frame_);
    for (auto it = e0; it != e1; ++it) {
        it->second(held_);
    }
    edits_.erase(e0, e1);
    // Touches go into a copy, so they last one frame while held_ carries keys and mouse onward.
    InputState frameState = held_;
    auto [t0, t1] = touches_.equal_range(frame_);
    for (auto it = t0; it != t1; ++it) {
        frameState.touches.push_back(it->second);
    }
    touches_.erase(t0, t1);
    Input::SetState(frameState);
    scenes_.Tick(frameTime_);
    ++frame_;
}

std::int64_t HeadlessRunner::RunFrames(std::int64_t frames) {
    std::int64_t ran = 0;
    while (ran < frames && !Application::quitRequested()) {
        StepOne();
        ++ran;
    }
    return ran;
}

std::int64_t HeadlessRunner::RunSeconds(double seconds) {
    // The small subtraction keeps a quotient a hair above a whole number, such as 60.0000000001,
    // from costing an extra frame.
    const auto frames = std::int64_t(std::ceil(seconds / double(frameTime_) - 1e-9));
    return RunFrames(frames < 0 ? 0 : frames);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
    // The predicate is first asked after a frame, so maxFrames of 0 returns false without calling
    // it.
    for (std::int64_t i = 0; i < maxFrames && !Application::quitRequested(); ++i) {
        StepOne();
        if (done()) {
            return true;
        }
    }
    return false;
}

}  // namespace regolith
