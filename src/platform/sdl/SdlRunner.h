#pragma once

#include <functional>
#include <string>
#include <vector>

namespace regolith {

class SceneManager;
struct InputState;

// Runs a SceneManager in an SDL window with an OpenGL renderer, SDL input and an SDL audio device.
class SdlRunner {
public:
    // A pointer event fed through SDL's own event queue at the start of a frame, so a scripted run
    // takes the same road as a player's mouse or finger. Window points, from the top-left corner.
    struct PointerEvent {
        enum class Kind { down, up, move };
        long frame = 0;
        bool touch = false;  // a finger, else the left mouse button
        Kind kind = Kind::down;
        int x = 0;
        int y = 0;
    };

    struct Options {
        std::string title = "Regolith";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        // Frames to run before stopping; 0 runs until the window closes or the game quits.
        long frames = 0;
        // Where the last frame is saved as PNG (with frames > 0).
        std::string screenshot;
        // Called before every frame's Tick with the frame number and the input read for it, which
        // it may add to (scripted runs drive the game through the same input a player gives).
        std::function<void(SceneManager&, long frame, InputState&)> beforeFrame;
        // Pushed as SDL events in the frame each names.
        std::vector<PointerEvent> pointerScript;
    };

    // Touch-first devices (phones, tablets) as SDL reports the system; false on desktops.
    static bool IsMobilePlatform();

    // 0 on success; 1 when the window, context or screenshot fails (reason on stderr).
    static int Run(SceneManager& scenes, const Options& options);
};

}  // namespace regolith
