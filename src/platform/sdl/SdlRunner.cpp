/*
 * Opens the window, OpenGL context, font and sound, then drives the scenes frame by frame until
 * the frame count is reached or a quit is accepted. Each frame reads the sizes and time, gathers
 * events into an input state, ticks the scenes, draws the active one and swaps buffers. Input has
 * to be set before the tick, and the picture is drawn after it, so a frame shows the result of its
 * own input. Scripted runs use the same loop with a fixed step and can save their last frame.
 */
#include "platform/sdl/SdlRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/Application.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"

namespace regolith {

namespace {

// Owns the window and context, so every early return from Run cleans up. The context goes before
// its window and SDL_Quit comes last; members that were never created are skipped.
struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SdlSession() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
};

// Attributes only affect contexts made after them, so they are set here on each try. A second call
// for OpenGL ES overwrites the profile and version left by the failed desktop attempt.
bool MakeContext(SdlSession& s, bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    s.context = SDL_GL_CreateContext(s.window);
    return s.context != nullptr;
}

// Finger events carry fractions of the window and mouse events carry window points, so only
// touches are divided by the size: x 640 in a 1280 point window becomes 0.5.
void PushPointerEvent(SDL_Window* window, const SdlRunner::PointerEvent& p) {
    using Kind = SdlRunner::PointerEvent::Kind;
    SDL_Event e{};
    if (p.touch) {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        e.type = p.kind == Kind::down ? SDL_FINGERDOWN : p.kind == Kind::up ? SDL_FINGERUP : SDL_FINGERMOTION;
        // The fixed ids make a scripted down, move and up belong to one finger, which is how
        // SdlInput joins them; a script can therefore hold one finger down at a time.
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = float(p.x) / float(std::max(1, w));
        e.tfinger.y = float(p.y) / float(std::max(1, h));
        e.tfinger.pressure = p.kind == Kind::up ? 0.0f : 1.0f;
    } else if (p.kind == Kind::move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = p.x;
        e.motion.y = p.y;
    } else {
        e.type = p.kind == Kind::down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = p.kind == Kind::down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
    }
    if (SDL_PushEvent(&e) < 0) {
        Debug::LogWarning(std::string("A scripted pointer event was not queued: ") + SDL_GetError());
    }
}

}  // namespace

bool SdlRunner::IsMobilePlatform() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

