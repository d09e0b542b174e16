/*
 * Paints terrain surfaces and lets exploded ground heal. Start turns the kSurfaces table into
 * NodeType objects; until it has run, a paint call finds no type and updates just the node's
 * walkability and placement flag. The surface setters go through Paint, which refreshes those
 * flags and then sets the node's type, tile and minimap pixel. The two exploded surfaces also
 * enter repaintNodes, which the per-frame timer drains in random order by painting moon ground
 * through the same setters. queued_ holds the same nodes as repaintNodes, so both must change
 * together.
 */
#include "map/TilesController.h"

#include <string>
#include <utility>

#include "core/ListExtensions.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/MapController.h"
#include "map/PathFinding.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Tilemap.h"
#include "platform/Time.h"

namespace regolith {

namespace {

// Uses pointers to members so that one constant table serves any controller instance; Start binds
// them to its own object.
struct SurfaceRow {
    Node::NodeSurfaceName name;
    Node::NodeSurfaceType type;
    float speedChanger;
    int weight;
    std::vector<const Tile*> TilesController::*tiles;
    Tilemap* TilesController::*tilemap;
    Color32 color;
};

using Name = Node::NodeSurfaceName;
using Kind = Node::NodeSurfaceType;

// In creation order.
const SurfaceRow kSurfaces[] = {
    {Name::simpleMoonGround,
     Kind::simple,
     0.0f,
     1,
     &TilesController::moonGroundTilesList,
     &TilesController::moonGroundMap,
     {233, 211, 183, 255}},
    {Name::lightMoonGround,
     Kind::light,
     0.0f,
     1,
     &TilesController::lightMoonGrounTilesList,
     &TilesController::lightMoonGroundMap,
     {215, 182, 153, 255}},
    {Name::middleMoonGround,
     Kind::middle,
     0.0f,
     1,
     &TilesController::middleMoonGroundTilesList,
     &TilesController::middleMoonGroundMap,
     {192, 149, 118, 255}},
    {Name::darkExploded,
     Kind::regular,
     0.0f,
     1,
     &TilesController::darkExplodedTilesList,
     &TilesController::darkExplodedMap,
     {69, 69, 69, 255}},
    {Name::lightExploded,
     Kind::regular,
     0.0f,
     1,
     &TilesController::lightExplodedTilesList,
     &TilesController::lightExplodedMap,
     {135, 135, 135, 255}},
    {Name::slurmGround,
     Kind::regular,
     2.0f,
     100,
     &TilesController::greenMoonGroundTilesList,
     &TilesController::greenMoonGroundMap,
     {2, 148, 68, 255}},
};

}  // namespace

void TilesController::Awake() {
    world = World::instance;
}

void TilesController::Start() {
    world = World::instance;
    for (const SurfaceRow& row : kSurfaces) {
        auto type = std::make_unique<NodeType>();
        type->nodeSurfaceName = row.name;
        type->nodeSurfaceType = row.type;
        type->speedChanger = row.speedChanger;
        type->weight = row.weight;
        // The list is kept by address, so tiles added to it later can still be picked, but the
        // tile map pointer is copied and has to be set before Start.
        type->tilesList = &(this->*row.tiles);
        type->tilemap = this->*row.tilemap;
        type->surfaceColor = row.color;
        AddNodeType(std::move(type));
    }
    allTileMaps = {darkExplodedMap,    lightExplodedMap,    moonGroundMap,
                   lightMoonGroundMap, middleMoonGroundMap, greenMoonGroundMap};
    DeactivateSetFlagMap();
}

void TilesController::SetSimpleMoonGroundTile(Node& node) {
    Paint(node, NodeSurfaceName::simpleMoonGround);
}
void TilesController::SetLightMoonTile(Node& node) {
    Paint(node, NodeSurfaceName::lightMoonGround);
}
void TilesController::SetMiddleMoonGroundTile(Node& node) {
    Paint(node, NodeSurfaceName::middleMoonGround);
}
void TilesController::SetSlurmTile(Node& node) {
    Paint(node, NodeSurfaceName::slurmGround);
}

void TilesController::SetLightExplodedTile(Node& node) {
    Paint(node, NodeSurfaceName::lightExploded);
    AddRepaintNode(node, NodeSurfaceName::lightExploded);
}

void TilesController::SetDarkExplodedTile(Node& node) {
    Paint(node, NodeSurfaceName::darkExploded);
    AddRepaintNode(node, NodeSurfaceName::darkExploded);
}

void TilesController::Paint(Node& node, NodeSurfaceName surface) {
    WalkableAndStoneCheck(node);
    if (NodeType* type = GetNodeType(surface)) {
        SetTypeAndTile(node, *type);
    }
}

void TilesController::WalkableAndStoneCheck(Node& node) {
    bool walkable = true;
    // A unit matters just on a node without a map object. With one, the object's type decides: a
    // tree leaves the node walkable and a wall does not, and neither lets an item be set.
    if (node.mapObject == nullptr) {
        if (node.nodeUnit == nullptr) {
            node.canSetItem = true;
        } else {
            node.canSetItem = false;
            walkable = false;
        }
    } else {
        node.canSetItem = false;
        switch (node.mapObject->mapObjectType) {
            case MapObjectType::tree:
            case MapObjectType::building:
            case MapObjectType::flag:
            case MapObjectType::neutralSpawner:
                break;
            case MapObjectType::stone:
            case MapObjectType::wall:
            case MapObjectType::cristall:
            case MapObjectType::resStones:
                walkable = false;
                break;
        }
    }
    // Overrides the result above, since each node under a large stone carries this flag whatever
    // its mapObject says.
    if (node.stoneNode) {
        node.canSetItem = false;
        walkable = false;
    }
    // Repainting does not recompute the rooms (a stroke does once, at its end).
    if (node.walkable != walkable && World::instance != nullptr && World::instance->pathFinding != nullptr) {
        // The path finder is told before the new value is written, and just when the value
        // differs.
        World::instance->pathFinding->BeforeWalkableChangeWithoutFlow();
    }
    node.walkable = walkable;
}

void TilesController::SetTypeAndTile(Node& node, NodeType& type) {
    node.nodeType = &type;
    // The other maps are cleared so that the cell shows one surface; the target map is spared
    // because it gets its new tile next. If no tile can be picked, that map keeps its present one.
    DeleteOtherTiles(node.x, node.y, type.tilemap);
    if (type.tilemap != nullptr && type.tilesList != nullptr) {
        if (const Tile* const* tile = ListExtensions::GetRandom(*type.tilesList)) {
            type.tilemap->SetTile({node.x, node.y, 0}, *tile);
        }
    }
    MapController* mapController = world != nullptr ? world->mapController : nullptr;
    if (mapController != nullptr) {
        if (node.pixelId >= 0 && static_cast<std::size_t>(node.pixelId) < mapController->pixels.size()) {
            mapController->pixels[static_cast<std::size_t>(node.pixelId)] = type.surfaceColor;
        }
        mapController->SetSpriteIsDirty();
    }
}

void TilesController::AddRepaintNode(Node& node, NodeSurfaceName surface) {
    // insert reports false for a node already waiting, so a node hit by a light and then a dark
    // explosion keeps its one entry, marked lightExploded.
    if (!queued_.insert(&node).second) {
        return;
    }
    repaintNodes.push_back({surface, &node});
}

void TilesController::DeleteOtherTiles(int x, int y, const Tilemap* currentTileMap) {
    for (Tilemap* map : allTileMaps) {
        if (map != nullptr && map != currentTileMap) {
            map->SetTile({x, y, 0}, nullptr);
        }
    }
}

bool TilesController::AddNodeType(std::unique_ptr<NodeType> type) {
    if (type == nullptr) {
        return false;
    }
    if (nodeTypeDict.count(type->nodeSurfaceName) != 0) {
        Debug::LogError("A surface type for " + std::to_string(static_cast<int>(type->nodeSurfaceName)) +
                        " is registered already");
        return false;
    }
    // The raw pointer is taken before the move empties type. nodeTypes_ owns the object, while
    // painted nodes and this dictionary just point at it, so a type must not be removed while they
    // do.
    nodeTypeDict[type->nodeSurfaceName] = type.get();
    nodeTypes_.push_back(std::move(type));
    return true;
}

NodeType* TilesController::GetNodeType(NodeSurfaceName name) const {
    const auto found = nodeTypeDict.find(name);
    return found != nodeTypeDict.end() ? found->second : nullptr;
}

void TilesController::ActivateSetFlagMap() {
    if (canSetFlagGroundMap != nullptr) {
        canSetFlagGroundMap->gameObject().SetActive(true);
    }
}

void TilesController::DeactivateSetFlagMap() {
    if (canSetFlagGroundMap != nullptr) {
        canSetFlagGroundMap->gameObject().SetActive(false);
    }
}

void TilesController::RemoveRepaintNodeTimer() {
    if (repaintNodes.empty()) {
        return;
    }
    // Time counts just while something waits. The first batch comes after 3 s of that; later ones
    // take 2 s, and a frame's overshoot is dropped rather than carried over.
    repaintTime -= Time::deltaTime();
    if (repaintTime > 0.0f) {
        return;
    }
    repaintTime = repaintTimeCONST;
    const int count = static_cast<int>(repaintNodes.size());
    // A queue of 10 gives 2 and one of 45 gives 45 / 10 = 4. With a single entry n is still 2, and
    // the empty check in the loop ends it after one.
    n = count <= 10 ? 2 : count / 10;
    for (int i = 0; i < n && !repaintNodes.empty(); ++i) {
        // GetRandom returns a pointer to the chosen element; subtracting the start of the array
        // turns it into an index.
        const std::size_t pick =
            static_cast<std::size_t>(ListExtensions::GetRandom(repaintNodes) - repaintNodes.data());
        Node& node = *repaintNodes[pick].node;
        // The order of the queue carries no meaning, so the last entry fills the gap.
        repaintNodes[pick] = repaintNodes.back();
        repaintNodes.pop_back();
        // Without this, a node that explodes again after healing would be refused by
        // AddRepaintNode and never heal.
        queued_.erase(&node);
        switch (Random::Range(0, 3)) {
            case 0:
                SetSimpleMoonGroundTile(node);
                break;
            case 1:
                SetLightMoonTile(node);
                break;
            default:
                SetMiddleMoonGroundTile(node);
                break;
        }
    }
}

}  // namespace regolith
