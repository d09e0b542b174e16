#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "map/AStarFinder.h"
#include "map/GridPos.h"
#include "map/Node.h"
#include "map/StaticGrid.h"
#include "platform/Component.h"
#include "platform/Vector.h"

namespace regolith {

class Flag;
class MapController;
class Texture2D;
class World;

// Owner of the map grid: node helpers, path queries, the rooms of walkable nodes and the
// circle waves of area effects.
class PathFinding : public Component {
public:
    // Circle waves expand at most this many nodes.
    static constexpr int kMaxCirclePops = 1001;

    World* world = nullptr;

    void Awake() override;

    // Start positions of flags.
    enum class FlagPosName : std::int32_t {
        center = 0,
        bottomLeft = 1,
        bottomRight = 2,
        topLeft = 3,
        topRight = 4,
    };
    struct FlagPos {
        Vector3 flagPos;
        FlagPosName flagPosName = FlagPosName::center;
    };

    // Relief stamps per new map; width of the border band; one dash of the line every so many nodes.
    static constexpr int kSpecMapItemsPerMap = 15;
    static constexpr int kBorderBand = 6;
    static constexpr int kDashStep = 3;

    // Builds a new map (or restores a saved one), then the rooms.
    void Start() override;
    // Height field, relief and clearing, then every node readied and painted by its height.
    void MakeGroundTilesOnGrid();
    // Adds one randomly placed and turned relief stamp to the height field.
    void AddSpecMapItem();
    // Flattens the flag positions and the border by the clearing mask of the map size.
    void ClearMap();
    static const Texture2D* ClearMaskForSize(const MapController& mapController, int size);
    void MakeFlagPosList();
    void GetFlagsCountAndSetFlags();
    Flag* SpawnFlag(const FlagPos& flagPos);
    // The border band becomes the danger zone with a dashed line just inside it.
    void MakeZonesNeutralTilesAndDangerZoneAndLine();
    void MakeRandomMapObjects();
    // The clear colour of the rig's camera.
    void SetCameraBackColor();
    // Rebuilds the slot the save-load controller read; false when there is none to rebuild (the
    // load flag is cleared then and a new map is built).
    bool RestoreSavedWorld();

    // A flat height field of the size; the map building fills it.
    void MakeHeightField(int size);
    float& MapAt(int x, int y) {
        return map[static_cast<std::size_t>(x) * static_cast<std::size_t>(mapSize_) +
                   static_cast<std::size_t>(y)];
    }
    float MapAt(int x, int y) const {
        return map[static_cast<std::size_t>(x) * static_cast<std::size_t>(mapSize_) +
                   static_cast<std::size_t>(y)];
    }

    // Height field [x, y], x outer.
    std::vector<float> map;
    float scalerx = 0.0f;
    std::vector<FlagPos> flagPosList;

    // A new unwalkable grid of the map controller's size (none without a map controller); the
    // map nodes are added by the map building.
    void MakePatfindingGrid();
    void MakePatfindingGrid(int mapSize);

    // Readies a grid node for play, in building order: caches its neighbours, clears its room,
    // sets its minimap pixel index and lets flags and spawners be set on it.
    void AddMapNode(Node& node);

    bool IsInside(int x, int y) const {
        return pathfindingGrid != nullptr && pathfindingGrid->IsInside(x, y);
    }
    // The in-map 8-neighbourhood, dx outer, dy inner, ignoring walkability.
    std::vector<Node*> GetNeighborsInNode(const Node& node);

    static Vector3 GetNodeWPCenterFromPos(Vector3 v);
    static Vector3 GetPosFromNode(const Node& node);
    static Vector3 GetNodeWPCentreFromGridPos(GridPos pos);
    const std::vector<Node*>& GetMapNodes() const { return mapNodes; }

    // Start to target, both included; empty when there is none or a position is off the map.
    std::vector<GridPos> FindPathToPos(GridPos startGridPos, GridPos targetGridPos, bool considerWeight);
    // The nodes on the straight line between two nodes, ending with the target; valid until the
    // next call.
    const std::vector<Node*>& RaycastToObject(const Node& from, Node& target);

    // Walkability changed: the rooms (roomNum, waveIndex and isCheked of every node) need
    // recomputing. They are rebuilt once, when the next reader asks, however many changes come
    // first: a nuke over a base of fifty walls costs one rebuild, not fifty.
    void MakeNodesFlow() { nodesFlowStale_ = true; }
    // The reading point of the room fields: rebuilds stale rooms first. Rooms number the
    // walkable nodes from 1 in building order; wave index is 1 + the step distance from the
    // room's first node.
    void EnsureNodesFlow() {
        if (nodesFlowStale_) {
            BuildNodesFlow();
        }
    }
    int GetRoomNum(const Node& node) {
        EnsureNodesFlow();
        return node.roomNum;
    }
    bool NodesFlowStale() const { return nodesFlowStale_; }
    // Rebuilds so far, for tests and benchmarks.
    std::uint64_t NodesFlowBuilds() const { return nodesFlowBuilds_; }
    // To be called before a node is made walkable (or unwalkable) without MakeNodesFlow()
    // following: rooms still pending from earlier changes are built first, as they would have
    // been at their change, and the path search stops relying on the rooms until the next
    // rebuild.
    void BeforeWalkableChangeWithoutFlow() {
        EnsureNodesFlow();
        roomsMatchMap_ = false;
    }
    // The nodes around a centre out to a distance; expanded nodes appear twice. Valid until the
    // next call.
    const std::vector<Node*>& MakeCircleNodes(Node& startNode, int maxVaves, float maxDist);
    // The same, and every node it collects is closed to flags and spawners and marked red on
    // the set-flag overlay.
    const std::vector<Node*>& MakeCircleNodesFoFlag(Node& startNode, int maxVaves, float maxDist);

