#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace regolith {

// Packaged data by name, relative to Application::dataPath() ("locales/en.json", "maps/map11").
// Names that climb out of the data folder are refused.
class Resources {
public:
    static bool LoadBytes(const std::string& name, std::vector<std::uint8_t>& out, std::string& error);
    static bool LoadText(const std::string& name, std::string& out, std::string& error);
    static bool Exists(const std::string& name);
};

}  // namespace regolith
