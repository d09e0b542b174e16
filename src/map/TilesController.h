#pragma once

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "map/Node.h"
#include "map/NodeType.h"
#include "platform/Component.h"

namespace regolith {

class Tilemap;
class World;
struct Tile;

// Owner of the terrain surfaces: paints nodes into their tile maps, keeps each painted node's
// walkability and placement flag and its minimap pixel up to date, and slowly heals exploded
// ground back to moon ground.
class TilesController : public Component {
public:
    using NodeSurfaceName = Node::NodeSurfaceName;

    // An exploded node waiting to heal.
    struct NodeForRepaint {
        NodeSurfaceName nodeSurfaceName;  // what exploded it; healing does not look at it
        Node* node;
    };

    World* world = nullptr;

    // Tile variants of each surface (scene content).
    std::vector<const Tile*> moonGroundTilesList;
    std::vector<const Tile*> lightMoonGrounTilesList;
    std::vector<const Tile*> middleMoonGroundTilesList;
    std::vector<const Tile*> greenMoonGroundTilesList;
    std::vector<const Tile*> lightExplodedTilesList;
    std::vector<const Tile*> darkExplodedTilesList;
    // Markers of the overlays: allowed / forbidden.
    const Tile* greenTile = nullptr;
    const Tile* redTile = nullptr;

    std::map<NodeSurfaceName, NodeType*> nodeTypeDict;

    Tilemap* moonGroundMap = nullptr;
    Tilemap* lightMoonGroundMap = nullptr;
    Tilemap* middleMoonGroundMap = nullptr;
    Tilemap* darkExplodedMap = nullptr;
    Tilemap* lightExplodedMap = nullptr;
    Tilemap* greenMoonGroundMap = nullptr;
    // Green where a flag may be set, red where not.
    Tilemap* canSetFlagGroundMap = nullptr;
    // Diagnostics overlay.
    Tilemap* walkableMap = nullptr;
    // The six surface tile maps, built at start.
    std::vector<Tilemap*> allTileMaps;

    std::vector<NodeForRepaint> repaintNodes;
    float repaintTime = 3.0f;
    static constexpr float repaintTimeCONST = 2.0f;
    // Size of the current heal batch.
    int n = 0;

    void Awake() override;
    // Registers the six surface types, lists the surface tile maps, hides the set-flag overlay.
    void Start() override;
    void Update() override { RemoveRepaintNodeTimer(); }

    void SetSimpleMoonGroundTile(Node& node);
    void SetLightMoonTile(Node& node);
    void SetMiddleMoonGroundTile(Node& node);
    void SetSlurmTile(Node& node);
    void SetLightExplodedTile(Node& node);
    void SetDarkExplodedTile(Node& node);

    // Recomputes walkable and canSetItem from what stands on the node.
    static void WalkableAndStoneCheck(Node& node);
    void SetTypeAndTile(Node& node, NodeType& type);
    // Queues the node for healing unless it is queued already.
    void AddRepaintNode(Node& node, NodeSurfaceName surface);
    // Clears cell (x, y) in every surface tile map but the given one.
    void DeleteOtherTiles(int x, int y, const Tilemap* currentTileMap);
    // False (and the type is dropped, with an error in the log) when the surface has a type.
    bool AddNodeType(std::unique_ptr<NodeType> type);
    // The type of a surface, or null when it has none.
    NodeType* GetNodeType(NodeSurfaceName name) const;

    void ActivateSetFlagMap();
    void DeactivateSetFlagMap();

    // Every 2 s heals a batch of the queue: 2 nodes, or a tenth of the queue when it is long.
    // Runs also while the game is paused.
    void RemoveRepaintNodeTimer();

private:
    void Paint(Node& node, NodeSurfaceName surface);

    std::vector<std::unique_ptr<NodeType>> nodeTypes_;
    std::unordered_set<const Node*> queued_;
};

}  // namespace regolith
