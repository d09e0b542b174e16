/*
 * Sends log messages to stderr and to subscribers, and captures readable stack traces. The Log
 * functions turn the call site into a text with Where and pass it to Write, which filters debug
 * lines, echoes, and then calls the subscribers one by one. Settings and subscribers live in one
 * shared LogState. A LogSubscription holds only an id and removes its entry through
 * Debug::Unsubscribe; ids start at 1, which leaves 0 to mean no subscription.
 */
#include "platform/Debug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace regolith {

namespace {

struct Subscriber {
    std::uint64_t id;
    LogCallback callback;
};

struct LogState {
    std::vector<Subscriber> subscribers;
    std::uint64_t nextId = 1;
    bool echo = true;
    bool debugLines = false;
    bool dispatching = false;
};

// A function-local static is built on first use, so logging already works from the initialisers of
// other static objects.
LogState& State() {
    static LogState state;
    return state;
}

std::string Where(const SourceLocation& where) {
    std::string file = where.file;
    // Keep the path from the source root on: "platform/Scene.cpp".
    const std::size_t src = file.rfind("/src/");
    // The last "/src/" counts, and 5 is its length: "/work/src/platform/Scene.cpp" becomes
    // "platform/Scene.cpp". A path without it stays whole.
    if (src != std::string::npos) {
        file = file.substr(src + 5);
    }
    return std::string(where.function) + " (at " + file + ":" + std::to_string(where.line) + ")";
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
        case LogType::Debug:
            return "Debug";
    }
    return "Log";
}

// Ends the subscription held so far, then takes over the other's id and zeroes it there, so that
// one object alone unsubscribes it. Without the self check, assigning an object to itself would
// end its own subscription.
LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void LogSubscription::Unsubscribe() {
    if (id_ != 0) {
        Debug::Unsubscribe(id_);
        id_ = 0;
    }
}

void Debug::Write(LogType type, std::string_view text, std::string stack) {
    LogState& s = State();
    if (type == LogType::Debug && !s.debugLines) {
        return;
    }
    const std::string message(text);
    // A message written by a subscriber during dispatch is printed even with echo off, because the
    // return below keeps it from the subscribers, where it could recurse without end.
    if (s.echo || s.dispatching) {
        std::fprintf(stderr, "[%s] %s\n  %s\n", LogTypeName(type), message.c_str(), stack.c_str());
    }
    if (s.dispatching) {
        return;
    }
    s.dispatching = true;
    // Subscribers may unsubscribe (or subscribe) while being told.
    const std::vector<Subscriber> snapshot = s.subscribers;
    for (const Subscriber& sub : snapshot) {
        // The live list is asked again before each call, so a subscriber removed by an earlier
        // callback is not called any more. One added during the dispatch is not in the snapshot
        // and first hears the next message.
        const bool stillThere = std::any_of(s.subscribers.begin(), s.subscribers.end(),
                                            [&](const Subscriber& x) { return x.id == sub.id; });
        if (stillThere && sub.callback) {
            // An exception leaving this loop would skip the reset of `dispatching`, and later
            // messages would no longer reach any subscriber.
            try {
                sub.callback(message, stack, type);
            } catch (...) {
                std::fprintf(stderr, "[Error] a log subscriber threw; message dropped for it\n");
            }
        }
    }
    s.dispatching = false;
}

void Debug::LogDebug(std::string_view text, SourceLocation where) {
    // Write makes the same test; making it here first saves building the location text for a line
    // that is not shown.
    if (State().debugLines) {
        Write(LogType::Debug, text, Where(where));
    }
}

void Debug::Log(std::string_view text, SourceLocation where) {
    Write(LogType::Log, text, Where(where));
}

void Debug::LogWarning(std::string_view text, SourceLocation where) {
    Write(LogType::Warning, text, Where(where));
}

void Debug::LogError(std::string_view text, SourceLocation where) {
    Write(LogType::Error, text, Where(where));
}

void Debug::LogAssertion(std::string_view text, SourceLocation where) {
    Write(LogType::Assert, text, Where(where));
}

void Debug::LogException(std::string_view text, SourceLocation where) {
    Write(LogType::Exception, text, Where(where));
}

void Debug::LogException(const std::exception& error, SourceLocation where) {
    Write(LogType::Exception, error.what(), Where(where));
}

LogSubscription Debug::Subscribe(LogCallback callback) {
    LogState& s = State();
    const std::uint64_t id = s.nextId++;
    s.subscribers.push_back({id, std::move(callback)});
    return LogSubscription(id);
}

void Debug::Unsubscribe(std::uint64_t id) {
    std::erase_if(State().subscribers, [id](const Subscriber& x) { return x.id == id; });
}

void Debug::SetDebugLinesShown(bool shown) {
    State().debugLines = shown;
}

bool Debug::debugLinesShown() {
    return State().debugLines;
}

void Debug::SetConsoleEcho(bool on) {
    State().echo = on;
}

bool Debug::consoleEcho() {
    return State().echo;
}

std::string Debug::CaptureStackTrace(int skip) {
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    const int n = backtrace(frames, kMaxFrames);
    // backtrace_symbols returns a single allocated block holding both the pointers and their
    // strings, so one free releases it and the strings must not be freed one by one.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, n), &std::free);
    if (symbols == nullptr) {
        return {};
    }
    std::string out;
    // Frame 0 is this function itself, so a skip of 0 starts at its caller and a skip of 2 starts
    // at frame 3.
    for (int i = 1 + skip; i < n; ++i) {
        // "binary(mangled+offset) [address]": show the demangled name where there is one.
        std::string line = symbols.get()[i];
        const auto open = line.find('(');
        const auto plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            // For "app(_Z3foov+0x1a)", open is 3 and plus is 11, so the 7 characters from 4 on are
            // "_Z3foov" and the line becomes "app(foo()+0x1a)". A frame without a name,
            // "app(+0x1a)", fails the test above and stays as it is.
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> plain(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            // A name that does not demangle, such as a plain C function's, leaves the line
            // unchanged.
            if (status == 0 && plain != nullptr) {
                line = line.substr(0, open + 1) + plain.get() + line.substr(plus);
            }
        }
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace regolith
