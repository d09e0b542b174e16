/*
 * Builds literal byte strings to compare with stored records, and gathers the log lines a test
 * causes. B keeps only the low eight bits of each int, so 0xFF and -1 give the same byte.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Debug.h"

namespace regolith::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Collects the log lines written while it lives, with the console echo off.
class LogCapture {
public:
    LogCapture() : m_Echo(Debug::consoleEcho()) {
        Debug::SetConsoleEcho(false);
        m_Subscription = Debug::Subscribe(
            [this](const std::string& text, const std::string&, LogType) { lines.push_back(text); });
    }
    ~LogCapture() { Debug::SetConsoleEcho(m_Echo); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    bool m_Echo;
    // Declared after lines, so it is destroyed first, while the vector its callback appends to
    // through this still exists.
    LogSubscription m_Subscription;
};

}  // namespace regolith::testing
