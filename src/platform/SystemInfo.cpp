#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace regolith {

namespace {

struct GraphicsFacts {
    std::string name = "none";
    int memory = 0;
};

GraphicsFacts& Graphics() {
    static GraphicsFacts facts;
    return facts;
}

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
    char host[256] = {};
    return gethostname(host, sizeof(host) - 1) == 0 ? std::string(host) : std::string("unknown");
}

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return int((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

std::string SystemInfo::graphicsDeviceName() {
    return Graphics().name;
}

int SystemInfo::graphicsMemorySize() {
    return Graphics().memory;
}

void SystemInfo::SetGraphicsDevice(std::string name, int memoryMegabytes) {
    Graphics().name = std::move(name);
    Graphics().memory = memoryMegabytes;
}

int SystemInfo::processorCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
}

}  // namespace regolith
