#pragma once

#include <functional>
#include <string>

namespace regolith {

class SceneManager;
struct InputState;

// Runs a SceneManager in an SDL window with an OpenGL renderer, SDL input and an SDL audio device.
class SdlRunner {
public:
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
    };

    // Touch-first devices (phones, tablets) as SDL reports the system; false on desktops.
    static bool IsMobilePlatform();

    // 0 on success; 1 when the window, context or screenshot fails (reason on stderr).
    static int Run(SceneManager& scenes, const Options& options);
};

}  // namespace regolith
