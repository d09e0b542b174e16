#pragma once

namespace regolith {

// Process-wide build flags; never instantiated.
struct Config {
    Config() = delete;

    // Touch input instead of mouse input for the camera and the pointer-over-interface test.
    static inline bool isMobile = true;
    // The story and the lesson of a first run. The game turns them on; tools, tests and runs that
    // start straight in a scene for a check leave them off, so those find the scene ready to use.
    static inline bool firstRunGuides = false;
    // The game writes a save's files off the frame thread; tools and tests leave it off and find
    // the files written when the save returns.
    static inline bool savesWriteInBackground = false;
};

}  // namespace regolith