    // Bytes held for the map: the nodes and every list and working array kept between calls.
    std::size_t MemoryUse() const;

    std::unique_ptr<StaticGrid> pathfindingGrid;
    std::vector<Node*> mapNodes;
    // The border band where neutral spawners appear; the map generation fills it.
    std::vector<Node*> nodesForSpawners;
    std::vector<Node*> currentWaveListFlags;
    std::vector<Node*> nextWaveListFlags;
    std::vector<Node*> nNodes;
    std::vector<Node*> raycastResult;

private:
    // Side of the height field.
    int mapSize_ = 0;
    void BuildNodesFlow();
    // Empty when the request cannot succeed, whatever the search would explore: an end that is
    // never entered, or an end in a room the start cannot leave.
    bool PathIsCertainlyEmpty(const Node& start, const Node& end);
    template <class OnAppend>
    const std::vector<Node*>& CircleWave(Node& startNode, int maxVaves, float maxDist, OnAppend onAppend);

    // Nodes seen by the current circle wave: one stamp per grid node, so clearing is O(1).
    class VisitedSet {
    public:
        void Resize(std::size_t count);
        void Clear();
        // False when the index was already in the set.
        bool Insert(std::size_t index);
        std::size_t MemoryUse() const { return stamps_.capacity() * sizeof(std::uint32_t); }

    private:
        std::vector<std::uint32_t> stamps_;
        std::uint32_t current_ = 1;
    };

    // Marks of flowCells_: not reached, or kFlowReached + the wave counted over all rooms.
    static constexpr std::uint32_t kFlowNotReached = 0;
    static constexpr std::uint32_t kFlowReached = 1;
    std::vector<std::uint8_t> flowOpen_;
    std::vector<std::uint32_t> flowCells_;
    struct Wave {
        int wave;
        int room;
    };
    std::vector<Wave> flowWaves_;
    std::vector<std::uint32_t> flowNodeCells_;
    std::vector<std::uint32_t> flowFrontier_;
    std::vector<std::uint32_t> flowNextFrontier_;
    // Walkability as of the last rebuild, a byte per cell with a closed border (the layout of
    // flowOpen_); the search reads it instead of the nodes while roomsMatchMap_ holds.
    std::vector<std::uint8_t> flowWalkable_;
    bool nodesFlowStale_ = false;
    // Every node made walkable since the last rebuild was followed by MakeNodesFlow() (so the
    // rooms are stale and rebuilt before use): the rooms and flowWalkable_ may only miss nodes
    // that became unwalkable since, which never makes a path appear.
    bool roomsMatchMap_ = false;
    std::uint64_t nodesFlowBuilds_ = 0;
    VisitedSet checked_hashset;
    AStarFinder aStarFinder_;
};

template <class OnAppend>
const std::vector<Node*>& PathFinding::CircleWave(Node& startNode, int maxVaves, float maxDist,
                                                  OnAppend onAppend) {
    nNodes.clear();
    checked_hashset.Clear();
    currentWaveListFlags.clear();
    nextWaveListFlags.clear();
    if (pathfindingGrid == nullptr || !pathfindingGrid->Owns(&startNode)) {
        return nNodes;
    }
    const StaticGrid& grid = *pathfindingGrid;
    const float startX = static_cast<float>(startNode.x);
    const float startY = static_cast<float>(startNode.y);
    currentWaveListFlags.push_back(&startNode);
    int pops = 0;
    int waves = 0;
    while (!currentWaveListFlags.empty()) {
        Node* current = currentWaveListFlags.back();
        currentWaveListFlags.pop_back();
        checked_hashset.Insert(grid.Index(current->x, current->y));
        nNodes.push_back(current);
        onAppend(*current);
        for (Node* next : current->neighbors()) {
            if (!checked_hashset.Insert(grid.Index(next->x, next->y))) {
                continue;
            }
            // Everything in nNodes is in the set already, so a node new to the set is new here too.
            nNodes.push_back(next);
            onAppend(*next);
            const float dx = startX - static_cast<float>(next->x);
            const float dy = startY - static_cast<float>(next->y);
            if (maxDist > 0.99f * std::sqrt(dx * dx + dy * dy)) {
                nextWaveListFlags.push_back(next);
            }
        }
        if (currentWaveListFlags.empty()) {
            currentWaveListFlags.swap(nextWaveListFlags);
            nextWaveListFlags.clear();
            ++waves;
            if (waves > maxVaves) {
                break;
            }
        }
        ++pops;
        if (pops >= kMaxCirclePops) {
            break;
        }
    }
    currentWaveListFlags.clear();
    nextWaveListFlags.clear();
    return nNodes;
}

}  // namespace regolith
