#pragma once

#include <cstddef>
#include <string>

#include "platform/Debug.h"

namespace regolith {

// Collects the log and writes an error report into the data folder whenever an error, assertion
// or exception is logged; the first report of the run is headed by a description of the device.
// All reports of a day go to one file. One handler serves the whole process, so a second scene
// does not start the day's file over.
class LogHandler {
public:
    static constexpr const char* folder_base = "/logs";
    static constexpr const char* dataName = "/error";
    // Beyond this many reports a run writes no more.
    static constexpr int kMaxReports = 100;
    // Warnings and plain lines kept between two reports; older ones are dropped first.
    static constexpr std::size_t kMaxPendingTrace = 64 * 1024;
    // What is kept of a day's file written by earlier runs.
    static constexpr std::size_t kMaxEarlierReports = 4 * 1024 * 1024;

    // The text collected in this run.
    std::string log;
    // Reports written in this run.
    int errorNum = 0;
    std::string output;
    std::string stack;

    // Subscribes to the log and makes the report folder.
    LogHandler();
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;

    // The process's handler, made on the first call (every scene's hub asks for it).
    static LogHandler& Ensure();

    void HandleLog(const std::string& text, const std::string& stackTrace, LogType type);

    // "Game Version: ..." and the device lines, ending with the separator line.
    static std::string DeviceDescription();
    // The day's report file for a local time (seconds since 1970, as Time::Now).
    static std::string ReportFilePath(double localSeconds);

private:
    void AppendTrace(const std::string& text, const std::string& stackTrace);
    void WriteReport();

    LogSubscription subscription_;
    // Length of `log` that has reached the file; the rest is pending trace.
    std::size_t reportedLength_ = 0;
    // The day's file as earlier runs left it, read at this run's first report.
    std::string earlier_;
    std::string reportPath_;
};

}  // namespace regolith
