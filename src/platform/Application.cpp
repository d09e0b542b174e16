/*
 * Keeps the process-wide settings behind Application in one shared state object and works out
 * paths and language from the environment and the file system when asked. A stored override wins
 * over the derived value, and storing an empty optional brings the derived value back. Paths are
 * computed anew at each call; only the data folder last created is remembered, which decides when
 * the creation and clean-up step runs again.
 */
#include "platform/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/Debug.h"
#include "platform/Files.h"

#ifndef REGOLITH_VERSION
#define REGOLITH_VERSION "0.0.0"
#endif
#ifndef REGOLITH_SOURCE_ASSETS
#define REGOLITH_SOURCE_ASSETS ""
#endif

namespace regolith {

namespace {

struct AppState {
    std::optional<std::string> dataDirOverride;
    std::optional<std::string> assetsOverride;
    std::optional<SystemLanguage> languageOverride;
    bool focused = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::function<bool(const std::string&)> urlOpener;
    bool quit = false;
    std::function<bool()> closeHandler;
    std::string ensuredDataPath;
};

// Built on the first call, so code that runs during static initialisation elsewhere already finds
// a complete state.
AppState& State() {
    static AppState state;
    return state;
}

// A variable that is set but empty counts as unset, so an empty XDG_DATA_HOME falls through to
// HOME.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : nullptr;
}

std::string ExecutableDir() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) {
        return {};
    }
    // readlink adds no terminating null, so the text is built from the returned length. For
    // /opt/regolith/bin/game the function answers /opt/regolith/bin.
    std::string path(buffer, std::size_t(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

std::string DefaultDataPath() {
    if (const char* xdg = Env("XDG_DATA_HOME")) {
        return Files::Combine(xdg, "regolith");
    }
    if (const char* home = Env("HOME")) {
        return Files::Combine(Files::Combine(home, ".local/share"), "regolith");
    }
    // No home at all (a bare service account): stay beside the working directory.
    return "regolith-data";
}

}  // namespace

std::string Application::persistentDataPath() {
    AppState& s = State();
    std::string path = s.dataDirOverride ? *s.dataDirOverride : DefaultDataPath();
    // Without trailing slashes, "/tmp/data/" and "/tmp/data" compare equal to the remembered
    // folder; the size check keeps a bare "/" intact.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    // The folder is looked up on each call, so one deleted while the program runs is made again.
    // After a failure the path is still returned and is not remembered, so the next call tries,
    // and logs, once more.
    if (s.ensuredDataPath != path || !Files::DirectoryExists(path)) {
        std::string error;
        if (Files::CreateDirectory(path, error, 0700)) {
            s.ensuredDataPath = path;
            // Writes cut short by a crash or a kill leave their temporary files behind.
            for (const std::string& name : Files::RemoveStaleTemporaryFiles(path)) {
                Debug::Log("Removed " + Files::Combine(path, name) + ", left by an interrupted write");
            }
        } else {
            Debug::LogError("cannot create the data folder " + path + ": " + error);
        }
    }
    return path;
}

void Application::SetPersistentDataPath(std::optional<std::string> path) {
    State().dataDirOverride = std::move(path);
    // Forgetting the ensured folder makes the next persistentDataPath call repeat the creation and
    // the removal of stale files, even when the path is the same as before.
    State().ensuredDataPath.clear();
}

std::string Application::dataPath() {
    AppState& s = State();
    if (s.assetsOverride) {
        return *s.assetsOverride;
    }
    // Order is priority: the first candidate that exists is returned, so data beside the
    // executable wins over an installed copy, and both win over a source tree.
    std::vector<std::string> candidates;
    const std::string exe = ExecutableDir();
    if (!exe.empty()) {
        candidates.push_back(exe + "/assets");
        candidates.push_back(exe + "/../share/regolith/assets");
    }
    if (const char* source = Env("REGOLITH_SOURCE_DIR")) {
        candidates.push_back(Files::Combine(source, "assets"));
    }
    if (*REGOLITH_SOURCE_ASSETS != '\0') {
        candidates.push_back(REGOLITH_SOURCE_ASSETS);
    }
    for (const std::string& c : candidates) {
        if (Files::DirectoryExists(c)) {
            return c;
        }
    }
    return {};
}

void Application::SetDataPath(std::optional<std::string> path) {
    State().assetsOverride = std::move(path);
}

std::string Application::version() {
    return REGOLITH_VERSION;
}

SystemLanguage Application::systemLanguage() {
    if (State().languageOverride) {
        return *State().languageOverride;
    }
    // The first non-empty variable decides alone, whatever LanguageFromLocale makes of it. With
    // LC_ALL=C and LANG=de_DE.UTF-8, "C" is what gets converted and LANG is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = Env(name)) {
            return LanguageFromLocale(v);
        }
    }
    return SystemLanguage::Unknown;
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) {
    State().languageOverride = language;
}

bool Application::isFocused() {
    return State().focused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}

int Application::sleepTimeout() {
    return State().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
    State().sleepTimeout = value;
}

bool Application::OpenURL(const std::string& url) {
    const auto& opener = State().urlOpener;
    if (!opener) {
        Debug::LogWarning("no browser to open " + url);
        return false;
    }
    return opener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

void Application::Quit() {
    // Only raises a flag, which stays up until ClearQuit; whoever runs the loop has to poll
    // quitRequested.
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuit() {
    State().quit = false;
}

bool Application::MayClose() {
    // A copy: the handler may replace itself (a scene change).
    const std::function<bool()> handler = State().closeHandler;
    return !handler || handler();
}

void Application::SetCloseHandler(std::function<bool()> handler) {
    State().closeHandler = std::move(handler);
}

}  // namespace regolith
