#pragma once

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace regolith::testing {

// Whether an X server can be started here at all (tests skip when not).
inline bool HaveDisplayServer() {
    return std::system(
               "command -v xvfb-run >/dev/null 2>&1 && "
               "timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' true >/dev/null 2>&1") == 0;
}

// Runs a shell command in a fresh virtual display with Mesa's software OpenGL, so no graphics card
// is needed; output goes to the log. Leak checks are off in the child: the X, D-Bus and GL libraries
// keep allocations past exit. Returns the exit status.
inline int RunInVirtualDisplay(const std::string& command, const std::string& logPath) {
    int status = 0;
    // Servers started at the same moment by other programs can clash over a display number; a
    // random first number makes that rare, and a run that lost its server is tried again.
    std::random_device entropy;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string line =
            "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 "
            "SDL_AUDIODRIVER=dummy timeout 240 xvfb-run -a -n " +
            std::to_string(100 + entropy() % 3000) + " -s '-screen 0 1280x1024x24' " + command + " > '" +
            logPath + "' 2>&1";
        status = std::system(line.c_str());
        std::ifstream log(logPath);
        std::stringstream text;
        text << log.rdbuf();
        const bool lostServer = text.str().find("Xvfb failed to start") != std::string::npos ||
                                text.str().find("window closed") != std::string::npos;
        if (status == 0 || !lostServer) {
            break;
        }
    }
    return status;
}

}  // namespace regolith::testing
