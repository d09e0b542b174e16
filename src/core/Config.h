#pragma once

namespace regolith {

// Process-wide build flags; never instantiated.
struct Config {
    Config() = delete;

    // Touch input instead of mouse input for the camera and the pointer-over-interface test.
    static inline bool isMobile = true;
};

}  // namespace regolith
