#pragma once

#include <string>

namespace regolith {

// Device facts for reports and settings.
class SystemInfo {
public:
    // e.g. "Linux 6.1.0-18-amd64 x86_64".
    static std::string operatingSystem();
    // Board or product name when the system reports one, else the machine architecture.
    static std::string deviceModel();
    static std::string deviceName();
    // Physical memory in megabytes.
    static int systemMemorySize();
    // Set by the backend that owns the GPU; the headless backend has none.
    static std::string graphicsDeviceName();
    static int graphicsMemorySize();
    static void SetGraphicsDevice(std::string name, int memoryMegabytes);
    static int processorCount();
};

}  // namespace regolith