int SdlRunner::Run(SceneManager& scenes, const Options& options) {
    // Stops SDL from making mouse events out of touches, which would report each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "regolith: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    // Created only once SDL_Init has succeeded, and before the renderer and audio. Locals are
    // destroyed in reverse order, so the renderer can free its GPU copies while the context still
    // exists and the audio device closes before SDL_Quit.
    SdlSession session;
    // These must be set before the window is created, since SDL picks the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    session.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (session.window == nullptr) {
        std::fprintf(stderr, "regolith: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    bool gles = false;
    if (!MakeContext(session, false)) {
        gles = true;
        if (!MakeContext(session, true)) {
            std::fprintf(stderr, "regolith: no OpenGL 3.3 or OpenGL ES 3.0 context: %s\n", SDL_GetError());
            return 1;
        }
    }
    // Vsync paces an interactive game; a screenshot run goes as fast as it can.
    SDL_GL_SetSwapInterval(options.frames > 0 ? 0 : 1);

    GlRenderer renderer;
    std::string error;
    if (!renderer.Init(gles, error)) {
        std::fprintf(stderr, "regolith: %s\n", error.c_str());
        return 1;
    }
    FontAtlas font;
    // A missing font or sound device only brings a warning; the window, context and shaders are
    // what the run can't do without.
    if (!font.Load(FontAtlas::kDefaultFontPath)) {
        Debug::LogWarning("No interface font: " + font.error());
    }
    DrawList list;
    list.SetFont(&font);
    SdlAudio audio;
    // Audio is started apart from video so that its failure doesn't end the run. Open is skipped
    // if the subsystem fails, and the SdlAudio without a device then ignores Render.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !audio.Open()) {
        Debug::LogWarning(std::string("No sound device: ") + SDL_GetError());
    }
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    SdlInput input;
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    if (Application::sleepTimeout() == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    }

    const Scene* lastScene = nullptr;
    Uint64 last = SDL_GetPerformanceCounter();
    int exitCode = 0;
    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        // Both sizes are read anew each frame, so a resize or a move to a display of another
        // density reaches Screen and the input scales.
        SDL_GL_GetDrawableSize(session.window, &pw, &ph);
        SDL_GetWindowSize(session.window, &ww, &wh);
        const float ddpi = [&] {
            float d = 96.0f;
            return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(session.window), &d, nullptr, nullptr) == 0
                       ? d
                       : 96.0f;
        }();
        Screen::Set(pw, ph, ddpi);
        input.SetSizes(pw, ph, ww, wh);

        const Uint64 now = SDL_GetPerformanceCounter();
        // A fixed step for scripted runs makes them replay; a live game uses the real time, capped.
        float dt = options.frames > 0 ? 1.0f / 60.0f
                                      : float(double(now - last) / double(SDL_GetPerformanceFrequency()));
        // After a 2 second stall the game advances by 0.1 s, not by one huge step.
        dt = std::min(dt, 0.1f);
        last = now;

        input.BeginFrame(dt);
        // Pushed before the poll below, so an event is handled in the very frame it names.
        for (const PointerEvent& p : options.pointerScript) {
            if (p.frame == frame) {
                PushPointerEvent(session.window, p);
            }
        }
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                // Closing the window is only a request: if MayClose refuses, the loop carries on.
                quit = quit || Application::MayClose();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                scenes.SetApplicationFocus(true);
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                scenes.SetApplicationFocus(false);
            } else {
                input.Handle(e);
            }
        }
        // Checked before the tick, so a quit the game asks for during Tick takes effect in the
        // next pass. If that happens in the last scripted frame, the frame is still drawn and its
        // screenshot saved.
        if (quit || Application::quitRequested()) {
            if (options.frames > 0 && !options.screenshot.empty()) {
                // The picture asked for was never taken: that is a failed run, not a finished one.
                std::fprintf(stderr, "regolith: stopped after %ld of %ld frames (%s); no screenshot\n", frame,
                             options.frames, quit ? "window closed" : "the game quit");
                exitCode = 1;
            }
            break;
        }
        // A copy, so whatever beforeFrame adds lasts for this frame only and doesn't leak into the
        // state SdlInput carries forward.
        InputState frameInput = input.state();
        if (options.beforeFrame) {
            options.beforeFrame(scenes, frame, frameInput);
        }
        Input::SetState(frameInput);
        // Repeated every frame because listeners can appear with a new scene; one that already has
        // a backend keeps it.
        if (Scene* scene = scenes.activeScene()) {
            for (AudioListener* listener : scene->FindObjectsOfType<AudioListener>()) {
                if (listener->backend == nullptr) {
                    listener->backend = &audio;
                }
            }
        }
        scenes.Tick(dt);

        // Fetched again because Tick may have switched scenes; the pointer from before it could be
        // stale.
        Scene* scene = scenes.activeScene();
        if (scene != lastScene) {
            // Textures and meshes of the old scene are gone; their GPU copies must go too.
            renderer.Forget();
            lastScene = scene;
        }
        const Camera* camera = Camera::main();
        if (scene != nullptr && camera != nullptr) {
            list.Build(*scene, *camera, pw, ph);
            renderer.Draw(list, pw, ph);
        } else {
            // With no scene or no main camera the frame is cleared to black, otherwise the swap
            // would show whatever the buffer held.
            glViewport(0, 0, pw, ph);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        // Frames count from 0, so a run of 10 takes its picture in frame 9.
        const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            // Read before the swap, since the back buffer's contents are undefined afterwards. The
            // rows already run from the top as PNG wants, each pw * 4 bytes long.
            const auto pixels = renderer.ReadPixels(pw, ph);
            if (!stbi_write_png(options.screenshot.c_str(), pw, ph, 4, pixels.data(), pw * 4)) {
                std::fprintf(stderr, "regolith: cannot write %s\n", options.screenshot.c_str());
                exitCode = 1;
            }
        }
        SDL_GL_SwapWindow(session.window);
    }
    // The opener calls into SDL, which shuts down when session is destroyed on return, so it is
    // removed first.
    Application::SetUrlOpener(nullptr);
    return exitCode;
}

}  // namespace regolith
