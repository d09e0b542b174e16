#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace regolith {

class World;

// `world --stress`: the debug window's stress test, switched on once the map stands, laying a
// unit, a god skill and a wall every 0.2 s of game time for as long as the world runs.
class WorldStress {
public:
    bool on = false;

    // A switch without a value.
    static bool Handles(std::string_view name) { return name == "--stress"; }
    // Nothing when the stress test could start; otherwise the problem.
    const char* Start(World& world) const;
    // What the three tables tried and placed.
    static nlohmann::ordered_json Json(const World& world);
};

}  // namespace regolith
