#pragma once

namespace regolith {

// The device screen in pixels; set by the backend.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void Set(int width, int height, float dpi);
};

}  // namespace regolith
