#include "presentation/LogHandler.h"

#include <cstdio>
#include <memory>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/SystemInfo.h"
#include "platform/Time.h"

namespace regolith {

namespace {

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof(buf), "%02d", v);
    return buf;
}

bool IsReportKind(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

}  // namespace

LogHandler::LogHandler() {
    std::string error;
    Files::CreateOwnDirectory(Application::persistentDataPath() + folder_base, error);
    subscription_ = Debug::Subscribe([this](const std::string& text, const std::string& where, LogType type) {
        HandleLog(text, where, type);
    });
}

LogHandler& LogHandler::Ensure() {
    static const std::unique_ptr<LogHandler> handler = std::make_unique<LogHandler>();
    return *handler;
}

std::string LogHandler::DeviceDescription() {
    std::string d;
    d += "Game Version: " + Application::version();
    d += "\noperatingSystemFamily: " + SystemInfo::operatingSystemFamily();
    d += "\ndeviceModel: " + SystemInfo::deviceModel();
    d += "\ndeviceName: " + SystemInfo::deviceName();
    d += "\ndeviceType: " + SystemInfo::deviceType();
    d += "\nsystemMemorySize: " + std::to_string(SystemInfo::systemMemorySize());
    // The id alone says little on desktops; the renderer's name goes with it.
    d += "\ngraphicsDeviceID: " + std::to_string(SystemInfo::graphicsDeviceID()) + " (" +
         SystemInfo::graphicsDeviceName() + ")";
    d += "\nprocessMemoryInUse: " + std::to_string(SystemInfo::processMemoryInUse() / 1000000) + " mb";
    d += "\ngraphicsMemorySize: " + std::to_string(SystemInfo::graphicsMemorySize());
    d += "\nmaxTextureSize: " + std::to_string(SystemInfo::maxTextureSize());
    d += "\noperatingSystem: " + SystemInfo::operatingSystem();
    d += "\nprocessorType: " + SystemInfo::processorType();
    d += "\n-----------\n\n";
    return d;
}

std::string LogHandler::ReportFilePath(double localSeconds) {
    const DateTime t = DateTime::FromSeconds(localSeconds);
    // The date, then the time of that day's midnight: one file a day, with nothing in the name
    // that a file system could read as a separator.
    const std::string stamp =
        std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + "_00_00";
    return Application::persistentDataPath() + folder_base + dataName + "_" + stamp + ".log";
}

void LogHandler::HandleLog(const std::string& text, const std::string& stackTrace, LogType type) {
    if (errorNum > kMaxReports) {
        return;
    }
    if (!IsReportKind(type)) {
        AppendTrace(text, stackTrace);
        return;
    }
    if (errorNum == 0) {
        log.insert(0, DeviceDescription());
        reportedLength_ = 0;
    }
    output = text;
    stack = stackTrace;
    const std::string walk = Debug::CaptureStackTrace(1);
    if (!walk.empty()) {
        stack += "\n" + walk;
    }
    log += "error #" + std::to_string(errorNum) + "\n";
    log += "- log:\n" + output + "\n-stack:\n" + stack + "\n";
    WriteReport();
    errorNum++;
}

void LogHandler::AppendTrace(const std::string& text, const std::string& stackTrace) {
    log += "- trace:\n" + text + "\n-trace-stack:\n" + stackTrace + "\n";
    const std::size_t pending = log.size() - reportedLength_;
    if (pending > kMaxPendingTrace) {
        // Keep the newest lines; a report shows what led up to it.
        static constexpr const char* kDropped = "- trace:\n(earlier lines dropped)\n";
        const std::size_t cut = pending - kMaxPendingTrace;
        std::size_t from = log.find("- trace:\n", reportedLength_ + cut);
        if (from == std::string::npos) {
            from = log.size();
        }
        log.replace(reportedLength_, from - reportedLength_, kDropped);
    }
}

void LogHandler::WriteReport() {
    const std::string path = ReportFilePath(Time::Now());
    if (path != reportPath_) {
        // This run's first report of the day: what earlier runs wrote stays in front of it.
        reportPath_ = path;
        earlier_.clear();
        std::string error;
        if (Files::ReadAllText(path, earlier_, error, kMaxEarlierReports) && !earlier_.empty() &&
            earlier_.back() != '\n') {
            earlier_ += '\n';
        }
    }
    std::string error;
    Files::CreateOwnDirectory(Application::persistentDataPath() + folder_base, error);
    // A write that fails is not logged again: that would be one more report to write.
    Files::WriteAllText(path, earlier_ + log, error);
    reportedLength_ = log.size();
}

}  // namespace regolith
