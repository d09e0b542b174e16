#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace regolith {

// Debug is the developers' level: lines that help while working on the game and mean nothing in a
// player's report.
enum class LogType { Error, Assert, Warning, Log, Exception, Debug };

const char* LogTypeName(LogType type);

// Where a message was logged: the caller's file, line and function. (Built on compiler
// builtins so that it also works where std::source_location is missing, as with clang 14.)
struct SourceLocation {
    constexpr SourceLocation(const char* fileName = __builtin_FILE(), int lineNumber = __builtin_LINE(),
                             const char* functionName = __builtin_FUNCTION())
        : file(fileName), line(lineNumber), function(functionName) {}
    const char* file;
    int line;
    const char* function;
};

using LogCallback = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

// Keeps a log subscriber registered for as long as it lives.
class LogSubscription {
public:
    LogSubscription() = default;
    LogSubscription(LogSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription() { Unsubscribe(); }

    void Unsubscribe();
    bool active() const { return id_ != 0; }

private:
    friend class Debug;
    explicit LogSubscription(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// The log. Every message goes to each subscriber with a short text of where it came from, and to
// standard error unless that echo is switched off. Debug lines go nowhere unless asked for.
class Debug {
public:
    static void LogDebug(std::string_view text, SourceLocation where = {});
    static void Log(std::string_view text, SourceLocation where = {});
    static void LogWarning(std::string_view text, SourceLocation where = {});
    static void LogError(std::string_view text, SourceLocation where = {});
    static void LogAssertion(std::string_view text, SourceLocation where = {});
    static void LogException(std::string_view text, SourceLocation where = {});
    static void LogException(const std::exception& error, SourceLocation where = {});
    static void Write(LogType type, std::string_view text, std::string stack);

    // The callback receives every message until the subscription ends. A message logged from
    // inside a subscriber reaches standard error only, so subscribers cannot loop.
    [[nodiscard]] static LogSubscription Subscribe(LogCallback callback);
    static void SetConsoleEcho(bool on);
    // Whether debug lines reach standard error and the subscribers (the error report among them).
    static void SetDebugLinesShown(bool shown);
    static bool debugLinesShown();
    // The calling thread's stack, one frame a line, innermost first, skipping this call and
    // `skip` more; empty where the platform cannot walk the stack.
    static std::string CaptureStackTrace(int skip = 0);
    static bool consoleEcho();

private:
    friend class LogSubscription;
    static void Unsubscribe(std::uint64_t id);
};

}  // namespace regolith
