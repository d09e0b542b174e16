/*
 * Describes the machine and the process. Host facts are read when asked for, from system calls and
 * from files under /proc and /sys, and a failed query gives a fallback value instead of an error.
 * Graphics facts come from a process-wide record, which holds headless defaults until
 * SetGraphicsDevice replaces them.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace regolith {

namespace {

struct GraphicsFacts {
    std::string name = "none (headless, no graphics device)";
    int memory = 0;
    int maxTexture = 0;
    int deviceId = 0;
};

GraphicsFacts& Graphics() {
    static GraphicsFacts facts;
    return facts;
}

// A file that cannot be opened gives an empty string, which deviceModel takes as no answer.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) {
        return "Linux";
    }
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string SystemInfo::deviceModel() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) {
        return product;
    }
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
}

std::string SystemInfo::deviceName() {
    // Zero-filled and passed one byte short, so the name stays terminated even when it is cut to
    // fit.
    char host[256] = {};
    return gethostname(host, sizeof(host) - 1) == 0 ? std::string(host) : std::string("unknown");
}

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying, because the byte count can exceed a 32-bit long: 1048576 pages
    // of 4096 bytes are 4294967296 bytes, returned as 4096 megabytes.
    return int((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

std::string SystemInfo::graphicsDeviceName() {
    return Graphics().name;
}

int SystemInfo::graphicsMemorySize() {
    return Graphics().memory;
}

int SystemInfo::graphicsDeviceID() {
    return Graphics().deviceId;
}

int SystemInfo::maxTextureSize() {
    return Graphics().maxTexture;
}

void SystemInfo::SetGraphicsDevice(std::string name, int memoryMegabytes, int maxTextureSide, int deviceId) {
    Graphics().name = std::move(name);
    Graphics().memory = memoryMegabytes;
    Graphics().maxTexture = maxTextureSide;
    Graphics().deviceId = deviceId;
}

std::string SystemInfo::operatingSystemFamily() {
#if defined(__linux__)
    // The family is fixed when the code is compiled, unlike operatingSystem, which asks the
    // running kernel.
    return "Linux";
#elif defined(__APPLE__)
    return "MacOSX";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Other";
#endif
}

std::string SystemInfo::deviceType() {
#if defined(__ANDROID__)
    return "Handheld";
#else
    return "Desktop";
#endif
}

std::string SystemInfo::processorType() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    std::string model;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                model = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            // The file repeats this entry for each logical processor, so the first is enough.
            break;
        }
    }
    // Some architectures have no such entry; the machine's hardware name then stands in.
    if (model.empty()) {
        utsname u{};
        model = uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
    }
    return model + " (" + std::to_string(processorCount()) + " cores)";
}

long long SystemInfo::processMemoryInUse() {
    // statm: total and resident size in pages.
    std::ifstream in("/proc/self/statm");
    long long total = 0;
    long long resident = 0;
    if (!(in >> total >> resident)) {
        return 0;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Converts pages to bytes: 2560 resident pages of 4096 bytes give 10485760.
    return pageSize > 0 ? resident * pageSize : 0;
}

int SystemInfo::processorCount() {
    const unsigned n = std::thread::hardware_concurrency();
    // The standard library returns 0 when it cannot tell, so callers get at least 1.
    return n == 0 ? 1 : int(n);
}

}  // namespace regolith
