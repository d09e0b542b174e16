#pragma once

#include <string>

namespace regolith {

// Device facts for reports and settings.
class SystemInfo {
public:
    // e.g. "Linux 6.1.0-18-amd64 x86_64".
    static std::string operatingSystem();
    // "Linux", "MacOSX", "Windows" or "Other".
    static std::string operatingSystemFamily();
    // "Desktop" or "Handheld".
    static std::string deviceType();
    // The processor's model name, with its core count.
    static std::string processorType();
    // Resident memory of this process in bytes; 0 where the system does not tell.
    static long long processMemoryInUse();
    // Board or product name when the system reports one, else the machine architecture.
    static std::string deviceModel();
    static std::string deviceName();
    // Physical memory in megabytes.
    static int systemMemorySize();
    // Set by the backend that owns the GPU; without one (headless) it says so.
    static std::string graphicsDeviceName();
    // Video memory in megabytes; 0 where the driver does not tell.
    static int graphicsMemorySize();
    // The driver's numeric device id; 0 when unknown.
    static int graphicsDeviceID();
    // Largest texture side the GPU takes; 0 without one.
    static int maxTextureSize();
    static void SetGraphicsDevice(std::string name, int memoryMegabytes, int maxTextureSide = 0,
                                  int deviceId = 0);
    static int processorCount();
};

}  // namespace regolith
