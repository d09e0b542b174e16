#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/SystemLanguage.h"

namespace regolith {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// Facts and settings of the running program.
class Application {
public:
    // Folder of persisted files: the override (--data-dir) if set, else $XDG_DATA_HOME/regolith,
    // else $HOME/.local/share/regolith. Created (with parents) with mode 0700 on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::optional<std::string> path);

    // Folder of packaged data (locales, maps, shaders). The override if set, else the first of
    //   <executable dir>/assets              (a program run from a folder holding its data)
    //   <executable dir>/../share/regolith/assets   (an installed program)
    //   $REGOLITH_SOURCE_DIR/assets, then the source tree this library was built from
    //                                        (programs and tests run from a build tree)
    // that exists. Empty when none does.
    static std::string dataPath();
    static void SetDataPath(std::optional<std::string> path);

    static std::string version();
    static char directorySeparator() { return '/'; }

    // From LC_ALL, then LC_MESSAGES, then LANG (the first one set and non-empty), unless
    // overridden.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);

    static bool isFocused();
    // Engine side; SceneManager::SetApplicationFocus also tells the scene.
    static void SetFocused(bool focused);

    // Screen sleep: SleepTimeout::NeverSleep keeps the display awake (the backend applies it).
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // Opens a web address in the system browser through the backend's opener. Without one
    // (headless) nothing opens and false is returned.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Asks the backend's loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // The window's close button: true when the program may end now. A handler (the running game)
    // may answer false and ask the player first, quitting later itself; without one it may.
    static bool MayClose();
    static void SetCloseHandler(std::function<bool()> handler);
};

}  // namespace regolith
