/*
 * Reduces a world to one 64-bit number for comparing runs, and counts its contents by kind for
 * printing. Both walk the grid's nodes first, then the map objects, then the units. Room numbers
 * come from the path finding, which is asked to bring them up to date before they are read;
 * Fingerprint leaves them out and so skips that call.
 */
#include "presentation/WorldHash.h"

#include <algorithm>

#include "core/FactionName.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/MapController.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"

namespace regolith {

namespace {

// Null both when there is no path finding and when it has no grid yet; callers then skip the nodes
// and go on with objects and units.
const StaticGrid* GridOf(const World& world) {
    return world.pathFinding != nullptr ? world.pathFinding->pathfindingGrid.get() : nullptr;
}

}  // namespace

void WorldHash::Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // Each byte is mixed in before the multiplication, so the order of the bytes counts as
        // well as their values. Reading them as unsigned char keeps bytes above 127 from being
        // sign-extended into the upper bits.
        value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
}

std::uint64_t WorldHash::Compute(const World& world) {
    if (world.pathFinding != nullptr) {
        world.pathFinding->EnsureNodesFlow();
    }
    return Of(world, true);
}

std::uint64_t WorldHash::Fingerprint(const World& world) {
    return Of(world, false);
}

// The order of the Add calls is part of the result: moving, adding or removing one changes the
// hash of every world it touches, and earlier recorded values no longer match.
std::uint64_t WorldHash::Of(const World& world, bool withRooms) {
    WorldHash hash;
    if (const StaticGrid* grid = GridOf(world)) {
        hash.Add(grid->width());
        for (const Node& node : grid->m_nodes) {
            // A node without a type goes in as -1, so it still takes its place in the sequence.
            const std::int32_t surface =
                node.nodeType != nullptr ? static_cast<std::int32_t>(node.nodeType->nodeSurfaceName) : -1;
            // One bit per property: a walkable node that can take an item and holds a map object
            // gives 1 + 2 + 32 = 35.
            const std::uint8_t flags = static_cast<std::uint8_t>(
                (node.walkable ? 1 : 0) | (node.canSetItem ? 2 : 0) | (node.canSetSpawnerOrFlag ? 4 : 0) |
                (node.dangerZone ? 8 : 0) | (node.stoneNode ? 16 : 0) | (node.mapObject != nullptr ? 32 : 0));
            hash.Add(surface);
            hash.Add(flags);
            if (withRooms) {
                // With a grid that has nodes, Compute and Fingerprint hash different data, so
                // compare a value only with one from the same method.
                hash.Add(node.roomNum);
            }
        }
    }
    const Scene& scene = world.scene();
    // Objects and units are hashed in the order the scene returns them, so the same set in another
    // order gives another number.
    for (const BasicMapObject* object : scene.FindObjectsOfType<BasicMapObject>()) {
        hash.Add(static_cast<std::int32_t>(object->mapObjectType));
        hash.Add(object->transform().position());
    }
    for (const BasicUnit* unit : scene.FindObjectsOfType<BasicUnit>()) {
        hash.Add(static_cast<std::int32_t>(unit->factionName));
        hash.Add(unit->transform().position());
        hash.Add(unit->transform().rotation());
    }
    return hash.value();
}

WorldStats WorldStats::Collect(const World& world) {
    WorldStats stats;
    if (world.mapController != nullptr) {
        stats.mapSize = world.mapController->mapSize;
    }
    if (world.pathFinding != nullptr) {
        world.pathFinding->EnsureNodesFlow();
    }
    if (const StaticGrid* grid = GridOf(world)) {
        for (const Node& node : grid->m_nodes) {
            // The highest room number met, starting from 0; the rooms themselves are not counted
            // one by one.
            stats.roomsCount = std::max(stats.roomsCount, node.roomNum);
            ++stats.nodesBySurface[node.nodeType != nullptr ? SurfaceKey(node.nodeType->nodeSurfaceName)
                                                            : "none"];
        }
    }
    const Scene& scene = world.scene();
    for (const BasicMapObject* object : scene.FindObjectsOfType<BasicMapObject>()) {
        // Counts by the kind the object shows, while the hash above uses its stored mapObjectType.
        ++stats.objectsByKind[KindKey(object->ShownKind())];
    }
    for (const BasicUnit* unit : scene.FindObjectsOfType<BasicUnit>()) {
        ++stats.unitsByFaction[std::string(FactionNameToText(unit->factionName))];
    }
    return stats;
}

const char* WorldStats::SurfaceKey(Node::NodeSurfaceName name) {
    switch (name) {
        case Node::NodeSurfaceName::simpleMoonGround:
            return "simpleMoonGround";
        case Node::NodeSurfaceName::middleMoonGround:
            return "middleMoonGround";
        case Node::NodeSurfaceName::lightMoonGround:
            return "lightMoonGround";
        case Node::NodeSurfaceName::darkExploded:
            return "darkExploded";
        case Node::NodeSurfaceName::lightExploded:
            return "lightExploded";
        case Node::NodeSurfaceName::slurmGround:
            return "slurmGround";
        // Surfaces without a key of their own are counted together under this one.
        default:
            return "other";
    }
}

const char* WorldStats::KindKey(MapObjectType type) {
    switch (type) {
        case MapObjectType::tree:
            return "tree";
        case MapObjectType::stone:
            return "stone";
        case MapObjectType::building:
            return "building";
        case MapObjectType::wall:
            return "wall";
        case MapObjectType::cristall:
            return "cristall";
        case MapObjectType::flag:
            return "flag";
        case MapObjectType::resStones:
            return "resStones";
        case MapObjectType::neutralSpawner:
            return "neutralSpawner";
    }
    // Placed after the switch instead of in a default case, so a compiler that checks enum
    // switches can still warn about a kind left out.
    return "other";
}

}  // namespace regolith
