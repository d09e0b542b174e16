#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Enums.h"
#include "map/Node.h"

namespace regolith {

class Scene;
class World;

// A cheap fingerprint of a world, for replay checks: every node's surface and flags, every map
// object's kind and position, every unit's side, position and rotation. Two runs with the same
// seed give the same hash.
class WorldHash {
public:
    static std::uint64_t Compute(const World& world);
    // The same without the rooms, which it leaves as they are: a look at whether the world has
    // changed that never touches the simulation.
    static std::uint64_t Fingerprint(const World& world);

    // 64-bit FNV-1a.
    void Add(const void* data, std::size_t size);
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof(value));
    }
    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t Of(const World& world, bool withRooms);
    std::uint64_t value_ = 14695981039346656037ull;
};

// What a world holds, by kind: the counts the command line prints.
struct WorldStats {
    int mapSize = 0;
    int roomsCount = 0;
    std::map<std::string, int> nodesBySurface;
    std::map<std::string, int> objectsByKind;
    std::map<std::string, int> unitsByFaction;

    static WorldStats Collect(const World& world);

    // The keys of the counts, shared with what reads a saved world.
    static const char* SurfaceKey(Node::NodeSurfaceName name);
    static const char* KindKey(MapObjectType type);
};

}  // namespace regolith
