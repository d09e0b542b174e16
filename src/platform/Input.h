#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Vector.h"

namespace regolith {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen coordinates are pixels with the origin at the lower-left corner, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Plus,
    Minus,
    BackQuote,
    Count,
};

// What the backend read from the devices for one frame.
struct InputState {
    std::vector<Touch> touches;
    Vector2 mousePosition;
    bool mousePresent = true;
    std::array<bool, 3> mouseButtons{};  // 0 left, 1 right, 2 middle
    Vector2 mouseScrollDelta;
    std::array<bool, std::size_t(KeyCode::Count)> keys{};
    // Axis values set directly (an on-screen joystick, a game pad); they win over the keys.
    std::unordered_map<std::string, float> axes;
};

// Input of the current frame. Down/Up events are edges between this frame and the previous one.
// Axes: "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows) in [-1, 1]
// without smoothing; "Mouse X"/"Mouse Y" are the mouse movement in pixels; "Mouse ScrollWheel"
// the wheel's vertical delta; any name set in InputState::axes.
class Input {
public:
    static int touchCount();
    // The i-th touch of the frame; a default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static void SetTouchSupported(bool supported);

    static Vector3 mousePosition();
    static bool mousePresent();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    // Engine side: the state read for the new frame.
    static void SetState(const InputState& state);
    static const InputState& state();
    // Engine side: a further step of the same frame. Keys, buttons and touches stay held, but no
    // press, release, movement or wheel turn is seen again (a click acts once, not once a step).
    static void HoldFrame();
    // Nothing pressed, no touches, no history.
    static void Reset();
};

}  // namespace regolith
