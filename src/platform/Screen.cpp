/*
 * Keeps the screen's size and density in one process-wide record that the getters read and Set
 * overwrites.
 */
#include "platform/Screen.h"

namespace regolith {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}

void Screen::Set(int width, int height, float dpi) {
    ScreenState& s = State();
    // Clamped to at least 1, so a ratio of width to height never divides by zero.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.dpi = dpi > 0.0f ? dpi : 96.0f;
}

}  // namespace regolith
