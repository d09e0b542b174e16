/*
 * Answers input queries by comparing two snapshots, the present frame's and the one before it,
 * both kept in a single static that every method shares. SetState shifts the present snapshot into
 * the past and stores the new one, so it has to run before a frame's queries. HoldFrame takes its
 * place for further steps of the same frame, and Reset forgets both snapshots.
 */
#include "platform/Input.h"

namespace regolith {

namespace {

// The touch flag sits outside the snapshots, so SetState and HoldFrame leave it alone.
struct InputFrames {
    InputState current;
    InputState previous;
    bool touchSupported = true;
};

InputFrames& State() {
    static InputFrames state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < 3;
}

// Count is also the size of the key array, so letting it through would index one past the end.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

// Opposite keys cancel: A and D together give 1 - 1 = 0. A with LeftArrow still gives -1, as each
// pair counts once.
float KeyAxis(const InputState& s, KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    const auto held = [&s](KeyCode k) { return s.keys[std::size_t(k)]; };
    float v = 0.0f;
    if (held(pos1) || held(pos2)) {
        v += 1.0f;
    }
    if (held(neg1) || held(neg2)) {
        v -= 1.0f;
    }
    return v;
}

}  // namespace

int Input::touchCount() {
    return int(State().current.touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = State().current.touches;
    return index >= 0 && std::size_t(index) < t.size() ? t[std::size_t(index)] : Touch{};
}

// The reference points into the shared state, so its contents change with the next SetState,
// HoldFrame or Reset.
const std::vector<Touch>& Input::touches() {
    return State().current.touches;
}
bool Input::touchSupported() {
    return State().touchSupported;
}
void Input::SetTouchSupported(bool supported) {
    State().touchSupported = supported;
}

Vector3 Input::mousePosition() {
    return Vector3(State().current.mousePosition);
}
bool Input::mousePresent() {
    return State().current.mousePresent;
}
Vector2 Input::mouseScrollDelta() {
    return State().current.mouseScrollDelta;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().current.mouseButtons[button];
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().current.mouseButtons[button] &&
           !State().previous.mouseButtons[button];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && !State().current.mouseButtons[button] &&
           State().previous.mouseButtons[button];
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().current.keys[std::size_t(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().current.keys[std::size_t(key)] &&
           !State().previous.keys[std::size_t(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && !State().current.keys[std::size_t(key)] &&
           State().previous.keys[std::size_t(key)];
}

bool Input::anyKey() {
    const InputState& s = State().current;
    for (bool k : s.keys) {
        if (k) {
            return true;
        }
    }
    for (bool b : s.mouseButtons) {
        if (b) {
            return true;
        }
    }
    return false;
}

float Input::GetAxis(std::string_view name) {
    const InputFrames& f = State();
    const std::string key(name);
    // An entry wins even when its value is 0, so a centred stick hides held keys until the name is
    // absent from the map.
    if (auto it = f.current.axes.find(key); it != f.current.axes.end()) {
        return it->second;
    }
    if (name == "Horizontal") {
        return KeyAxis(f.current, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    }
    if (name == "Vertical") {
        return KeyAxis(f.current, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    }
    if (name == "Mouse X") {
        return f.current.mousePosition.x - f.previous.mousePosition.x;
    }
    if (name == "Mouse Y") {
        return f.current.mousePosition.y - f.previous.mousePosition.y;
    }
    if (name == "Mouse ScrollWheel") {
        return f.current.mouseScrollDelta.y;
    }
    return 0.0f;
}

void Input::SetState(const InputState& state) {
    InputFrames& f = State();
    f.previous = std::move(f.current);
    f.current = state;
}

void Input::HoldFrame() {
    InputFrames& f = State();
    // With equal snapshots the Down and Up queries turn false and the mouse axes read 0.
    f.previous = f.current;
    // The wheel is stored as a delta, so equal snapshots alone would not silence it.
    f.current.mouseScrollDelta = Vector2::zero();
    // Finished touches must go before the loop below, which would otherwise turn them into held
    // ones.
    std::erase_if(f.current.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : f.current.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
}

const InputState& Input::state() {
    return State().current;
}

void Input::Reset() {
    // A fresh InputFrames sets the flag back to true, so the device's setting is carried across.
    const bool touch = State().touchSupported;
    State() = InputFrames{};
    State().touchSupported = touch;
}

}  // namespace regolith
