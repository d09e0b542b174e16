/*
 * Collects SDL events into an InputState that lasts from frame to frame. SetSizes comes first
 * because Handle converts positions with the stored scales. BeginFrame then clears the per-frame
 * deltas and applies the releases held back from the frame before, Handle takes each event in
 * turn, and state() gives the result. A press and its release that arrive in one frame are spread
 * over two, for the mouse and for touches alike.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace regolith {

// Sizes are raised to at least 1, so a window with no area can't cause a division by zero. A 2560
// pixel framebuffer in a 1280 point window gives a scale of 2.
void SdlInput::SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    scaleX_ = float(pixelWidth_) / float(std::max(1, windowWidth));
    scaleY_ = float(pixelHeight_) / float(std::max(1, windowHeight));
}

// SDL counts y downwards from the top, so it is scaled to pixels first and then taken from the
// height. With a height of 1440 and a scale of 2, window y 100 becomes 1440 - 200 = 1240.
Vector2 SdlInput::FromWindow(float x, float y) const {
    return {x * scaleX_, float(pixelHeight_) - y * scaleY_};
}

// SDL gives finger positions as fractions of the window, so they are multiplied by the pixel size
// directly and the window scale plays no part.
Vector2 SdlInput::FromNormalised(float x, float y) const {
    return {x * float(pixelWidth_), float(pixelHeight_) - y * float(pixelHeight_)};
}

// The pointer leads into the touches vector, so it must not be kept across a push_back or an
// erase.
Touch* SdlInput::FindTouch(int id) {
    for (Touch& t : state_.touches) {
        if (t.fingerId == id) {
            return &t;
        }
    }
    return nullptr;
}

void SdlInput::BeginFrame(float deltaTime) {
    deltaTime_ = deltaTime;
    state_.mouseScrollDelta = Vector2::zero();
    auto& touches = state_.touches;
    // This runs before the held-back touches are set to Ended below, so an ended touch is seen for
    // one whole frame. A tap within frame 1 reads Began in frame 1, Ended in frame 2 and is gone
    // in frame 3.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) {
                                     return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (Touch& t : touches) {
        const bool ends =
            std::find(endNextFrame_.begin(), endNextFrame_.end(), t.fingerId) != endNextFrame_.end();
        t.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = deltaTime;
    }
    endNextFrame_.clear();
    for (std::size_t i = 0; i < state_.mouseButtons.size(); ++i) {
        if (releaseNextFrame_[i]) {
            state_.mouseButtons[i] = false;
        }
    }
    releaseNextFrame_ = {};
    // Cleared only after the held-back releases are applied, so that a release arriving from now
    // on counts as one from a later frame and takes effect at once.
    pressedThisFrame_ = {};
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                state_.mousePosition = FromWindow(float(e.motion.x), float(e.motion.y));
                state_.mousePresent = true;
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                state_.mousePresent = false;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as their own events; their mouse copies would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const int index = e.button.button == SDL_BUTTON_LEFT     ? 0
                              : e.button.button == SDL_BUTTON_RIGHT  ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
            // Other buttons, with index -1, still move the pointer and mark the mouse as present;
            // they just set no button.
            state_.mousePosition = FromWindow(float(e.button.x), float(e.button.y));
            state_.mousePresent = true;
            if (index >= 0) {
                const auto i = std::size_t(index);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    state_.mouseButtons[i] = true;
                    pressedThisFrame_[i] = true;
                } else if (pressedThisFrame_[i]) {
                    // Pressed and let go within one frame (a quick click on a slow frame): the
                    // frame sees the press and the next one the release, or the click is lost.
                    releaseNextFrame_[i] = true;
                } else {
                    state_.mouseButtons[i] = false;
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // Several wheel events can arrive in one frame, so they add up; BeginFrame resets
                // the sum.
                state_.mouseScrollDelta += Vector2{float(e.wheel.x), float(e.wheel.y)} * flip;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key != KeyCode::None) {
                state_.keys[std::size_t(key)] = e.type == SDL_KEYDOWN;
            }
            break;
        }
        case SDL_FINGERDOWN: {
            // Takes the lowest id that no finger holds. With 0, 1 and 2 down, lifting 1 frees it,
            // and the next finger gets 1 rather than 3.
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(),
                               [id](const auto& f) { return f.second == id; })) {
                ++id;
            }
            fingers_[e.tfinger.fingerId] = id;
            Touch t;
            t.fingerId = id;
            t.position = FromNormalised(e.tfinger.x, e.tfinger.y);
            t.deltaTime = deltaTime_;
            t.phase = TouchPhase::Began;
            state_.touches.push_back(t);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto found = fingers_.find(e.tfinger.fingerId);
            if (found == fingers_.end()) {
                break;
            }
            Touch* t = FindTouch(found->second);
            if (t != nullptr) {
                const Vector2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
                // Summed over the frame's motion events, so the delta covers the whole path since
                // BeginFrame and not just the last step.
                t->deltaPosition += p - t->position;
                t->position = p;
                // The touch stays Began for this frame, and BeginFrame turns it into Ended through
                // endNextFrame_.
                if (e.type == SDL_FINGERUP && t->phase == TouchPhase::Began) {
                    endNextFrame_.push_back(t->fingerId);  // a tap within one frame: as for the mouse
                } else if (e.type == SDL_FINGERUP) {
                    t->phase = TouchPhase::Ended;
                } else if (t->phase != TouchPhase::Began) {
                    t->phase = TouchPhase::Moved;
                }
            }
            // The SDL finger is forgotten at once, even when the touch itself lives on into the
            // next frame; from here the touch is found by its small id alone.
            if (e.type == SDL_FINGERUP) {
                fingers_.erase(found);
            }
            break;
        }
        default:
            break;
    }
}

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run, so KeyCode
// must keep each run unbroken and in order. SDLK_c lies 2 after SDLK_a and gives A + 2. Unlisted
// keys give None, which Handle ignores.
KeyCode SdlInput::MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        // The keysym names the key without Shift, so on layouts where plus is Shift and equals,
        // the press arrives as SDLK_EQUALS.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

}  // namespace regolith
